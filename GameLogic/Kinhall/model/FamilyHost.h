// The family data module and its member objects look up no partner of their own: they
// reach the host through the partners of the family main UI logic, and keep the item
// levels in the upgrade logic, both read from the single instance at each call. Each
// answer is null (or 0) while the logic or the partner is missing, and the caller skips
// what needs it. This is the only file of the model that knows a UI logic.
#pragma once

#include <cstdint>

class IActorMgr;
class IChatSystem;
class IGameUI;
class IRemindSystem;
struct ItemLevelList;

namespace kinhall::family_host {

IGameUI* GameUI();
IRemindSystem* TipHost();
IChatSystem* ChatHost();
IActorMgr* ActorMgr();

// The local player's 64-bit role id; 0 without actor manager or main player.
uint64_t LocalPlayerId();

// The upgrade logic's stored and valid levels of a building or technology; 0 without it.
int ItemLevel(int32_t itemId);
int ValidItemLevel(int32_t itemId);
// Hands the item-level list of a family-info record to the upgrade logic, if there is one.
void StoreItemLevels(const ItemLevelList* levels);

}  // namespace kinhall::family_host
