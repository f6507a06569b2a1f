// The banquet time and state, the dish choice and the guessing game.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Scramble.h"
#include "TimeUnits.h"
#include "UICallbackNames.h"
#include "frame/ScriptArguments.h"
#include "frame/ScriptTable.h"
#include "frame/ServerTime.h"
#include "host/Actors.h"
#include "host/Display.h"
#include "host/GameUI.h"
#include "host/Time.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "model/FamilyOffices.h"
#include "platform/Platform.h"
#include "protocol/FamilyProtocolHandler.h"
#include "protocol/UpgradeMessages.h"
#include "texts/GbkTexts.h"
#include "ui/dine/DineScript.h"
#include "ui/dine/FamilyDineUILogic.h"
#include "ui/WindowPeers.h"

namespace {

using kinhall::ScriptInteger;

// Counted from the moment the round's message arrives, on this machine's tick counter.
constexpr uint32_t kGuessRoundMs = 30000;
constexpr uint32_t kHurriedRoundMs = 15000;
// Shown to the script as nValue until the result brings the server's own value.
constexpr int8_t kHurriedGuessValue = 100;
// Sent for the player when the countdown runs out without an answer.
constexpr uint8_t kTimedOutAnswer = 0;

// The banquet state that brings a new banquet time with it.
constexpr int8_t kStateWithTime = 2;
// The failed operation-19 reply of a time setting.
constexpr uint8_t kTimeSettingFailed = 1;

// The result tips of a closed round.
constexpr int kTipGuessLost = 22224;
constexpr int kTipGuessWon = 22223;
constexpr int kTipGuessDraw = 22225;

// The countdown shows whole seconds in two digits.
constexpr int32_t kLongestShownMs = 98999;
constexpr int kDigitBase = 10;
// The units digit stays at this distance from the widget's left edge, whether or not a tens digit
// is drawn.
constexpr int kUnitsOffsetX = 22;

constexpr int kWeekDayCount = 7;
constexpr int kDayChosen = 1;
constexpr int kOneDish = 1;

// Room for any 32-bit int as text: up to 11 characters with the sign, plus the closing zero.
constexpr size_t kNumberTextSize = 12;
constexpr size_t kRateTextSize = 32;
constexpr double kPercent = 100.0;

// Tick times compare by signed difference, so that the 32-bit wrap does not matter.
int32_t TicksUntil(uint32_t deadline, uint32_t now) { return static_cast<int32_t>(deadline - now); }

// Works across the wrap: for 0xFFFFFF00 and 0x00000100 the signed difference is -512, so the first
// is the earlier one, although it is the larger number. The two ticks must lie less than 2^31 ms
// apart.
uint32_t EarlierTick(uint32_t a, uint32_t b) { return TicksUntil(a, b) <= 0 ? a : b; }

// hits x 100 / count as the window shows it, or the fixed text for a count of 0.
const char* FormatRate(char (&text)[kRateTextSize], int hits, int count)
{
    // Keeps the division below from a zero count; the fixed text does not use the buffer.
    if (count == 0)
        return UNSCRAMBLED(gbk::kDineNoRate);
    // Multiplying by a double first avoids integer division. 1 of 3 gives "33" and 2 of 3 gives
    // "67".
    std::snprintf(text, sizeof text, UNSCRAMBLED("%.0f"), hits * kPercent / count);
    return text;
}

}  // namespace

// Replaces the time and the state together, whatever the state is, unlike the kState message,
// which brings a time only in state 2.
void CFamilyDineUILogic::OnFamilyInfo(FamilyInfoRecord record)
{
    m_dineTime = record.dineTime;
    m_dineState = static_cast<int8_t>(record.dineState);
    Fire(ui_callback::kUpdateFamilyDineTime);
}

void CFamilyDineUILogic::OnFamilyInfoUpdate(FamilyInfoUpdateRecord record)
{
    m_dineTime = record.dineTime;
    m_dineState = static_cast<int8_t>(record.dineState);
    Fire(ui_callback::kUpdateFamilyDineTime);
}

void CFamilyDineUILogic::OnFamilyDineMessage(const DineMessage* message)
{
    if (message != nullptr)
        TakeDineMessage(*message);
}

