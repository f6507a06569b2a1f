#include "ui/main/FamilyMainUILogic.h"

#include <cstring>
#include <ctime>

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
#include "platform/Platform.h"
#include "protocol/FamilyProtocolHandler.h"
#include "texts/GbkTexts.h"
#include "ui/star/FamilyStarUILogic.h"

namespace {

// The server clock of the date functions, which are plain functions; borrowed from the
// host for the main logic's lifetime.
ISync* g_timeSync = nullptr;

constexpr char kSourceFile[] = "FamilyMainUILogic";
constexpr int kMapDataLookUpLine = 178;

constexpr int kMemberListControl = 1101;
constexpr int kFamilyInfoPart = 1;
constexpr int kMemberListPart = 2;

constexpr int kInitialMemberListKind = 1;  // all members
constexpr int kInitialExtraColumn = 6;
constexpr int kNoSelectedMember = -1;

// Until the window's views give the script functions their bodies, each answers as it
// does without family data: a command does nothing, a query pushes its empty answer, so
// that a script reading the window always finds the results it counts on.
constexpr int kSelectedMemberNotShown = 0;
constexpr int kNoApplicants = 0;
constexpr int kNoGuildWarScore = 0;
constexpr int kNotLeader = 0;
constexpr int kRecallWithoutMember = 2;

int PushNothing(lua_State*) { return 0; }

int PushEmptyTable(lua_State* state)
{
    lua_createtable(state, 0, 0);
    return 1;
}

// Fields are set only through the host's table filler; without it the table stays empty.
int PushTableMarkedInvalid(lua_State* state, const char* validityKey)
{
    lua_createtable(state, 0, 0);
    const CFamilyMainUILogic* self = CFamilyMainUILogic::Instance();
    if (self != nullptr && self->TableHelper() != nullptr)
        self->TableHelper()->SetIntField(state, validityKey, 0, -1);
    return 1;
}

int PushText(lua_State* state, const char* text)
{
    lua_pushstring(state, text);
    return 1;
}

template <int Value>
int PushNumber(lua_State* state)
{
    lua_pushnumber(state, Value);
    return 1;
}

int PushEmptyText(lua_State* state) { return PushText(state, ""); }
int PushInfoInvalid(lua_State* state) { return PushTableMarkedInvalid(state, UNSCRAMBLED("nInfoValid")); }
int PushMemberInvalid(lua_State* state) { return PushTableMarkedInvalid(state, UNSCRAMBLED("nMemberValid")); }
int PushApplicantInvalid(lua_State* state) { return PushTableMarkedInvalid(state, UNSCRAMBLED("nApplicantValid")); }
int PushNoApplicantTitle(lua_State* state) { return PushText(state, UNSCRAMBLED(gbk::kNoApplicantTitle)); }

struct ScriptFunctionRow {
    const char* name;
    ScriptFunction function;
};

}  // namespace

CFamilyMainUILogic::CFamilyMainUILogic() { ResetSelection(); }

// The server clock is the host's; it must not outlive the module that found it.
CFamilyMainUILogic::~CFamilyMainUILogic() { g_timeSync = nullptr; }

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
        {module_names::kSync, &g_timeSync},
        {module_names::kItemLogic, &m_itemLogic},
        {module_names::kFamilyStarUILogic, &m_starLogic},
        {UNSCRAMBLED(module_names::kFamily), &m_family},
        {UNSCRAMBLED(module_names::kProtocolHandler), &m_protocol},
        JoinPublishers(),
        {module_names::kTerritory, &m_territory},
    };
    if (!TakePartners(partners))
        return 0;
    if (m_gameUI != nullptr) {
        RegisterHooks();
        RegisterScriptFunctions();
    }
    if (m_display != nullptr)
        MakeRowImages();
    if (m_config != nullptr)
        TakeUpgradeTables();
    return 0;
}

void CFamilyMainUILogic::RegisterHooks()
{
    m_gameUI->RegisterHook(HookMessageBoxClosed, &CFamilyMainUILogic::AppointConfirmationHook, GetId(), 0, 0, 0, 0);
    m_gameUI->RegisterHook(HookDrawCell, &CFamilyMainUILogic::DrawMemberRowHook, GetId(), kMemberListControl, 0, 0,
                           0);
}

