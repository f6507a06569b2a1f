#include "model/FamilyHost.h"

#include "ui/main/FamilyMainUILogic.h"

namespace kinhall::family_host {

namespace {
CFamilyMainUILogic* MainLogic() { return CSingleton<CFamilyMainUILogic>::Instance(); }
}  // namespace

IGameUI* GameUI() { return MainLogic() ? MainLogic()->GameUI() : nullptr; }
IRemindSystem* TipHost() { return MainLogic() ? MainLogic()->TipHost() : nullptr; }
IChatSystem* ChatHost() { return MainLogic() ? MainLogic()->ChatHost() : nullptr; }
IActorMgr* ActorMgr() { return MainLogic() ? MainLogic()->ActorMgr() : nullptr; }
uint64_t LocalPlayerId() { return MainLogic() ? MainLogic()->GetMainPlayerId() : 0; }

}  // namespace kinhall::family_host
