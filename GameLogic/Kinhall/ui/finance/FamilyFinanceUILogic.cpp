#include "ui/finance/FamilyFinanceUILogic.h"

namespace {
constexpr int kJadeExchangeQuestion = 22247;
}  // namespace

int CFamilyFinanceUILogic::OnModulesReady(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {JoinPublishers()};
    TakePartners(partners, kinhall::OwnSystemCheck::NotAsked);
    return 0;
}

int CFamilyFinanceUILogic::OnMessageBoxResult(SystemEvent* event)
{
    return event->param1 == kJadeExchangeQuestion ? 1 : 0;
}
