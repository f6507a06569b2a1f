#include "ui/create/CreateFamilyUILogic.h"

const EventMapEntry<CCreateFamilyUILogic> CCreateFamilyUILogic::kEventMap[] = {
    {2, 1, &CCreateFamilyUILogic::OnModulesReady},
    {0, 0, nullptr},
};

int CCreateFamilyUILogic::OnModulesReady(SystemEvent*) { return 0; }
