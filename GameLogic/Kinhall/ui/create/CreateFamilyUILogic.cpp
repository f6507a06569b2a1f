#include "ui/create/CreateFamilyUILogic.h"

#include "protocol/FamilyPublishers.h"

const EventMapEntry<CCreateFamilyUILogic> CCreateFamilyUILogic::kEventMap[] = {
    {2, 1, &CCreateFamilyUILogic::OnModulesReady},
    {0, 0, nullptr},
};

int CCreateFamilyUILogic::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    if (manager == nullptr)
        return 0;
    kinhall::JoinFamilyPublishers(manager, this, this);
    return 0;
}
