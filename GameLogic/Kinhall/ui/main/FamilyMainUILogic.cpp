#include "ui/main/FamilyMainUILogic.h"

#include <cstring>

#include <lua.hpp>

#include "HostImage.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "host/Actors.h"
#include "host/Chat.h"
#include "host/Display.h"
#include "host/Entities.h"
#include "host/GameUI.h"
#include "host/Items.h"
#include "host/Map.h"
#include "host/Network.h"
#include "host/Remind.h"
#include "host/Tables.h"
#include "host/Territory.h"
#include "host/Time.h"
#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"

namespace {

constexpr char kSourceFile[] = "FamilyMainUILogic";
// Goes into the report of a missing map module together with the file name. It is a fixed number
// and does not follow the look-up when lines move.
constexpr int kMapDataLookUpLine = 178;

constexpr int kMemberListControl = 1101;
constexpr int kEveryControl = 0;
// The part numbers travel as the argument of the update event, so the window's script has to use
// the same values.
constexpr int kFamilyInfoPart = 1;
constexpr int kMemberListPart = 2;

constexpr int kInitialMemberListKind = 1;  // all members
constexpr int kInitialExtraColumn = 6;
constexpr int kNoSelectedMember = -1;

}  // namespace

CFamilyMainUILogic::CFamilyMainUILogic() { ResetSelection(); }

CFamilyMainUILogic::~CFamilyMainUILogic() = default;

// Runs from the constructor and when the player leaves the game. It leaves partners, images and
// tables alone, since those stay in use for the next login. Zeroing the invitation also makes its
// name empty, which is what GetInvitationName then returns.
void CFamilyMainUILogic::ResetSelection()
{
    m_pendingIdLo = 0;
    m_pendingIdHi = 0;
    m_pendingPosition = 0;
    std::memset(&m_invitation, 0, sizeof m_invitation);
    m_memberListKind = kInitialMemberListKind;
    m_extraColumn = kInitialExtraColumn;
    m_selectedIndex = kNoSelectedMember;
    m_selectedId = 0;
}

uint64_t CFamilyMainUILogic::GetMainPlayerId() const
{
    if (m_actorMgr == nullptr)
        return 0;
    IPlayer* player = m_actorMgr->GetMainPlayer();
    return player ? player->GetRoleId() : 0;
}

int CFamilyMainUILogic::OnModulesReady(SystemEvent*)
{
    // In the order the host's modules are asked for; a partner not found stays null, and
    // only a missing map is reported.
    const kinhall::PartnerLookUp partners[] = {
        {module_names::kGameUI, &m_gameUI},
        {UNSCRAMBLED(module_names::kTimer), &m_clock},
        {UNSCRAMBLED(module_names::kLuaTableHelper), &m_tableHelper},
        {module_names::kDisplay, &m_display},
        {module_names::kResourceMgr, &m_resources},
        {module_names::kActorMgr, &m_actorMgr},
        {module_names::kRemind, &m_tipHost},
        {UNSCRAMBLED(module_names::kChat), &m_chatHost},
        {UNSCRAMBLED(module_names::kNetClient), &m_netClient, kinhall::AskedManager::KernelAnew},
        {UNSCRAMBLED(module_names::kConfig), &m_config},
        {UNSCRAMBLED(module_names::kEntitySystem), &m_entities},
        {module_names::kMapData, &m_mapData, kinhall::ReportedAt {kSourceFile, kMapDataLookUpLine}},
        {module_names::kSync, &m_serverClock},
        {module_names::kItemLogic, &m_itemLogic},
        {module_names::kFamilyStarUILogic, &m_starLogic},
        {UNSCRAMBLED(module_names::kFamily), &m_family},
        {UNSCRAMBLED(module_names::kProtocolHandler), &m_protocol},
        JoinPublishers(),
        {module_names::kTerritory, &m_territory},
    };
    if (!TakePartners(partners))
        return 0;
    if (m_gameUI != nullptr)
        Register();
    if (m_display != nullptr)
        MakeRowImages();
    if (m_config != nullptr)
        TakeUpgradeTables();
    return 0;
}

