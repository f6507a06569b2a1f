#include "ui/lamp/FamilyLampUILogic.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <lua.hpp>

#include "CharStr.h"
#include "FieldText.h"
#include "HostEvents.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "TimeUnits.h"
#include "UICallbackNames.h"
#include "frame/Entries.h"
#include "frame/MessageBoxNames.h"
#include "host/Actors.h"
#include "host/Display.h"
#include "host/GameUI.h"
#include "host/Info.h"
#include "host/Map.h"
#include "host/Remind.h"
#include "host/Tables.h"
#include "host/Time.h"
#include "frame/ScriptArguments.h"
#include "frame/ServerTime.h"
#include "model/Family.h"
#include "platform/Platform.h"
#include "protocol/FamilyProtocolHandler.h"
#include "texts/GbkTexts.h"
#include "ui/WindowPeers.h"

namespace {

constexpr char kSourceFile[] = "FamilyLampUILogic";
constexpr int kProtocolHandlerLine = 57;
constexpr int kProtocolEventsLine = 61;
constexpr int kUIEventsLine = 65;
constexpr int kMainLogicLine = 68;
constexpr int kResourceModuleLine = 71;
constexpr int kSyncLine = 74;

constexpr int kBonusBoxStyle = 0;

// Both ends of the two ranges below belong to the range. The honour range holds the six ids that
// kHonourNamings hands out, so the two have to change together.
constexpr uint32_t kFirstHonourObject = 48009001;
constexpr uint32_t kLastHonourObject = 48009006;
constexpr uint32_t kFirstLampObject = 40100801;
constexpr uint32_t kLastLampObject = 40100802;

// The honour objects a ranking group of each kind names, from its first entries on.
struct HonourNaming {
    uint8_t groupKind;
    int firstTemplateId;
    int places;
};
// Entry n of a group names object firstTemplateId + n. Kind 1 thus names 48009002, 48009003 and
// 48009004 after its first three families, while the other kinds name one object each after their
// first entry. The id runs must not overlap, or a later group would overwrite the name an earlier
// one gave.
constexpr HonourNaming kHonourNamings[] = {
    {4, 48009001, 1},
    {1, 48009002, 3},
    {3, 48009005, 1},
    {2, 48009006, 1},
};

constexpr int kRankKindByCount = 3;
constexpr int kEnemyLogPart = 6;
constexpr int kRankDialogShown = 1;
constexpr int kLampRequestInterval = 15;  // seconds between two requests of one kind
// The server answers a lamp request with the lamp message of its type: the ranking with
// its dialog, the reward dialog, and the reward collected.
constexpr uint8_t kRankingRequest = 7;
constexpr uint8_t kBonusRequest = 8;
constexpr uint8_t kCollectBonusRequest = 9;

// A script passes this in place of a row index to learn how many rows there are.
constexpr int kCountQuery = -1;
constexpr int kEnemyKindLampOut = 0;
constexpr int kEnemyKindMemberKilled = 1;

// The reward entry kinds and the titles they give.
constexpr uint8_t kBonusTime = 100;
constexpr uint8_t kBonusWeekPlace = 1;
constexpr uint8_t kBonusToughest = 2;
constexpr uint8_t kBonusMostUnited = 3;
constexpr uint8_t kBonusKing = 4;
constexpr int kBonusShown = 1;
constexpr int kBonusClosed = 0;

// Drawing: font size 12, every colour bit set; the rows' columns.
constexpr int kFontSize = 12;
constexpr uint32_t kTextColour = 0xFFFFFFFF;
constexpr int kCentred = 5;
constexpr int kLeftAligned = 4;
constexpr int kRowHeight = 21;
// Each id is used twice, once to register the cell hook and once in DrawCell to choose the row
// painter.
constexpr int kRankingControl = 96;
constexpr int kEnemyControl = 98;
constexpr int kOwnPlaceWidget = 88;
// The columns of a ranking row join without gaps: 0 to 80, 80 to 220 and 220 to 322. Enemy rows do
// the same from x 5: 5 + 108 = 113, where the name column begins. A changed width therefore moves
// the column after it.
constexpr int kPlaceColumnWidth = 80;
constexpr int kNameColumnX = 80;
constexpr int kNameColumnWidth = 140;
constexpr int kValueColumnX = 220;
constexpr int kValueColumnWidth = 102;
constexpr int kEnemyFamilyX = 5;
constexpr int kEnemyFamilyWidth = 108;
constexpr int kEnemyNameX = 113;
constexpr int kEnemyNameWidth = 82;
constexpr int kOwnPlaceWidth = 253;

constexpr int kDurationSize = 260;
constexpr int kDateSize = 32;
constexpr int kEnemyLineSize = 1024;
// Must equal kDurationSize: DrawRankingRow passes a buffer of this size to FormatDuration, which
// takes a reference to an array of exactly kDurationSize characters and would not compile with
// another.
constexpr int kRowTextSize = 260;
constexpr int kBonusTitleSize = 512;

// Years up to 1950 are shown a century later.
constexpr int kLastShiftedYear = 1950;
constexpr int kCentury = 100;

const char* TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

void FormatDuration(char (&text)[kDurationSize], int seconds)
{
    const int hours = seconds / kinhall::kSecondsPerHour;
    const int minutes = (seconds % kinhall::kSecondsPerHour) / kinhall::kSecondsPerMinute;
    const int rest = seconds % kinhall::kSecondsPerMinute;
    if (hours >= 1)
        std::snprintf(text, sizeof text, UNSCRAMBLED(gbk::kLampHoursFormat), hours, minutes, rest);
    else if (minutes > 0)
        std::snprintf(text, sizeof text, UNSCRAMBLED(gbk::kLampMinutesFormat), minutes, rest);
    else
        std::snprintf(text, sizeof text, UNSCRAMBLED(gbk::kLampSecondsFormat), rest);
}

// A place outside 1 to 3 gives an empty text, not null. If no other entry adds a title, ShowBonus
// still falls back to its no-title text.
const char* WeekPlaceTitle(int32_t place)
{
    switch (place) {
    case 1: return UNSCRAMBLED(gbk::kLampWeekChampion);
    case 2: return UNSCRAMBLED(gbk::kLampWeekRunnerUp);
    case 3: return UNSCRAMBLED(gbk::kLampWeekThird);
    default: return "";
    }
}

// The title a reward entry adds; null for an entry that adds no title.
const char* BonusTitle(const LampBonusEntry& entry)
{
    switch (entry.kind) {
    case kBonusWeekPlace: return WeekPlaceTitle(entry.titleIndex.get());
    case kBonusToughest: return UNSCRAMBLED(gbk::kLampToughest);
    case kBonusMostUnited: return UNSCRAMBLED(gbk::kLampMostUnited);
    case kBonusKing: return UNSCRAMBLED(gbk::kLampKing);
    default: return nullptr;
    }
}

// The text must already be terminated, since its length is where the addition starts. What does
// not fit is cut off, and the result stays terminated.
void AppendText(char (&text)[kBonusTitleSize], const char* addition)
{
    const size_t used = std::strlen(text);
    std::snprintf(text + used, sizeof text - used, "%s", addition);
}

// Leaves an empty text when the time cannot be converted, so callers can print the buffer without
// a check.
void FormatDate(char (&text)[kDateSize], int32_t time)
{
    text[0] = '\0';
    kinhall::platform::LocalDateTime local {};
    if (!kinhall::platform::ToLocalDateTime(time, local))
        return;
    // 1950 becomes 2050, while 1951 stays as it is.
    const int year = local.year <= kLastShiftedYear ? local.year + kCentury : local.year;
    std::snprintf(text, sizeof text, UNSCRAMBLED(gbk::kDateFormat), year, local.month, local.day);
}

// Lua copies the string, so the caller's buffer may be reused straight away. Null is pushed as an
// empty string because lua_pushstring would turn it into nil. The 1 is the number of results for
// Lua.
int PushText(lua_State* state, const char* text)
{
    lua_pushstring(state, TextOrEmpty(text));
    return 1;
}

}  // namespace

