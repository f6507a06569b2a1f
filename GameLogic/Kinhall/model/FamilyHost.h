// The family data module and its member objects look up no partner of their own: they
// reach the host through the partners of the family main UI logic, read from its single
// instance at each call. Each answer is null (or 0) while the main logic or the partner
// is missing, and the caller skips what needs it.
#pragma once

#include <cstdint>

class IActorMgr;
class IChatSystem;
class IGameUI;
class IRemindSystem;

namespace kinhall::family_host {

IGameUI* GameUI();
IRemindSystem* TipHost();
IChatSystem* ChatHost();
IActorMgr* ActorMgr();

// The local player's 64-bit role id; 0 without actor manager or main player.
uint64_t LocalPlayerId();

}  // namespace kinhall::family_host