void CFamilyMainUILogic::Register()
{
    const kinhall::HookRow hooks[] = {
        Act<HookMessageBoxClosed, &Self::OnAppointConfirmed>(kEveryControl),
        Draw<HookDrawCell, &Self::DrawMemberRow>(kMemberListControl),
    };
    RegisterHooks(m_gameUI, hooks);
    // Scrambled: the window's own names, which the library would rather not show in its
    // binary; plain: the last six, which the host's own scripts also spell plainly.
    const kinhall::ScriptRow scripts[] = {
        Query<&Self::GetFamilyInfo>(UNSCRAMBLED("lua_GetFamilyInfo")),
        Query<&Self::GetFamilyAgateInfo>(UNSCRAMBLED("lua_GetFamilyAgateInfo")),
        Query<&Self::GetSelectedMemberIndex>(UNSCRAMBLED("lua_GetSelectedMemberIndex")),
        Change<&Self::SetSelectedMemberIndex>(UNSCRAMBLED("lua_SetSelectedMemberIndex")),
        Query<&Self::GetSelectedMemberInfo>(UNSCRAMBLED("lua_GetSelectedMemberInfo")),
        // Answers without its logic too.
        {UNSCRAMBLED("lua_GetBlankText"), &kinhall::ScriptQuery<&Self::GetBlankText>},
        Query<&Self::GetInvitationName>(UNSCRAMBLED("lua_GetInvitationName")),
        Change<&Self::LoadSampleFamily>(UNSCRAMBLED("lua_LoadSampleFamily")),
        Change<&Self::SetFamilySetting>(UNSCRAMBLED("lua_SetFamilySetting")),
        Query<&Self::GetFamilyFlag>(UNSCRAMBLED("lua_GetFamilyFlag")),
        Query<&Self::GetApplicantCount>(UNSCRAMBLED("lua_GetApplicantCount")),
        Query<&Self::GetApplicantTitle>(UNSCRAMBLED("lua_GetApplicantTitle")),
        Query<&Self::GetApplicantInfo>(UNSCRAMBLED("lua_GetApplicantInfo")),
        Change<&Self::HandleApplicant>(UNSCRAMBLED("lua_HandleApplicant")),
        Query<&Self::GetClientDirectory>(UNSCRAMBLED("lua_GetClientDirectory")),
        Query<&Self::GetFamilyLog>(UNSCRAMBLED("lua_GetFamilyLog")),
        Query<&Self::GetFamilyLogList>(UNSCRAMBLED("lua_GetFamilyLogList")),
        Query<&Self::GetExtraColumn>(UNSCRAMBLED("lua_GetExtraColumn")),
        Change<&Self::GuildMasterElect>("lua_GuildMasterElect"),
        Query<&Self::GetMyGuildWarScore>("lua_GetMyGuildWarScore"),
        Query<&Self::IsIamFamilyLeader>("lua_IsIamFamilyLeader"),
        Change<&Self::ChangeFamilyName>("lua_ChangeFamilyName"),
        Query<&Self::GetRecallState>("lua_GetFamilyMemberCallBackShowInfo"),
        Change<&Self::CallMemberBack>("lua_CallFamilyMemberBack"),
    };
    RegisterScripts(m_gameUI, scripts);
}

int CFamilyMainUILogic::GetBlankText(lua_State* state)
{
    lua_pushstring(state, "");
    return 1;
}

void CFamilyMainUILogic::MakeRowImages()
{
    m_gender1RowImage = kinhall::CreateHostImage(m_display, UNSCRAMBLED("ui\\family\\member_gender1.tga"));
    m_otherGenderRowImage = kinhall::CreateHostImage(m_display, UNSCRAMBLED("ui\\family\\member_gender2.tga"));
    m_rowMarkImage = kinhall::CreateHostImage(m_display, UNSCRAMBLED("ui\\family\\member_mark.tga"));
}

void CFamilyMainUILogic::ReleaseRowImages()
{
    // Walks over the addresses of the members rather than copies of them, so each pointer is
    // really set to null after its release and a second call does nothing.
    for (IImage** image : {&m_gender1RowImage, &m_otherGenderRowImage, &m_rowMarkImage}) {
        if (*image != nullptr)
            (*image)->Release();
        *image = nullptr;
    }
}

void CFamilyMainUILogic::TakeUpgradeTables()
{
    m_upgradeItemTable = m_config->GetTable(UNSCRAMBLED(table_names::kUpgradeItems));
    m_hallTable = m_config->GetTable(UNSCRAMBLED(table_names::kHallLevels));
}

int CFamilyMainUILogic::OnShutdown(SystemEvent*)
{
    // Callbacks are taken out before the images go, so that no row is drawn with an image already
    // released.
    if (m_gameUI != nullptr)
        m_gameUI->UnregisterAll(GetId());
    ReleaseRowImages();
    return 0;
}

// Bound in the event map to the life-cycle step and to the connection, neither of which needs work
// here.
int CFamilyMainUILogic::OnNothingToDo(SystemEvent*) { return 0; }

int CFamilyMainUILogic::OnLeftGame(SystemEvent*)
{
    // The selection refers to members of the family data, so both are cleared together. The
    // partners are kept, as they are looked up only when the modules become ready.
    if (m_family != nullptr) {
        m_family->Reset();
        ResetSelection();
    }
    return 0;
}

void CFamilyMainUILogic::RefreshFamilyInfoUI()
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateFamilyMainUI, m_partFormat.Get(), kFamilyInfoPart);
}

void CFamilyMainUILogic::RefreshMemberListUI()
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateFamilyMainUI, m_partFormat.Get(), kMemberListPart);
}