CFamilyLampUILogic::CFamilyLampUILogic() = default;

int CFamilyLampUILogic::OnModulesReady(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {
        {module_names::kGameUI, &m_gameUI},
        {module_names::kActorMgr, &m_actorMgr},
        {module_names::kInfo, &m_info},
        {module_names::kRemind, &m_tipHost},
        {module_names::kDisplay, &m_display},
        {module_names::kMapData, &m_mapData},
        {UNSCRAMBLED(module_names::kProtocolHandler), &m_protocol,
         kinhall::ReportedAt {kSourceFile, kProtocolHandlerLine}},
        JoinProtocolEvents({kSourceFile, kProtocolEventsLine}),
        JoinUIEvents({kSourceFile, kUIEventsLine}),
        {UNSCRAMBLED(module_names::kFamilyMainUILogic), &m_mainLogic,
         kinhall::ReportedAt {kSourceFile, kMainLogicLine}},
        {UNSCRAMBLED(module_names::kResourceMgr), &m_resources,
         kinhall::ReportedAt {kSourceFile, kResourceModuleLine}},
        {module_names::kSync, &m_sync, kinhall::ReportedAt {kSourceFile, kSyncLine}},
    };
    if (TakePartners(partners) && m_gameUI != nullptr)
        Register();
    return 0;
}

