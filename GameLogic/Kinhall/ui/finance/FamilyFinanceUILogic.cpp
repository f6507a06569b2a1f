#include "ui/finance/FamilyFinanceUILogic.h"

#include "protocol/FamilyPublishers.h"

namespace {
constexpr int kJadeExchangeQuestion = 22247;
}  // namespace

int CFamilyFinanceUILogic::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    if (manager == nullptr)
        return 0;
    kinhall::JoinFamilyPublishers(manager, this, this);
    return 0;
}

int CFamilyFinanceUILogic::OnMessageBoxResult(SystemEvent* event)
{
    return event->param1 == kJadeExchangeQuestion ? 1 : 0;
}
