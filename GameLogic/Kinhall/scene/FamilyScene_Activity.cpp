// The territory activity: its start time and state from the server, the countdown to the
// start, the territory state, and entering the territory.
#include "scene/FamilyScene.h"

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <optional>

#include <lua.hpp>

#include "ByteStream.h"
#include "Scramble.h"
#include "TimeUnits.h"
#include "UICallbackNames.h"
#include "host/Actors.h"
#include "host/Chat.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "host/Time.h"
#include "model/Family.h"
#include "protocol/FamilyInfoRecords.h"
#include "protocol/FamilyOperation.h"
#include "protocol/FamilyProtocolHandler.h"
#include "protocol/FamilyReply.h"
#include "protocol/SceneMessages.h"
#include "frame/Entries.h"
#include "frame/ScriptArguments.h"
#include "frame/ServerTime.h"
#include "texts/GbkTexts.h"

namespace {

using kinhall::kHoursPerDay;
using kinhall::kMinutesPerHour;
constexpr int kMinutesPerDay = kMinutesPerHour * kHoursPerDay;
// Length of the activity, used to work out the end time given to scripts.
constexpr int kActivityMinutes = 18;
constexpr int kUnknownTime = -1;

// What a script reads of the activity's time: its start, its end and its state today.
struct EventTime {
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int eventState = kEventNone;
};

int PushEventTime(lua_State* state, const EventTime& time)
{
    const int values[] = {time.startHour, time.startMinute, time.endHour, time.endMinute, time.eventState};
    for (const int value : values)
        lua_pushnumber(state, value);
    return static_cast<int>(std::size(values));
}

// Minutes before the start at which a warning is posted, each with its bit.
struct WarningMark {
    int minutes;
    int32_t bit;
};
// Each mark needs a bit of its own in m_warningBits. A mark matches one exact minute, not a range.
constexpr WarningMark kWarningMarks[] = {{15, 1 << 0}, {10, 1 << 1}, {5, 1 << 2}};

constexpr size_t kWarningSize = 260;
constexpr int kWarningChannel = 46;
constexpr int kWarningKind = 16;

// Host texts of the tips.
constexpr int kTipCannotEnterNow = 22199;
constexpr int kTipNoFamilyToEnter = 22192;

// Player states, as the host numbers them.
constexpr int kStateBusy = 7;
constexpr int kStateInInstance = 38;
constexpr int kStateAway = 46;
// Only states from 1 to 55 are considered when a state name is looked up for scripts.
constexpr int kFirstNamedState = 1;
constexpr int kLastNamedState = 55;
constexpr int kStateNameCheck = 22;
constexpr int kStatePasses = 0;

// Maps of the open world; instance maps have larger ids.
constexpr int kFirstInstanceMap = 10000;

// Territory states: -1 hides both objects, 0 to 49 shows the first, 50 and more the second.
constexpr int16_t kBothObjectsHidden = -1;
constexpr int16_t kSecondObjectFrom = 50;
// These must equal the ids in FamilyScene.cpp, which are the keys of m_territoryObjects; with a
// different id, showing and hiding would find no entry and do nothing.
constexpr int kFirstTerritoryObject = 49400091;
constexpr int kSecondTerritoryObject = 49400092;

}  // namespace

// The schedule fields of a family-info record (FamilyInfoRecord or FamilyInfoUpdateRecord),
// each read as 0 when the reply does not hold it whole.
template <class InfoRecord>
void CFamilyScene::TakeSchedule(kinhall::ByteReader record)
{
    using FamilyId = decltype(InfoRecord::familyId);
    m_familyId = record.Read<FamilyId>(offsetof(InfoRecord, familyId)).get();
    m_eventState = record.I8(offsetof(InfoRecord, territoryState));
    m_startHour = record.U8(offsetof(InfoRecord, territoryStartHour));
    m_startMinute = record.U8(offsetof(InfoRecord, territoryStartMinute));
}

int CFamilyScene::OnFamilyMessage(SystemEvent* event)
{
    const std::optional<ReplyHeader> reply =
        ReadReplyHeader(reinterpret_cast<const void*>(event->param2), static_cast<size_t>(event->param3));
    if (!reply || !reply->subOperation || !reply->Succeeded())
        return 0;
    const uint8_t subOperation = *reply->subOperation;
    kinhall::ByteReader body(reply->body);
    kinhall::ByteReader payload(reply->payload);
    switch (reply->operation) {
    case FamilyOp::kFamilyInfoUpdate: TakeSchedule<FamilyInfoUpdateRecord>(body); break;
    case FamilyOp::kFamilyInfo: TakeSchedule<FamilyInfoRecord>(body); break;
    case FamilyOp::kFamilyNews:
    case FamilyOp::kEnterTerritory: OnActivityMessage(subOperation, reply->payload); break;
    case FamilyOp::kTerritoryQuestion:
        if (subOperation == static_cast<uint8_t>(TerritoryQuestionType::kTurnGiven))
            OnTurnGiven(payload.Read<TurnGivenMessage>(0).playerId.get());
        else if (subOperation == static_cast<uint8_t>(TerritoryQuestionType::kTurnRequested))
            OnTurnRequested();
        break;
    case FamilyOp::kTerritoryState: ApplyTerritoryState(body.Read<TerritoryStateMessage>(0).state.get()); break;
    default: break;
    }
    return 0;
}