void CFamilyLampUILogic::Register()
{
    // Plain names: the host's own scripts spell them plainly.
    const kinhall::ScriptRow scripts[] = {
        Change<&Self::ReqFamilyLampInfo>("lua_ReqFamilyLampInfo"),
        Query<&Self::GetFamilyLampLog>("lua_GetFamilyLampLog"),
        Query<&Self::GetFamilyEnemyLog>("lua_GetFamilyEnemyLog"),
        Change<&Self::SetLampRankType>("lua_SetLampRankType"),
        Change<&Self::FamilyLampRequestBonus>("lua_FamilyLampRequestBonus"),
    };
    RegisterScripts(m_gameUI, scripts);
    const kinhall::HookRow hooks[] = {
        Draw<HookDrawCell, &Self::DrawCell>(kRankingControl),
        Draw<HookDrawCell, &Self::DrawCell>(kEnemyControl),
        Draw<HookDrawWidget, &Self::DrawOwnPlace>(0),
    };
    RegisterHooks(m_gameUI, hooks);
}

int CFamilyLampUILogic::OnShutdown(SystemEvent*)
{
    if (m_gameUI != nullptr)
        m_gameUI->UnregisterAll(GetId());
    m_honourNames.clear();
    return 0;
}

// Titles are keyed by actor id and dropped on entering a map as well as on changing it; later
// title messages fill the table again. Text pointers handed out by GetActorLampTitle end here too.
int CFamilyLampUILogic::OnMapEntered(SystemEvent*)
{
    m_titles.clear();
    return 0;
}

int CFamilyLampUILogic::OnMapChanged(SystemEvent*)
{
    m_titles.clear();
    return 0;
}

// The host's own lamp requests skip the throttle of the script's.
int CFamilyLampUILogic::OnBonusAsked(SystemEvent*)
{
    RequestLamp(kBonusRequest);
    return 0;
}

int CFamilyLampUILogic::OnRankingAsked(SystemEvent*)
{
    RequestLamp(kRankingRequest);
    return 0;
}

// The unthrottled way out, shared by the two host events and the script's bonus request. Without
// the protocol handler the request is dropped silently.
void CFamilyLampUILogic::RequestLamp(uint8_t subOperation)
{
    if (m_protocol != nullptr)
        m_protocol->RequestFamilyLamp(subOperation);
}

IFamily* CFamilyLampUILogic::Family() const { return kinhall::peers::FamilyOf(m_mainLogic); }

// Zero stands for having no family; SelectRanking and DrawOwnPlace both rely on that.
uint64_t CFamilyLampUILogic::LocalFamilyId() const
{
    IFamily* family = Family();
    return family != nullptr ? family->GetFamilyId() : 0;
}

const char* CFamilyLampUILogic::GetActorLampTitle(int actorId, bool* isOwnFamily)
{
    const auto found = m_titles.find(actorId);
    if (found == m_titles.end())
        return nullptr;
    if (isOwnFamily != nullptr) {
        IFamily* family = Family();
        *isOwnFamily = family != nullptr && found->second.familyId.get() == family->GetFamilyId();
    }
    return found->second.title;
}

