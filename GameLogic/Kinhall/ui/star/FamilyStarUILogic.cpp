#include "ui/star/FamilyStarUILogic.h"

#include "ModuleNames.h"
#include "Scramble.h"
#include "protocol/FamilyPublishers.h"

namespace {
// The dialog requests are this module's alone: no other module needs to see them.
constexpr int kEventHandled = 1;
}  // namespace

void CFamilyStarUILogic::Update(int) {}

int CFamilyStarUILogic::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    if (manager == nullptr || manager->HasModule(UNSCRAMBLED(module_names::kSystem)) == 0)
        return 0;
    kinhall::JoinFamilyPublishers(manager, this, this);
    return 0;
}

int CFamilyStarUILogic::OnShutdown(SystemEvent*) { return 0; }

int CFamilyStarUILogic::OnMapChanged(SystemEvent*) { return 0; }

int CFamilyStarUILogic::OnOpenPortraitDialog(SystemEvent*) { return kEventHandled; }

int CFamilyStarUILogic::OnOpenSpeechDialog(SystemEvent*) { return kEventHandled; }