// The failure tip itself is the publisher's; a failed time setting shows the stored time.
void CFamilyDineUILogic::OnFamilyDineFailed(const DineMessage* message)
{
    // In a failed reply the type is compared as a plain number. SetDineTimeScript does not touch
    // m_dineTime when it sends, so the event makes the window read back the last confirmed time.
    if (message != nullptr && static_cast<uint8_t>(message->type) == kTimeSettingFailed)
        Fire(ui_callback::kUpdateFamilyDineTime);
}

void CFamilyDineUILogic::OnFamilyUpgradeMessage(const FamilyUpgradeMessage* message)
{
    if (message == nullptr || message->type != UpgradeMessageType::kMaterialSum)
        return;
    m_materialPoints = message->materialSum.materialPoints.get();
}

void CFamilyDineUILogic::TakeDineMessage(const DineMessage& message)
{
    // Each case stores its fields before firing, because the window reads them back through the
    // script functions. The type decides which part of the message may be read.
    switch (message.type) {
    case DineMessageType::kSetTime:
        m_dineTime = message.time.time;
        return Fire(ui_callback::kUpdateFamilyDineTime);
    case DineMessageType::kInfo:
        m_dineInfo = message.info.info;
        // The count of stuff awards comes with this type only; the two cases below replace the
        // dine info but keep the count.
        m_stuffAwardCount = message.info.stuffAwardCount;
        return Fire(ui_callback::kUpdateFamilyDineDlgUI);
    case DineMessageType::kChoice:
    case DineMessageType::kDishes:
        m_dineInfo = message.info.info;
        return Fire(ui_callback::kUpdateFamilyDineDlgUI);
    case DineMessageType::kState:
        m_dineState = message.state.state;
        // In the other states the message's time is not used and the stored one stays.
        if (m_dineState == kStateWithTime)
            m_dineTime = message.state.time;
        return Fire(ui_callback::kUpdateFamilyDineTime);
    case DineMessageType::kGuessRound: return OpenGuessRound(message.guessRound);
    case DineMessageType::kGuessAnswer:
        m_guessAnswer = message.guessAnswer.answer;
        m_guessState = GuessState::kAnswered;
        return Fire(ui_callback::kUpdateFamilyGuessUI);
    case DineMessageType::kGuessResult: return CloseGuessRound(message.guessResult);
    case DineMessageType::kGuessHurried: return HurryGuessRound();
    // Unknown types change nothing and fire nothing.
    default: return;
    }
}

void CFamilyDineUILogic::OpenGuessRound(const GuessRoundMessage& message)
{
    m_guessRound = message.round;
    // Unsigned addition may wrap past zero; TicksUntil still gives the right distance.
    m_guessDeadline = kinhall::platform::TickCount() + kGuessRoundMs;
    // Clears what the previous round left, so that the window does not show an old result while
    // the new round runs.
    m_guessResult = 0;
    m_guessAnswer = 0;
    m_guessValue = 0;
    m_guessState = GuessState::kRunning;
    Fire(ui_callback::kUpdateFamilyGuessUI);
    // Comes last, so the window opens on the state of the new round.
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kShowWindow, UNSCRAMBLED("'%s'"), UNSCRAMBLED("UI.gameui.dlgFamilyGuess"));
}

// The hurry only shortens the time: an earlier deadline stays.
void CFamilyDineUILogic::HurryGuessRound()
{
    m_guessValue = kHurriedGuessValue;
    // With 20 seconds left the deadline moves to 15 seconds from now; with 9 left it stays at 9.
    m_guessDeadline = EarlierTick(m_guessDeadline, kinhall::platform::TickCount() + kHurriedRoundMs);
    m_guessState = GuessState::kHurried;
    Fire(ui_callback::kUpdateFamilyGuessUI);
}

void CFamilyDineUILogic::CloseGuessRound(const GuessResultMessage& message)
{
    m_guessResult = message.result;
    m_guessAnswer = message.answer;
    m_guessValue = message.value;
    // Stops the countdown at the value of its last draw.
    m_guessState = GuessState::kClosed;
    // A result outside 0 to 2 is stored and shown to the script, but brings no tip.
    switch (m_guessResult) {
    case 0: ShowTip(kTipGuessLost); break;
    case 1: ShowTip(kTipGuessWon); break;
    case 2: ShowTip(kTipGuessDraw); break;
    default: break;
    }
    Fire(ui_callback::kUpdateFamilyGuessUI);
}