void CFamilyScene::OnActivityMessage(uint8_t subOperation, std::span<const uint8_t> payload)
{
    kinhall::ByteReader reader(payload);
    switch (static_cast<TerritoryActivityType>(subOperation)) {
    case TerritoryActivityType::kStartTime:
        m_startHour = reader.U8(offsetof(ActivityStartTime, hour));
        m_startMinute = reader.U8(offsetof(ActivityStartTime, minute));
        break;
    case TerritoryActivityType::kEventState: SetEventState(reader.Read<ActivityEventState>(0).state); break;
    case TerritoryActivityType::kQuestionRound: OnQuestionRound(payload.data(), payload.size()); break;
    }
}

void CFamilyScene::SetEventState(int eventState)
{
    m_eventState = eventState;
    // Every state message clears the posted marks, so a newly scheduled activity can warn again.
    m_warningBits = 0;
    if (m_inTerritory != 0) {
        // Inside the territory the highlights follow the state, and any state but started also
        // sends 0 to both quiz callbacks. The entry callback below is for players elsewhere.
        ShowHighlights(eventState == kEventStarted);
        if (eventState != kEventStarted) {
            FireCallback(ui_callback::kFamilyQuizProgress, 0);
            FireCallback(ui_callback::kFamilyQuizForMe, 0);
        }
        return;
    }
    // Outside the territory the start is announced only on open-world maps: map 9999 passes, map
    // 10000 does not. A player in the instance state is left out as well.
    if (eventState == kEventStarted && m_mapId < kFirstInstanceMap && !MainPlayerHasState(kStateInInstance))
        FireCallback(ui_callback::kEnterFamilyScene, 1);
}

// The family module is told of every value, even outside a territory. For the objects, 49 shows
// the first, 50 the second and -1 neither, while values below -1 leave them as they are.
void CFamilyScene::ApplyTerritoryState(int16_t state)
{
    if (m_family != nullptr)
        m_family->SetTerritoryState(state);
    if (state == kBothObjectsHidden) {
        HideTerritoryObject(kFirstTerritoryObject);
        HideTerritoryObject(kSecondTerritoryObject);
    } else if (state >= kSecondObjectFrom) {
        ShowTerritoryObject(kSecondTerritoryObject);
        HideTerritoryObject(kFirstTerritoryObject);
    } else if (state >= 0) {
        ShowTerritoryObject(kFirstTerritoryObject);
        HideTerritoryObject(kSecondTerritoryObject);
    }
}

void CFamilyScene::Update(int elapsedMs)
{
    kinhall::Entries::Change(this, [this, elapsedMs] {
        CountDownToStart();
        StepCountdown(elapsedMs);
    });
}

void CFamilyScene::CountDownToStart()
{
    if (m_eventState != kEventScheduled || m_startHour == kUnknownTime || m_startMinute == kUnknownTime)
        return;
    const kinhall::LocalCalendar* local = m_calendar.Of(kinhall::ReadServerTime(m_sync).seconds);
    if (local == nullptr)
        return;
    const int weekday = local->weekday;
    int start = m_startHour * kMinutesPerHour + m_startMinute;
    const int now = local->time.hour * kMinutesPerHour + local->time.minute;
    if (start < now) {
        // Past today's start: the next start is tomorrow's, unless tomorrow is the weekend.
        if (weekday == kinhall::kSaturday) {
            m_warningBits = 0;
            return;
        }
        if (weekday <= kinhall::kThursday)
            start += kMinutesPerDay;
    } else if (!kinhall::IsWorkingDay(weekday)) {
        m_warningBits = 0;
        return;
    }
    for (const WarningMark& mark : kWarningMarks) {
        if ((m_warningBits & mark.bit) == 0 && start - now == mark.minutes) {
            m_warningBits |= mark.bit;
            PostWarning(mark.minutes);
        }
    }
    if (start == now) {
        m_eventState = kEventStarted;
        m_warningBits = 0;
    }
}

