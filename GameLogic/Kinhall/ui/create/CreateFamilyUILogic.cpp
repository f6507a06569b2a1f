#include "ui/create/CreateFamilyUILogic.h"

#include "protocol/FamilyPublishers.h"

int CCreateFamilyUILogic::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    if (manager == nullptr)
        return 0;
    kinhall::JoinFamilyPublishers(manager, this, this);
    return 0;
}
