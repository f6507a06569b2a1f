#include "ui/dine/FamilyDineUILogic.h"

#include "protocol/FamilyPublishers.h"

const EventMapEntry<CFamilyDineUILogic> CFamilyDineUILogic::kEventMap[] = {
    {2, 1, &CFamilyDineUILogic::OnModulesReady},
    {2, 4, &CFamilyDineUILogic::OnShutdown},
    {2700, 41, &CFamilyDineUILogic::OnNothingToDo},
    {3500, 101, &CFamilyDineUILogic::OnMapEntered},
    {3500, 103, &CFamilyDineUILogic::OnMapChanged},
    {0, 0, nullptr},
};

int CFamilyDineUILogic::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    if (manager == nullptr)
        return 0;
    kinhall::JoinFamilyPublishers(manager, this, this);
    return 0;
}

int CFamilyDineUILogic::OnShutdown(SystemEvent*) { return 0; }

int CFamilyDineUILogic::OnNothingToDo(SystemEvent*) { return 0; }

int CFamilyDineUILogic::OnMapEntered(SystemEvent*) { return 0; }

int CFamilyDineUILogic::OnMapChanged(SystemEvent*) { return 0; }