// Answers from the names TakeHonourRanking gathered. An object whose place is vacant has no entry,
// so the result is false and the buffer is not written.
bool CFamilyLampUILogic::GetHonourObjectName(int templateId, char* buf, int bufSize)
{
    const auto found = m_honourNames.find(templateId);
    if (found == m_honourNames.end() || buf == nullptr || bufSize < 1)
        return false;
    kinhall::CopyTruncated(buf, bufSize - 1, found->second.c_str(), false);
    return true;
}

bool CFamilyLampUILogic::IsHonourObject(uint32_t templateId)
{
    return templateId >= kFirstHonourObject && templateId <= kLastHonourObject;
}

bool CFamilyLampUILogic::IsLampObject(uint32_t templateId)
{
    return templateId >= kFirstLampObject && templateId <= kLastLampObject;
}

void CFamilyLampUILogic::OnFamilyLampMessage(const FamilyLampMessage* message)
{
    if (message == nullptr)
        return;
    switch (message->type) {
    case FamilyLampType::kTitles: return TakeTitles(message->titles);
    case FamilyLampType::kTitle: return TakeTitle(message->title);
    case FamilyLampType::kNotice:
        Raise(host_events::kLoyaltyLampNotice, message->notice.notice);
        return;
    case FamilyLampType::kEnemyLog: return TakeEnemyLog(message->enemyLog.enemyLog);
    case FamilyLampType::kRecentLogs: return TakeRecentLogs(message->recentLogs.logs);
    case FamilyLampType::kHonourRanking: return TakeHonourRanking(message->ranking.ranking);
    case FamilyLampType::kRanking: return TakeRanking(message->ranking.ranking);
    case FamilyLampType::kBonus: return ShowBonus(message->bonus);
    case FamilyLampType::kBonusCollected: return ShowBonusCollected();
    default: return;
    }
}

void CFamilyLampUILogic::TakeTitles(const LampTitlesMessage& message)
{
    m_titles.clear();
    const int count = std::min<int>(message.count, kMaxLampTitles);
    for (int i = 0; i < count; ++i) {
        LampTitle title = message.titles[i];
        TerminateField(title.title);
        const int actorId = title.actorId.get();
        m_titles[actorId] = title;
        RefreshActor(actorId);
    }
}

void CFamilyLampUILogic::TakeTitle(const LampTitleMessage& message)
{
    LampTitle title = message.title;
    TerminateField(title.title);
    const int actorId = title.actorId.get();
    if (title.familyId.get() == 0)
        m_titles.erase(actorId);
    else
        m_titles[actorId] = title;
    RefreshActor(actorId);
}

// Without the actor manager the title waits for the actor's next name plate.
void CFamilyLampUILogic::RefreshActor(int actorId)
{
    if (m_actorMgr == nullptr)
        return;
    if (IActor* actor = m_actorMgr->FindActorForTitle(actorId); actor != nullptr)
        m_actorMgr->RefreshActor(actor);
}

// Names are rebuilt from nothing, so one from the previous ranking cannot linger on a place that
// is now vacant. With two entries in the group of kind 1, objects 48009002 and 48009003 get names
// and 48009004 gets none.
void CFamilyLampUILogic::TakeHonourRanking(const RankingBlock& ranking)
{
    m_honourRanking = ranking;
    m_honourNames.clear();
    const int groups = std::min<int>(ranking.groupCount, kMaxRankGroups);
    for (int g = 0; g < groups; ++g) {
        const RankGroup& group = ranking.groups[g];
        for (const HonourNaming& naming : kHonourNamings)
            if (naming.groupKind == group.kind)
                for (int place = 0; place < naming.places; ++place)
                    NameHonourObject(naming.firstTemplateId + place, group, place);
    }
}

void CFamilyLampUILogic::NameHonourObject(int templateId, const RankGroup& group, int entry)
{
    if (entry < std::min<int>(group.entryCount, kMaxRankEntries))
        m_honourNames[templateId] = kinhall::TerminatedFieldText(group.entries[entry].familyName);
}

void CFamilyLampUILogic::TakeEnemyLog(const EnemyLogBlock& block)
{
    m_enemyLog = block;
    for (EnemyLogEntry& entry : m_enemyLog.entries) {
        TerminateField(entry.attackerName);
        TerminateField(entry.attackerFamilyName);
        TerminateField(entry.killedMemberName);
    }
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateFamilyMainUI, "%d", kEnemyLogPart);
}

