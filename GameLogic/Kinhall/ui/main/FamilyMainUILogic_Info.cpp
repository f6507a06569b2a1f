#include "ui/main/FamilyMainUILogic.h"

void CFamilyMainUILogic::OnFamilyInfo(FamilyInfoRecord) {}

void CFamilyMainUILogic::OnFamilyCreated() {}

void CFamilyMainUILogic::OnFamilyInfoUpdate(FamilyInfoUpdateRecord) {}
