#include "ui/WindowPeers.h"

#include "ui/main/FamilyMainUILogic.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace kinhall::peers {

namespace {
CFamilyMainUILogic* MainLogic() { return CFamilyMainUILogic::Instance(); }
CFamilyUpgradeUILogic* UpgradeLogic() { return CFamilyUpgradeUILogic::Instance(); }
}  // namespace

IFamily* FamilyOf(IFamilyMainUILogic* main) { return main != nullptr ? main->GetFamily() : nullptr; }

IFamily* MainFamily() { return FamilyOf(MainLogic()); }

int MyPosition() { return MainLogic() != nullptr ? MainLogic()->GetMyPosition() : 0; }

void RefreshFamilyInfo()
{
    if (CFamilyMainUILogic* main = MainLogic())
        main->RefreshFamilyInfoUI();
}

IItemSystem* UpgradeItemSystem() { return UpgradeLogic() != nullptr ? UpgradeLogic()->ItemSystem() : nullptr; }

int ValidItemLevel(int32_t itemId) { return UpgradeLogic() != nullptr ? UpgradeLogic()->GetValidItemLevel(itemId) : 0; }

}  // namespace kinhall::peers