// The family is given the address of the member, not of the message, because the member outlasts
// this call. PushRecentLog reads the same copy.
void CFamilyLampUILogic::TakeRecentLogs(const FamilyLogBlock& block)
{
    m_recentLogs = block;
    if (IFamily* family = Family(); family != nullptr)
        family->SetRecentLogs(&m_recentLogs);
}

// A new ranking keeps the kind that was selected, with the own place in the new one.
void CFamilyLampUILogic::TakeRanking(const RankingBlock& ranking)
{
    m_ranking = ranking;
    for (RankGroup& group : m_ranking.groups)
        for (RankEntry& entry : group.entries)
            TerminateField(entry.familyName);
    if (m_selectedKind != 0)
        SelectRanking(m_selectedKind);
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kShowFamilyLampRankDialog, "%d", kRankDialogShown);
}

void CFamilyLampUILogic::SelectRanking(int kind)
{
    m_selectedKind = kind;
    m_selectedGroup = -1;
    m_ownPlace = 0;
    const int groups = std::min<int>(m_ranking.groupCount, kMaxRankGroups);
    const uint64_t familyId = LocalFamilyId();
    for (int g = 0; g < groups; ++g) {
        const RankGroup& group = m_ranking.groups[g];
        if (group.kind != kind)
            continue;
        m_selectedGroup = g;
        m_ownPlace = 0;
        const int entries = std::min<int>(group.entryCount, kMaxRankEntries);
        for (int e = 0; e < entries && m_ownPlace == 0; ++e)
            if (familyId != 0 && group.entries[e].familyId.get() == familyId)
                m_ownPlace = e + 1;
    }
}

// The index is minus one while nothing is selected, and SelectRanking sets it only within the
// capped group count, so one test is enough here.
const RankGroup* CFamilyLampUILogic::SelectedGroup() const
{
    return m_selectedGroup >= 0 ? &m_ranking.groups[m_selectedGroup] : nullptr;
}

void CFamilyLampUILogic::ShowBonus(const LampBonusMessage& message)
{
    if (m_gameUI == nullptr)
        return;
    if (message.count == 0) {
        m_gameUI->ShowMessageBox(UNSCRAMBLED(gbk::kLampNoBonus), "Message", kBonusBoxStyle, 0, 0, 0, 0, 0,
                                 kinhall::kCheckMessageBox);
        return;
    }
    if (message.count > kMaxLampBonusEntries)
        return;
    char time[kDurationSize] {};
    std::snprintf(time, sizeof time, "%s", UNSCRAMBLED(gbk::kLampNoTime));
    char titles[kBonusTitleSize] {};
    int64_t sumA = 0;
    int64_t sumB = 0;
    for (int i = 0; i < message.count; ++i) {
        const LampBonusEntry& entry = message.entries[i];
        if (entry.kind == kBonusTime)
            FormatDuration(time, entry.seconds.get());
        if (const char* title = BonusTitle(entry); title != nullptr) {
            if (titles[0] != '\0')
                AppendText(titles, UNSCRAMBLED(gbk::kLampTitleSeparator));
            AppendText(titles, title);
        }
        sumA += entry.amountA.get();
        sumB += entry.amountB.get();
    }
    if (titles[0] == '\0')
        AppendText(titles, UNSCRAMBLED(gbk::kLampNoTitle));
    m_gameUI->FireUIEvent(ui_callback::kShowFamilyLampBonusDialog, "%d, %d, '%s', %d, %d, '%s'", kBonusShown,
                          static_cast<int>(message.result), time, static_cast<int>(sumB), static_cast<int>(sumA),
                          titles);
}

void CFamilyLampUILogic::ShowBonusCollected()
{
    if (m_gameUI == nullptr)
        return;
    m_gameUI->FireUIEvent(ui_callback::kShowFamilyLampBonusDialog, "%d, %d, %d, %d, %d, '%s'", kBonusClosed, 0, 0, 0,
                          0, "");
    m_gameUI->ShowMessageBox(UNSCRAMBLED(gbk::kLampBonusCollected), UNSCRAMBLED(gbk::kHintCaption), kBonusBoxStyle,
                             0, 0, 0, 0, 0, kinhall::kCheckMessageBox);
}

