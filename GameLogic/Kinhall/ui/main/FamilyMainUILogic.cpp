#include "ui/main/FamilyMainUILogic.h"

#include "ModuleNames.h"
#include "Scramble.h"
#include "host/Actors.h"
#include "host/Chat.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "host/Territory.h"
#include "host/Time.h"
#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"
#include "protocol/FamilyPublishers.h"

const EventMapEntry<CFamilyMainUILogic> CFamilyMainUILogic::kEventMap[] = {
    {2, 1, &CFamilyMainUILogic::OnModulesReady},
    {2, 4, &CFamilyMainUILogic::OnShutdown},
    {2, 3, &CFamilyMainUILogic::OnNothingToDo},
    {2700, 3, &CFamilyMainUILogic::OnNothingToDo},
    {2700, 4, &CFamilyMainUILogic::OnLeftGame},
    {2700, 50, &CFamilyMainUILogic::OnProtocolMessage},
    {0, 0, nullptr},
};

CFamilyMainUILogic::CFamilyMainUILogic() { ResetSelection(); }

void CFamilyMainUILogic::ResetSelection() {}

uint64_t CFamilyMainUILogic::GetMainPlayerId() const
{
    if (m_actorMgr == nullptr)
        return 0;
    IPlayer* player = m_actorMgr->GetMainPlayer();
    return player ? player->GetRoleId() : 0;
}

int CFamilyMainUILogic::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    if (manager == nullptr || manager->HasModule(UNSCRAMBLED(module_names::kSystem)) == 0)
        return 0;
    LookUpPartners(manager);
    kinhall::JoinFamilyPublishers(manager, this, this);
    return 0;
}

// In the order the host's modules are asked for; a partner not found stays null.
void CFamilyMainUILogic::LookUpPartners(IModuleManager* manager)
{
    m_gameUI = kinhall::FindService<IGameUI>(manager, module_names::kGameUI);
    m_clock = kinhall::FindService<ITimer>(manager, UNSCRAMBLED(module_names::kTimer));
    m_actorMgr = kinhall::FindService<IActorMgr>(manager, module_names::kActorMgr);
    m_tipHost = kinhall::FindService<IRemindSystem>(manager, module_names::kRemind);
    m_chatHost = kinhall::FindService<IChatSystem>(manager, UNSCRAMBLED(module_names::kChat));
    m_family = kinhall::FindService<IFamily>(manager, UNSCRAMBLED(module_names::kFamily));
    m_protocol = kinhall::FindService<IFamilyProtocolHandler>(manager, UNSCRAMBLED(module_names::kProtocolHandler));
    m_territory = kinhall::FindService<ITerritorySystem>(manager, module_names::kTerritory);
}

int CFamilyMainUILogic::OnShutdown(SystemEvent*) { return 0; }

int CFamilyMainUILogic::OnNothingToDo(SystemEvent*) { return 0; }

int CFamilyMainUILogic::OnLeftGame(SystemEvent*) { return 0; }

int CFamilyMainUILogic::OnProtocolMessage(SystemEvent*) { return 0; }

void CFamilyMainUILogic::PostNoticeToChat() {}

int CFamilyMainUILogic::GetMyMemberValue() { return 0; }

int CFamilyMainUILogic::GetMyTerritoryContribution() { return 0; }

const char* CFamilyMainUILogic::FormatFamilyLog(const FamilyLogEntry*) { return ""; }

bool GetServerDateTime(DateTimeRecord*) { return false; }

bool TimeToDateTime(int32_t, DateTimeRecord*) { return false; }

bool PackedToDateTime(int32_t, DateTimeRecord*) { return false; }

int64_t DateTimeToTime(const DateTimeRecord&) { return 0; }
