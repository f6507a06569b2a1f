#include "ui/dine/FamilyDineUILogic.h"

#include "protocol/FamilyPublishers.h"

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
