#include "ui/list/FamilyListUILogic.h"

const EventMapEntry<CFamilyListUILogic> CFamilyListUILogic::kEventMap[] = {
    {2, 1, &CFamilyListUILogic::OnModulesReady},
    {2, 4, &CFamilyListUILogic::OnShutdown},
    {0, 0, nullptr},
};

int CFamilyListUILogic::OnModulesReady(SystemEvent*) { return 0; }

int CFamilyListUILogic::OnShutdown(SystemEvent*) { return 0; }
