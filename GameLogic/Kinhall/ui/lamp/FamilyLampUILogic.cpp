#include "ui/lamp/FamilyLampUILogic.h"

#include "ModuleNames.h"
#include "Scramble.h"
#include "protocol/FamilyPublishers.h"

const EventMapEntry<CFamilyLampUILogic> CFamilyLampUILogic::kEventMap[] = {
    {2, 1, &CFamilyLampUILogic::OnModulesReady},
    {2, 4, &CFamilyLampUILogic::OnShutdown},
    {3500, 101, &CFamilyLampUILogic::OnMapEntered},
    {3500, 103, &CFamilyLampUILogic::OnMapChanged},
    {4900, 9, &CFamilyLampUILogic::OnLampRequestSubType8},
    {4900, 10, &CFamilyLampUILogic::OnLampRequestSubType7},
    {0, 0, nullptr},
};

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