void CFamilyScene::PostWarning(int minutes)
{
    if (m_chat == nullptr)
        return;
    char text[kWarningSize] = {};
    // A text longer than the buffer is cut and still terminated. An error or an empty text posts
    // nothing.
    const int written = std::snprintf(text, sizeof text, UNSCRAMBLED(gbk::kTerritoryWarningFormat), minutes);
    if (written <= 0)
        return;
    m_chat->AddChannelLine(kWarningChannel, kWarningKind, text, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// The host's way in. A busy player or a missing family gets a tip, while the script version stays
// silent about a missing family.
int CFamilyScene::OnEnterTerritoryRequest(SystemEvent* event)
{
    if (MainPlayerHasState(kStateBusy)) {
        ShowTip(kTipCannotEnterNow);
        return 0;
    }
    uint64_t familyId = m_familyId;
    // Param1 may point to the eight bytes of a family id, which then replaces the player's own
    // family. A null pointer keeps m_familyId.
    if (const auto* given = reinterpret_cast<const uint8_t*>(event->param1))
        familyId = kinhall::ByteReader(given, sizeof(uint64_t)).U64(0);
    if (familyId != 0 && m_protocol != nullptr) {
        // Low half first, then high: 0x0000000100000002 is sent as 2 and 1.
        m_protocol->EnterTerritory(static_cast<uint32_t>(familyId), static_cast<uint32_t>(familyId >> 32),
                                   static_cast<uint32_t>(event->param2));
        return 0;
    }
    ShowTip(kTipNoFamilyToEnter);
    return 0;
}

// The family id stays: only the schedule belongs to the family left.
int CFamilyScene::OnFamilyLeft(SystemEvent*)
{
    // With both fields unknown the countdown stops and scripts get 0 for all four time values. The
    // activity state is left as it was.
    m_startHour = kUnknownTime;
    m_startMinute = kUnknownTime;
    return 0;
}

// Dropped without the UI module, so callers need no check of their own.
void CFamilyScene::FireCallback(int callbackId, int value)
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(callbackId, UNSCRAMBLED("%d"), value);
}

void CFamilyScene::ShowTip(int textId)
{
    if (m_tips != nullptr)
        m_tips->ShowTip(textId, 0);
}

IPlayer* CFamilyScene::MainPlayer() const { return m_actorMgr != nullptr ? m_actorMgr->GetMainPlayer() : nullptr; }

IPlayerStates* CFamilyScene::MainPlayerStates() const
{
    IPlayer* player = MainPlayer();
    return player != nullptr ? player->GetStates() : nullptr;
}

// Also false when there is no main player, so a check that refuses on a state lets the call
// through in that case.
bool CFamilyScene::MainPlayerHasState(int stateId) const
{
    IPlayerStates* states = MainPlayerStates();
    return states != nullptr && states->HasState(stateId) != 0;
}

// 0 stands for no main player.
uint64_t CFamilyScene::MainPlayerId() const
{
    IPlayer* player = MainPlayer();
    return player != nullptr ? player->GetRoleId() : 0;
}

int CFamilyScene::EnterFamilyTerritory(lua_State*)
{
    if (MainPlayerHasState(kStateBusy)) {
        ShowTip(kTipCannotEnterNow);
        return 0;
    }
    if (m_protocol == nullptr || m_familyId == 0)
        return 0;
    if (MainPlayerHasState(kStateAway))
        MainPlayerStates()->ClearState(kStateAway);
    if (m_requestContext != nullptr)
        m_protocol->EnterTerritory(static_cast<uint32_t>(m_familyId), static_cast<uint32_t>(m_familyId >> 32),
                                   m_requestContext->GetValue());
    return 0;
}

int CFamilyScene::GetTerritoryEventTime(lua_State* state)
{
    EventTime time;
    if (m_startHour != kUnknownTime && m_startMinute != kUnknownTime) {
        time.startHour = m_startHour;
        time.startMinute = m_startMinute;
        const int end = m_startHour * kMinutesPerHour + m_startMinute + kActivityMinutes;
        time.endHour = end / kMinutesPerHour % kHoursPerDay;
        time.endMinute = end % kMinutesPerHour;
    }
    const kinhall::LocalCalendar* today = m_calendar.Of(kinhall::ReadServerTime(m_sync).seconds);
    if (today != nullptr && kinhall::IsWorkingDay(today->weekday))
        time.eventState = m_eventState;
    return PushEventTime(state, time);
}

int CFamilyScene::NoEventTime(lua_State* state) { return PushEventTime(state, {}); }

int CFamilyScene::SetFamilySettingPair(lua_State* state)
{
    if (m_protocol == nullptr || m_familyId == 0)
        return 0;
    m_protocol->SetFamilySettingPair(static_cast<uint8_t>(kinhall::ScriptInteger(state, 1)),
                                     static_cast<uint8_t>(kinhall::ScriptInteger(state, 2)));
    return 0;
}

int CFamilyScene::IsInFamilyTerritory(lua_State* state)
{
    lua_pushnumber(state, m_inTerritory);
    return 1;
}

int CFamilyScene::NotInTerritory(lua_State* state)
{
    lua_pushnumber(state, 0);
    return 1;
}

int CFamilyScene::GetPlayerStateName(lua_State* state)
{
    IPlayerStates* states = MainPlayerStates();
    const char* name = nullptr;
    if (states != nullptr && m_stateInfo != nullptr) {
        const int count = states->GetStateCount();
        for (int index = 0; index < count && name == nullptr; ++index) {
            const int stateId = states->GetStateAt(index);
            if (stateId < kFirstNamedState || stateId > kLastNamedState
                || m_stateInfo->CheckState(stateId, kStateNameCheck) != kStatePasses)
                continue;
            int shown = 0;
            const char* candidate = m_stateInfo->GetStateName(stateId, &shown);
            if (shown != 0)
                name = candidate;
        }
    }
    if (name != nullptr && name[0] != '\0')
        lua_pushstring(state, name);
    else
        lua_pushnil(state);
    return 1;
}