// Sends the answer with the key of the stored round, so the server can tell which round is meant.
// The state is not changed here: the server's kGuessAnswer message does that, or the countdown
// itself after a timeout.
void CFamilyDineUILogic::AnswerGuess(uint8_t answer)
{
    if (m_protocol != nullptr)
        m_protocol->AnswerGuess(m_guessRound.roundKey, answer);
}

int CFamilyDineUILogic::DrawGuessCountdown(const WidgetDraw& record, void* target)
{
    auto* widget = static_cast<IUIWidget*>(target);
    if (widget == nullptr || record.widgetId != dine_controls::kCountdown)
        return 0;
    int x = 0;
    int y = 0;
    widget->GetPosition(&x, &y);
    // A closed round keeps its last time left, so the display freezes.
    if (m_guessState != GuessState::kClosed)
        m_guessTimeLeft = TicksUntil(m_guessDeadline, kinhall::platform::TickCount());
    if (m_guessTimeLeft >= 1 && m_guessTimeLeft <= kLongestShownMs) {
        const int seconds = m_guessTimeLeft / kinhall::kMsPerSecond;
        const int tens = seconds / kDigitBase;
        if (tens > 0)
            DrawDigit(tens, x, y);
        DrawDigit(seconds % kDigitBase, x + kUnitsOffsetX, y);
        return 0;
    }
    DrawDigit(0, x + kUnitsOffsetX, y);
    // Only a round still waiting for its answer is answered on its own.
    const bool waiting = m_guessState == GuessState::kRunning || m_guessState == GuessState::kHurried;
    if (m_guessTimeLeft <= 0 && waiting) {
        AnswerGuess(kTimedOutAnswer);
        m_guessState = GuessState::kAnswered;
    }
    return 0;
}

// The digit must be 0 to 9. DrawGuessCountdown ensures this by its upper limit and by taking the
// remainder of 10.
void CFamilyDineUILogic::DrawDigit(int digit, int x, int y)
{
    if (IImage* image = m_digitImages[digit])
        image->Draw(x, y, 0);
}

void CFamilyDineUILogic::SelectDineDishes(int count, const uint32_t* dishes)
{
    if (m_protocol != nullptr)
        m_protocol->SelectDineDishes(count, dishes);
}

bool CFamilyDineUILogic::IsLocalPlayerLeading()
{
    IFamily* family = kinhall::peers::FamilyOf(m_mainLogic);
    IPlayer* player = m_actorMgr != nullptr ? m_actorMgr->GetMainPlayer() : nullptr;
    if (family == nullptr || player == nullptr)
        return false;
    const uint64_t id = player->GetRoleId();
    const IFamilyMember* member = family->FindMember(LowHalf(id), HighHalf(id));
    if (member == nullptr)
        return false;
    const int position = member->GetPosition();
    return position == kPositionLeader || position == kPositionSubLeader;
}

// The cell number itself is sent as the dish. For a player who is neither leader nor sub-leader
// nothing happens, not even a tip.
void CFamilyDineUILogic::ChooseDishFromCell(int cell)
{
    const uint32_t dish = static_cast<uint32_t>(cell);
    if (IsLocalPlayerLeading())
        SelectDineDishes(kOneDish, &dish);
}

int CFamilyDineUILogic::GetDineTimeTable(lua_State* state)
{
    static char hourText[kNumberTextSize];
    static char minuteText[kNumberTextSize];
    std::snprintf(hourText, sizeof hourText, UNSCRAMBLED("%02d"), m_dineTime.hour);
    std::snprintf(minuteText, sizeof minuteText, UNSCRAMBLED("%02d"), m_dineTime.minute);
    kinhall::platform::LocalDateTime local {};
    const bool weekend = kinhall::platform::ToLocalDateTime(kinhall::ReadServerTime(m_serverTime).seconds, local) &&
        kinhall::IsWeekend(kinhall::WeekdayOf(local.year, local.month, local.day));
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Text(UNSCRAMBLED("szHour"), hourText);
    table.Text(UNSCRAMBLED("szMinute"), minuteText);
    table.Int(UNSCRAMBLED("nDinnerDay"), weekend ? m_dineState : 0);
    return table.Pushed();
}

