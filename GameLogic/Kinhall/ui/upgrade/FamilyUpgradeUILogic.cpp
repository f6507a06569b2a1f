#include "ui/upgrade/FamilyUpgradeUILogic.h"

const EventMapEntry<CFamilyUpgradeUILogic> CFamilyUpgradeUILogic::kEventMap[] = {
    {2, 1, &CFamilyUpgradeUILogic::OnInit},
    {2, 4, &CFamilyUpgradeUILogic::OnRelease},
    {3900, 2, &CFamilyUpgradeUILogic::OnMessageBoxResult},
    {0, 0, nullptr},
};

int CFamilyUpgradeUILogic::OnInit(SystemEvent*) { return 0; }

int CFamilyUpgradeUILogic::OnRelease(SystemEvent*) { return 0; }

int CFamilyUpgradeUILogic::OnMessageBoxResult(SystemEvent*) { return 0; }
