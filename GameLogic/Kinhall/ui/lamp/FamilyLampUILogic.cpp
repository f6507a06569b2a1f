#include "ui/lamp/FamilyLampUILogic.h"

#include "ModuleNames.h"
#include "Scramble.h"
#include "protocol/FamilyPublishers.h"

int CFamilyLampUILogic::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    if (manager == nullptr || manager->HasModule(UNSCRAMBLED(module_names::kSystem)) == 0)
        return 0;
    kinhall::JoinFamilyPublishers(manager, this, this);
    return 0;
}

int CFamilyLampUILogic::OnShutdown(SystemEvent*) { return 0; }

int CFamilyLampUILogic::OnMapEntered(SystemEvent*) { return 0; }

int CFamilyLampUILogic::OnMapChanged(SystemEvent*) { return 0; }

int CFamilyLampUILogic::OnLampRequestSubType8(SystemEvent*) { return 0; }

int CFamilyLampUILogic::OnLampRequestSubType7(SystemEvent*) { return 0; }