void CFamilyLampUILogic::RequestLampInfo(int kind)
{
    IFamily* family = Family();
    if (family == nullptr || family->HasFamily() == 0)
        return;
    const int now = kinhall::ReadServerTime(m_sync).seconds;
    if (kind < 0 || kind >= kLampRequestKinds || m_protocol == nullptr)
        return;
    if (static_cast<int64_t>(now) - m_lastRequest[kind] <= kLampRequestInterval)
        return;
    m_lastRequest[kind] = now;
    m_protocol->RequestFamilyLamp(static_cast<uint8_t>(kind));
}

// An index outside the list gives an empty text rather than an error, so a script may ask for more
// rows than there are.
int CFamilyLampUILogic::PushRecentLog(lua_State* state, int index)
{
    const int count = std::min<int>(m_recentLogs.count, kMaxLogEntries);
    if (index == kCountQuery) {
        lua_pushnumber(state, count);
        return 1;
    }
    if (index < 0 || index >= count || m_mainLogic == nullptr)
        return PushText(state, "");
    return PushText(state, m_mainLogic->FormatFamilyLog(&m_recentLogs.entries[index]));
}

int CFamilyLampUILogic::PushEnemyLine(lua_State* state, int index)
{
    const int count = std::min<int>(m_enemyLog.count, kMaxEnemyLogEntries);
    if (index == kCountQuery) {
        lua_pushnumber(state, count);
        return 1;
    }
    if (index < 0 || index >= count)
        return PushText(state, "");
    return PushText(state, EnemyLine(m_enemyLog.entries[index]));
}

// The line stays valid until the next one is made.
const char* CFamilyLampUILogic::EnemyLine(const EnemyLogEntry& entry)
{
    static char line[kEnemyLineSize];
    line[0] = '\0';
    std::string attacker = entry.attackerName;
    std::string killed = entry.killedMemberName;
    std::string family = entry.attackerFamilyName;
    if (m_info != nullptr) {
        attacker = TextOrEmpty(m_info->ToDisplayName(entry.attackerName, 0, 0, 0));
        killed = TextOrEmpty(m_info->ToDisplayName(entry.killedMemberName, 0, 0, 0));
        family = TextOrEmpty(m_info->ToDisplayFamilyName(entry.attackerFamilyName));
    }
    char date[kDateSize];
    FormatDate(date, entry.time.get());
    if (entry.kind == kEnemyKindLampOut) {
        if (!family.empty())
            std::snprintf(line, sizeof line, UNSCRAMBLED(gbk::kLampOutByFamilyFormat), date, family.c_str(),
                          attacker.c_str());
        else
            std::snprintf(line, sizeof line, UNSCRAMBLED(gbk::kLampOutFormat), date, attacker.c_str());
    } else if (entry.kind == kEnemyKindMemberKilled) {
        const char* map = m_mapData != nullptr ? TextOrEmpty(m_mapData->GetMapName(entry.mapId.get())) : "";
        if (!family.empty())
            std::snprintf(line, sizeof line, UNSCRAMBLED(gbk::kMemberKilledByFamilyFormat), date, killed.c_str(), map,
                          family.c_str(), attacker.c_str());
        else
            std::snprintf(line, sizeof line, UNSCRAMBLED(gbk::kMemberKilledFormat), date, killed.c_str(), map,
                          attacker.c_str());
    }
    return line;
}

int CFamilyLampUILogic::ReqFamilyLampInfo(lua_State* state)
{
    RequestLampInfo(kinhall::ScriptInteger(state, 1));
    return 0;
}

int CFamilyLampUILogic::GetFamilyLampLog(lua_State* state)
{
    return Family() != nullptr ? PushRecentLog(state, kinhall::ScriptInteger(state, 1)) : 0;
}

int CFamilyLampUILogic::GetFamilyEnemyLog(lua_State* state)
{
    return Family() != nullptr ? PushEnemyLine(state, kinhall::ScriptInteger(state, 1)) : 0;
}

int CFamilyLampUILogic::SetLampRankType(lua_State* state)
{
    SelectRanking(kinhall::ScriptInteger(state, 1));
    return 0;
}