// The window's views (tables, member list, applicants and logs, election and rename)
// give these their bodies.
void CFamilyMainUILogic::RegisterScriptFunctions()
{
    const ScriptFunctionRow rows[] = {
        {UNSCRAMBLED("lua_GetFamilyInfo"), &PushInfoInvalid},
        {UNSCRAMBLED("lua_GetFamilyAgateInfo"), &PushInfoInvalid},
        {UNSCRAMBLED("lua_GetSelectedMemberIndex"), &PushNumber<kSelectedMemberNotShown>},
        {UNSCRAMBLED("lua_SetSelectedMemberIndex"), &PushNothing},
        {UNSCRAMBLED("lua_GetSelectedMemberInfo"), &PushMemberInvalid},
        {UNSCRAMBLED("lua_GetBlankText"), &PushEmptyText},
        {UNSCRAMBLED("lua_GetInvitationName"), &PushEmptyText},
        {UNSCRAMBLED("lua_LoadSampleFamily"), &PushNothing},
        {UNSCRAMBLED("lua_SetFamilySetting"), &PushNothing},
        {UNSCRAMBLED("lua_GetFamilyFlag"), &PushEmptyTable},
        {UNSCRAMBLED("lua_GetApplicantCount"), &PushNumber<kNoApplicants>},
        {UNSCRAMBLED("lua_GetApplicantTitle"), &PushNoApplicantTitle},
        {UNSCRAMBLED("lua_GetApplicantInfo"), &PushApplicantInvalid},
        {UNSCRAMBLED("lua_HandleApplicant"), &PushNothing},
        {UNSCRAMBLED("lua_GetClientDirectory"), &PushEmptyText},
        {UNSCRAMBLED("lua_GetFamilyLog"), &PushNothing},
        {UNSCRAMBLED("lua_GetFamilyLogList"), &PushNothing},
        {UNSCRAMBLED("lua_GetExtraColumn"), &PushNumber<kInitialExtraColumn>},
        {"lua_GuildMasterElect", &PushNothing},
        {"lua_GetMyGuildWarScore", &PushNumber<kNoGuildWarScore>},
        {"lua_IsIamFamilyLeader", &PushNumber<kNotLeader>},
        {"lua_ChangeFamilyName", &PushNothing},
        {"lua_GetFamilyMemberCallBackShowInfo", &PushNumber<kRecallWithoutMember>},
        {"lua_CallFamilyMemberBack", &PushNothing},
    };
    for (const ScriptFunctionRow& row : rows)
        m_gameUI->RegisterLuaFunction(row.name, row.function, GetId());
}

void CFamilyMainUILogic::MakeRowImages()
{
    m_gender1RowImage = kinhall::CreateHostImage(m_display, UNSCRAMBLED("ui\\family\\member_gender1.tga"));
    m_otherGenderRowImage = kinhall::CreateHostImage(m_display, UNSCRAMBLED("ui\\family\\member_gender2.tga"));
    m_rowMarkImage = kinhall::CreateHostImage(m_display, UNSCRAMBLED("ui\\family\\member_mark.tga"));
}

void CFamilyMainUILogic::ReleaseRowImages()
{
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
    if (m_gameUI != nullptr)
        m_gameUI->UnregisterAll(GetId());
    ReleaseRowImages();
    return 0;
}

int CFamilyMainUILogic::OnNothingToDo(SystemEvent*) { return 0; }

int CFamilyMainUILogic::OnLeftGame(SystemEvent*)
{
    if (m_family != nullptr) {
        m_family->Reset();
        ResetSelection();
    }
    return 0;
}

int CFamilyMainUILogic::OnProtocolMessage(SystemEvent*) { return 0; }

void CFamilyMainUILogic::RefreshFamilyInfoUI()
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateFamilyMainUI, UNSCRAMBLED("%d"), kFamilyInfoPart);
}

void CFamilyMainUILogic::RefreshMemberListUI()
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateFamilyMainUI, UNSCRAMBLED("%d"), kMemberListPart);
}

int CFamilyMainUILogic::DrawMemberRowHook(void* data, void*)
{
    CFamilyMainUILogic* self = Instance();
    if (data == nullptr || self == nullptr)
        return 0;
    return self->DrawMemberRow(data);
}

// The member list view draws the rows; until it exists no row is drawn.
int CFamilyMainUILogic::DrawMemberRow(const void*) { return 0; }

void CFamilyMainUILogic::PostNoticeToChat() {}

int CFamilyMainUILogic::GetMyMemberValue() { return 0; }

int CFamilyMainUILogic::GetMyTerritoryContribution() { return 0; }

const char* CFamilyMainUILogic::FormatFamilyLog(const FamilyLogEntry*) { return ""; }

bool GetServerDateTime(DateTimeRecord* out)
{
    if (g_timeSync == nullptr)
        return false;
    int seconds = 0;
    int extra = 0;
    g_timeSync->GetServerTime(&seconds, &extra);
    return TimeToDateTime(seconds, out);
}

bool TimeToDateTime(int32_t time, DateTimeRecord* out)
{
    kinhall::platform::LocalDateTime local {};
    if (!kinhall::platform::ToLocalDateTime(time, local))
        return false;
    *out = {local.year, local.month, local.day, local.hour, local.minute, local.second};
    return true;
}

bool PackedToDateTime(int32_t packed, DateTimeRecord* out)
{
    constexpr int32_t kYearPlace = 100000000;
    constexpr int32_t kMonthPlace = 1000000;
    constexpr int32_t kDayPlace = 10000;
    constexpr int32_t kHourPlace = 100;
    constexpr int32_t kCentury = 2000;
    *out = {
        packed / kYearPlace + kCentury,
        (packed % kYearPlace) / kMonthPlace,
        (packed % kMonthPlace) / kDayPlace,
        (packed % kDayPlace) / kHourPlace,
        packed % kHourPlace,
        0,
    };
    return true;
}

int64_t DateTimeToTime(const DateTimeRecord& record)
{
    constexpr int kTmYearBase = 1900;
    std::tm calendar {};
    calendar.tm_year = record.year - kTmYearBase;
    calendar.tm_mon = record.month - 1;
    calendar.tm_mday = record.day;
    calendar.tm_hour = record.hour;
    calendar.tm_min = record.minute;
    calendar.tm_sec = record.second;
    calendar.tm_isdst = 0;
    return static_cast<int64_t>(std::mktime(&calendar));
}
