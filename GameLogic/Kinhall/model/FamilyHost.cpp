/*
 * Each function fetches a UI logic singleton afresh and forwards one call to it. Since no pointer
 * is kept between calls, a logic that appears or goes away later is noticed at the next call.
 */
#include "model/FamilyHost.h"

#include "ui/main/FamilyMainUILogic.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace kinhall::family_host {

namespace {
CFamilyMainUILogic* MainLogic() { return CSingleton<CFamilyMainUILogic>::Instance(); }
CFamilyUpgradeUILogic* UpgradeLogic() { return CSingleton<CFamilyUpgradeUILogic>::Instance(); }
}  // namespace

IGameUI* GameUI() { return MainLogic() ? MainLogic()->GameUI() : nullptr; }
IRemindSystem* TipHost() { return MainLogic() ? MainLogic()->TipHost() : nullptr; }
IChatSystem* ChatHost() { return MainLogic() ? MainLogic()->ChatHost() : nullptr; }
IActorMgr* ActorMgr() { return MainLogic() ? MainLogic()->ActorMgr() : nullptr; }
// The 0 for a missing main logic reads the same as having no main player, so callers need only one
// test.
uint64_t LocalPlayerId() { return MainLogic() ? MainLogic()->GetMainPlayerId() : 0; }

int ItemLevel(int32_t itemId) { return UpgradeLogic() ? UpgradeLogic()->GetItemLevel(itemId) : 0; }
int ValidItemLevel(int32_t itemId) { return UpgradeLogic() ? UpgradeLogic()->GetValidItemLevel(itemId) : 0; }

void StoreItemLevels(const ItemLevelList* levels)
{
    // A list handed over while there is no upgrade logic is dropped, not kept for later.
    if (CFamilyUpgradeUILogic* upgrade = UpgradeLogic())
        upgrade->StoreItemLevels(levels);
}

}  // namespace kinhall::family_host