int CFamilyDineUILogic::GetGuessResult(lua_State* state)
{
    static char myFirstRate[kRateTextSize];
    static char mySecondRate[kRateTextSize];
    static char otherFirstRate[kRateTextSize];
    static char otherSecondRate[kRateTextSize];
    const char* myName = UNSCRAMBLED(gbk::kDineNobody);
    const char* otherName = UNSCRAMBLED(gbk::kDineNobody);
    if (m_actorMgr != nullptr) {
        if (IPlayer* me = m_actorMgr->GetMainPlayer())
            myName = me->GetName();
        const uint64_t otherId = m_guessRound.otherPlayerId.get();
        IPlayer* other = otherId != 0 ? m_actorMgr->FindPlayerById(LowHalf(otherId), HighHalf(otherId)) : nullptr;
        if (other != nullptr)
            otherName = other->GetName();
    }
    const GuessScore& mine = m_guessRound.mine;
    const GuessScore& theirs = m_guessRound.other;
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Text(UNSCRAMBLED("szMyName"), myName);
    table.Text(UNSCRAMBLED("szMySecondRate"), FormatRate(mySecondRate, mine.secondHits, mine.secondCount));
    table.Text(UNSCRAMBLED("szMyFirstRate"), FormatRate(myFirstRate, mine.firstHits.get(), mine.firstCount.get()));
    table.Text(UNSCRAMBLED("szOtherName"), otherName);
    table.Text(UNSCRAMBLED("szOtherSecondRate"), FormatRate(otherSecondRate, theirs.secondHits, theirs.secondCount));
    table.Text(UNSCRAMBLED("szOtherFirstRate"),
               FormatRate(otherFirstRate, theirs.firstHits.get(), theirs.firstCount.get()));
    return table.Pushed();
}

int CFamilyDineUILogic::GetGuessCounts(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int(UNSCRAMBLED("nResult"), m_guessResult);
    table.Int(UNSCRAMBLED("nGuessAnswer"), m_guessAnswer);
    table.Int(UNSCRAMBLED("nValue"), m_guessValue);
    table.Int(UNSCRAMBLED("nState"), static_cast<int8_t>(m_guessState));
    return table.Pushed();
}

int CFamilyDineUILogic::RequestDineInfo(lua_State*)
{
    if (m_protocol != nullptr)
        m_protocol->RequestDineInfo();
    return 0;
}

// Each value goes as its low byte, unchecked: the server judges the time.
int CFamilyDineUILogic::SetDineTime(lua_State* state)
{
    if (m_protocol == nullptr)
        return 0;
    const FamilyDineTime time {0, static_cast<uint8_t>(ScriptInteger(state, 1)),
                               static_cast<uint8_t>(ScriptInteger(state, 2))};
    m_protocol->SetDineTime(time);
    return 0;
}

int CFamilyDineUILogic::SendDineChoice(lua_State* state)
{
    if (m_protocol != nullptr)
        m_protocol->SendDineChoice(static_cast<uint32_t>(ScriptInteger(state, 1)));
    return 0;
}

// One value is sent as it is; seven are the weekdays, each chosen when it is 1.
int CFamilyDineUILogic::SetDineDays(lua_State* state)
{
    uint32_t list[kWeekDayCount] = {};
    int count = 0;
    const int given = lua_gettop(state);
    if (given == 1) {
        list[count++] = static_cast<uint32_t>(ScriptInteger(state, 1));
    } else if (given == kWeekDayCount) {
        for (int day = 0; day < kWeekDayCount; ++day)
            if (ScriptInteger(state, day + 1) == kDayChosen)
                list[count++] = static_cast<uint32_t>(day);
    } else {
        return 0;
    }
    SelectDineDishes(count, list);
    return 0;
}

// Sent whatever the round's state: the server judges a late answer.
int CFamilyDineUILogic::SendGuessAnswer(lua_State* state)
{
    AnswerGuess(static_cast<uint8_t>(ScriptInteger(state, 1)));
    return 0;
}
