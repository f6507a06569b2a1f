#include "ui/star/FamilyStarUILogic.h"

namespace {
// The dialog requests are this module's alone: no other module needs to see them.
constexpr int kEventHandled = 1;
}  // namespace

void CFamilyStarUILogic::Update(int) {}

int CFamilyStarUILogic::OnModulesReady(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {JoinPublishers()};
    TakePartners(partners);
    return 0;
}

int CFamilyStarUILogic::OnShutdown(SystemEvent*) { return 0; }

int CFamilyStarUILogic::OnMapChanged(SystemEvent*) { return 0; }

int CFamilyStarUILogic::OnOpenPortraitDialog(SystemEvent*) { return kEventHandled; }

int CFamilyStarUILogic::OnOpenSpeechDialog(SystemEvent*) { return kEventHandled; }
