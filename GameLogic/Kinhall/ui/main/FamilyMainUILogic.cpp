#include "ui/main/FamilyMainUILogic.h"

#include <cstring>
#include <ctime>

#include <lua.hpp>

#include "HostImage.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "frame/Entries.h"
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
#include "frame/ServerTime.h"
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

// Script functions are plain functions of the host; each reaches the module through its
// single instance.
template <int (CFamilyMainUILogic::*Body)(lua_State*)>
int OnInstance(lua_State* state)
{
    CFamilyMainUILogic* self = CFamilyMainUILogic::Instance();
    return self != nullptr ? (self->*Body)(state) : 0;
}

int PushEmptyText(lua_State* state)
{
    lua_pushstring(state, "");
    return 1;
}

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
    m_gameUI->RegisterHook(HookMessageBoxClosed, &kinhall::HookChange<HookMessageBoxClosed, &CFamilyMainUILogic::AppointConfirmationHook>, GetId(), 0, 0, 0, 0);
    m_gameUI->RegisterHook(HookDrawCell, &kinhall::HookQuery<&CFamilyMainUILogic::DrawMemberRowHook>, GetId(), kMemberListControl, 0, 0,
                           0);
}

void CFamilyMainUILogic::RegisterScriptFunctions()
{
    using Self = CFamilyMainUILogic;
    const ScriptFunctionRow rows[] = {
        {UNSCRAMBLED("lua_GetFamilyInfo"), &kinhall::ScriptQuery<&OnInstance<&Self::GetFamilyInfo>>},
        {UNSCRAMBLED("lua_GetFamilyAgateInfo"), &kinhall::ScriptQuery<&OnInstance<&Self::GetFamilyAgateInfo>>},
        {UNSCRAMBLED("lua_GetSelectedMemberIndex"), &kinhall::ScriptQuery<&OnInstance<&Self::GetSelectedMemberIndex>>},
        {UNSCRAMBLED("lua_SetSelectedMemberIndex"), &kinhall::ScriptChange<&OnInstance<&Self::SetSelectedMemberIndex>>},
        {UNSCRAMBLED("lua_GetSelectedMemberInfo"), &kinhall::ScriptQuery<&OnInstance<&Self::GetSelectedMemberInfo>>},
        {UNSCRAMBLED("lua_GetBlankText"), &kinhall::ScriptQuery<&PushEmptyText>},
        {UNSCRAMBLED("lua_GetInvitationName"), &kinhall::ScriptQuery<&OnInstance<&Self::GetInvitationName>>},
        {UNSCRAMBLED("lua_LoadSampleFamily"), &kinhall::ScriptChange<&OnInstance<&Self::LoadSampleFamily>>},
        {UNSCRAMBLED("lua_SetFamilySetting"), &kinhall::ScriptChange<&OnInstance<&Self::SetFamilySetting>>},
        {UNSCRAMBLED("lua_GetFamilyFlag"), &kinhall::ScriptQuery<&OnInstance<&Self::GetFamilyFlag>>},
        {UNSCRAMBLED("lua_GetApplicantCount"), &kinhall::ScriptQuery<&OnInstance<&Self::GetApplicantCount>>},
        {UNSCRAMBLED("lua_GetApplicantTitle"), &kinhall::ScriptQuery<&OnInstance<&Self::GetApplicantTitle>>},
        {UNSCRAMBLED("lua_GetApplicantInfo"), &kinhall::ScriptQuery<&OnInstance<&Self::GetApplicantInfo>>},
        {UNSCRAMBLED("lua_HandleApplicant"), &kinhall::ScriptChange<&OnInstance<&Self::HandleApplicant>>},
        {UNSCRAMBLED("lua_GetClientDirectory"), &kinhall::ScriptQuery<&OnInstance<&Self::GetClientDirectory>>},
        {UNSCRAMBLED("lua_GetFamilyLog"), &kinhall::ScriptQuery<&OnInstance<&Self::GetFamilyLog>>},
        {UNSCRAMBLED("lua_GetFamilyLogList"), &kinhall::ScriptQuery<&OnInstance<&Self::GetFamilyLogList>>},
        {UNSCRAMBLED("lua_GetExtraColumn"), &kinhall::ScriptQuery<&OnInstance<&Self::GetExtraColumn>>},
        {"lua_GuildMasterElect", &kinhall::ScriptChange<&OnInstance<&Self::GuildMasterElect>>},
        {"lua_GetMyGuildWarScore", &kinhall::ScriptQuery<&OnInstance<&Self::GetMyGuildWarScore>>},
        {"lua_IsIamFamilyLeader", &kinhall::ScriptQuery<&OnInstance<&Self::IsIamFamilyLeader>>},
        {"lua_ChangeFamilyName", &kinhall::ScriptChange<&OnInstance<&Self::ChangeFamilyName>>},
        {"lua_GetFamilyMemberCallBackShowInfo", &kinhall::ScriptQuery<&OnInstance<&Self::GetRecallState>>},
        {"lua_CallFamilyMemberBack", &kinhall::ScriptChange<&OnInstance<&Self::CallMemberBack>>},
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

bool GetServerDateTime(DateTimeRecord* out)
{
    return g_timeSync != nullptr && TimeToDateTime(kinhall::ReadServerTime(g_timeSync).seconds, out);
}

bool TimeToDateTime(int32_t time, DateTimeRecord* out)
{
    kinhall::platform::LocalDateTime local {};
    if (!kinhall::platform::ToLocalDateTime(time, local))
        return false;
    *out = {local.year, local.month, local.day, local.hour, local.minute, local.second};
    return true;
}

bool PackedToDateTime(uint32_t packed, DateTimeRecord* out)
{
    constexpr uint32_t kYearPlace = 100000000;
    constexpr uint32_t kMonthPlace = 1000000;
    constexpr uint32_t kDayPlace = 10000;
    constexpr uint32_t kHourPlace = 100;
    constexpr int32_t kCentury = 2000;
    const DateTimeRecord read {
        static_cast<int32_t>(packed / kYearPlace) + kCentury,
        static_cast<int32_t>((packed % kYearPlace) / kMonthPlace),
        static_cast<int32_t>((packed % kMonthPlace) / kDayPlace),
        static_cast<int32_t>((packed % kDayPlace) / kHourPlace),
        static_cast<int32_t>(packed % kHourPlace),
        0,
    };
    constexpr int kLastMonth = 12;
    constexpr int kLastDay = 31;
    constexpr int kLastHour = 23;
    constexpr int kLastMinute = 59;
    if (read.month < 1 || read.month > kLastMonth || read.day < 1 || read.day > kLastDay || read.hour > kLastHour
        || read.minute > kLastMinute)
        return false;
    *out = read;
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