int CFamilyLampUILogic::FamilyLampRequestBonus(lua_State*)
{
    RequestLamp(kCollectBonusRequest);
    return 0;
}

// Gives 1 for the two lists even when the row is out of range and nothing was drawn, and 0 for a
// control it does not handle or when there is no display.
int CFamilyLampUILogic::DrawCell(const CellDraw& cell)
{
    if (m_display == nullptr)
        return 0;
    if (cell.controlId == kRankingControl)
        DrawRankingRow(cell);
    else if (cell.controlId == kEnemyControl)
        DrawEnemyRow(cell);
    else
        return 0;
    return 1;
}

void CFamilyLampUILogic::DrawRankingRow(const CellDraw& cell)
{
    const RankGroup* group = SelectedGroup();
    const int row = cell.index;
    if (group == nullptr || row < 0 || row >= std::min<int>(group->entryCount, kMaxRankEntries))
        return;
    const RankEntry& entry = group->entries[row];
    char text[kRowTextSize];
    std::snprintf(text, sizeof text, "%d", row + 1);
    DrawText(cell.x, cell.y, kPlaceColumnWidth, kRowHeight, text, kCentred);
    std::snprintf(text, sizeof text, "%s", entry.familyName);
    DrawText(cell.x + kNameColumnX, cell.y, kNameColumnWidth, kRowHeight, text, kCentred);
    const int32_t value = entry.value.get();
    if (group->kind == kRankKindByCount)
        std::snprintf(text, sizeof text, UNSCRAMBLED(gbk::kRankCountFormat), value);
    else
        FormatDuration(text, value);
    DrawText(cell.x + kValueColumnX, cell.y, kValueColumnWidth, kRowHeight, text, kCentred);
}

// Prints the names as they were sent, without the display conversion that EnemyLine applies.
void CFamilyLampUILogic::DrawEnemyRow(const CellDraw& cell)
{
    const int row = cell.index;
    if (row < 0 || row >= std::min<int>(m_enemyLog.count, kMaxEnemyLogEntries))
        return;
    const EnemyLogEntry& entry = m_enemyLog.entries[row];
    char text[kRowTextSize];
    std::snprintf(text, sizeof text, UNSCRAMBLED(gbk::kEnemyFamilyFormat), entry.attackerFamilyName);
    DrawText(cell.x + kEnemyFamilyX, cell.y, kEnemyFamilyWidth, kRowHeight, text, kLeftAligned);
    std::snprintf(text, sizeof text, "%s", entry.attackerName);
    DrawText(cell.x + kEnemyNameX, cell.y, kEnemyNameWidth, kRowHeight, text, kLeftAligned);
}

// Draws at the widget's own position. The family is tested before the place because m_ownPlace
// dates from the last selection, while the family is asked for now. A family outside the list gets
// a text that carries kMaxRankEntries as the limit.
int CFamilyLampUILogic::DrawOwnPlace(const WidgetDraw& widget, void* target)
{
    if (widget.widgetId != kOwnPlaceWidget || target == nullptr || m_display == nullptr)
        return 0;
    int x = 0;
    int y = 0;
    static_cast<IUIWidget*>(target)->GetPosition(&x, &y);
    char text[kRowTextSize];
    if (LocalFamilyId() == 0)
        std::snprintf(text, sizeof text, "%s", UNSCRAMBLED(gbk::kNoFamilyPlace));
    else if (m_ownPlace >= 1 && m_ownPlace <= kMaxRankEntries)
        std::snprintf(text, sizeof text, UNSCRAMBLED(gbk::kOwnPlaceFormat), m_ownPlace);
    else
        std::snprintf(text, sizeof text, UNSCRAMBLED(gbk::kOwnPlaceUnlistedFormat), kMaxRankEntries);
    DrawText(x, y, kOwnPlaceWidth, kRowHeight, text, kCentred);
    return 1;
}

// Does not check m_display; DrawCell and DrawOwnPlace do so before any drawing starts, and a new
// caller must as well.
void CFamilyLampUILogic::DrawText(int x, int y, int width, int height, const char* text, int align)
{
    m_display->DrawText(x, y, width, height, text, kFontSize, 0, kTextColour, align);
}
