#include "ui/upgrade/FamilyUpgradeUILogic.h"

#include "ModuleNames.h"
#include "Scramble.h"
#include "protocol/FamilyPublishers.h"

const EventMapEntry<CFamilyUpgradeUILogic> CFamilyUpgradeUILogic::kEventMap[] = {
    {2, 1, &CFamilyUpgradeUILogic::OnInit},
    {2, 4, &CFamilyUpgradeUILogic::OnRelease},
    {3900, 2, &CFamilyUpgradeUILogic::OnMessageBoxResult},
    {0, 0, nullptr},
};

int CFamilyUpgradeUILogic::OnInit(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    if (manager == nullptr)
        return 0;
    if (manager->HasModule(UNSCRAMBLED(module_names::kSystem)) != 0)
        kinhall::JoinFamilyPublishers(manager, this, this);
    return 0;
}

int CFamilyUpgradeUILogic::OnRelease(SystemEvent*) { return 0; }

int CFamilyUpgradeUILogic::OnMessageBoxResult(SystemEvent*) { return 0; }
