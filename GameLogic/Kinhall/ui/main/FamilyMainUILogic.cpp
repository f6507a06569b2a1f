#include "ui/main/FamilyMainUILogic.h"

#include "ModuleNames.h"
#include "Scramble.h"
#include "protocol/FamilyPublishers.h"

const EventMapEntry<CFamilyMainUILogic> CFamilyMainUILogic::kEventMap[] = {
    {2, 1, &CFamilyMainUILogic::OnModulesReady},
    {2, 4, &CFamilyMainUILogic::OnShutdown},
    {2, 3, &CFamilyMainUILogic::OnNothingToDo},
    {2700, 3, &CFamilyMainUILogic::OnNothingToDo},
    {2700, 4, &CFamilyMainUILogic::OnLeftGame},
    {2700, 50, &CFamilyMainUILogic::OnFamilyMessage},
    {0, 0, nullptr},
};

int CFamilyMainUILogic::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    if (manager == nullptr || manager->HasModule(UNSCRAMBLED(module_names::kSystem)) == 0)
        return 0;
    kinhall::JoinFamilyPublishers(manager, this, this);
    return 0;
}

int CFamilyMainUILogic::OnShutdown(SystemEvent*) { return 0; }

int CFamilyMainUILogic::OnNothingToDo(SystemEvent*) { return 0; }

int CFamilyMainUILogic::OnLeftGame(SystemEvent*) { return 0; }

int CFamilyMainUILogic::OnFamilyMessage(SystemEvent*) { return 0; }
