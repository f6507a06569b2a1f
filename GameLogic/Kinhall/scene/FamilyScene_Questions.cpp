// The question rounds of the territory activity: whose turn it is, the answer, the result
// countdown image and the effect on a player who answered right.
#include "scene/FamilyScene.h"

#include <cstring>

#include <lua.hpp>

#include "ByteStream.h"
#include "CharStr.h"
#include "frame/MissingPartner.h"
#include "Scramble.h"
#include "TimeUnits.h"
#include "UICallbackNames.h"
#include "host/Actors.h"
#include "host/Display.h"
#include "host/GameUI.h"
#include "HostImage.h"
#include "platform/Platform.h"
#include "protocol/FamilyProtocolHandler.h"
#include "frame/ScriptArguments.h"
#include "frame/ScriptTable.h"
#include "texts/GbkTexts.h"

namespace {

// Names the source in the assertion logged for a question kind that is not handled.
constexpr char kSourceFile[] = "FamilyScene";
constexpr int kUnhandledKindLine = 526;

// Sent by the server in the round record. Only kQuestionAsked replaces the whole stored question.
enum RoundState : uint8_t { kNoRound = 0, kQuestionAsked = 1, kAnsweredRight = 2, kAnsweredWrong = 3 };
// A question of another kind is logged and not started, and scripts get no texts for it.
constexpr uint8_t kHandledQuestionKind = 3;

// Follows the main player through one question. kMyTurnPassed is set when the player passes, and
// it keeps the result from being shown to them.
enum MyTurnState : int32_t { kNotMyTurn = 0, kMyTurn = 1, kMyTurnDone = 2, kMyTurnPassed = 3 };
// Given to scripts as a plain number, so the values must stay in step with what they test.
enum Answerer : int32_t { kNobody = 0, kRequestPending = 1, kAnswererMe = 2, kAnswererOther = 3 };
constexpr int32_t kResultRight = 1;
constexpr int32_t kResultWrong = 0;
constexpr int kPassAnswer = 0;

constexpr uint32_t kAnswerTimeMs = 60000;

// Negative, so both StepCountdown and DrawCountdown skip it.
constexpr int32_t kNoCountdownFrame = -1;
constexpr int32_t kFrameMs = 100;
constexpr int32_t kCountdownWidget = 69;

constexpr int kRoundKindAsking = 1;
constexpr int kRoundKindResult = 2;
constexpr int kPercent = 100;
constexpr int kAnswerSeconds = 15;

// Where the right-answer effect hangs on the player's model.
constexpr int kEffectPoint = 3;
constexpr int kEffectLoops = 100;

}  // namespace

uint64_t CFamilyScene::TurnPlayerId() const { return m_question.turnPlayerId.get(); }

int32_t CFamilyScene::CurrentQuestion() const { return m_question.questionId.get(); }

// A record shorter than its layout reads as if zero-filled to it.
void CFamilyScene::OnQuestionRound(const uint8_t* record, size_t length)
{
    TerritoryQuestion round {};
    kinhall::ByteReader(record, length).CopyOut(0, &round, sizeof round);
    if (round.roundState == kQuestionAsked)
        m_question = round;
    else
        std::memcpy(&m_question, &round, kQuestionRoundHeadSize);
    // The texts are shown as text: each ends inside its field.
    for (char* text : m_question.texts)
        kinhall::TerminateInField(text, static_cast<int>(TerritoryQuestion::kTextSize));
    kinhall::TerminateInField(m_question.turnPlayerName, static_cast<int>(TerritoryQuestion::kNameSize));

    const bool mine = TurnPlayerId() == MainPlayerId();
    switch (m_question.roundState) {
    case kQuestionAsked:
        if (m_question.kind != kHandledQuestionKind) {
            kinhall::LogAssertion(Kernel(), kSourceFile, kUnhandledKindLine);
            return;
        }
        m_answerer = kNobody;
        m_deadline = kinhall::platform::TickCount() + kAnswerTimeMs;
        if (mine) {
            m_countdownFrame = kNoCountdownFrame;
            m_myTurnState = kMyTurn;
            ShowMyTurn();
            m_myQuestionId = CurrentQuestion();
        } else {
            m_myTurnState = kNotMyTurn;
            ShowOtherTurn();
        }
        break;
    case kAnsweredRight:
        OnRoundResult(true);
        PlayRightAnswerEffect(TurnPlayerId());
        break;
    case kAnsweredWrong: OnRoundResult(false); break;
    default: break;
    }
}

// Shows the result image only to the player who had this question and did not pass. For everyone
// else the progress callback is refreshed.
void CFamilyScene::OnRoundResult(bool right)
{
    m_answerer = kNobody;
    m_result = right ? kResultRight : kResultWrong;
    if (TurnPlayerId() != MainPlayerId()) {
        m_myTurnState = kNotMyTurn;
        ShowOtherTurn();
        return;
    }
    // The player was never given this question, for example after joining late, so turn state and
    // image stay as they are.
    if (m_myQuestionId != CurrentQuestion())
        return;
    // Saved before it is overwritten, because a passed turn is still closed but shows no result.
    const int32_t before = m_myTurnState;
    m_myTurnState = kMyTurnDone;
    if (before == kMyTurnPassed)
        return;
    // Stops the drawing of an earlier image. LoadCountdownImage sets frame 0 only once the new
    // image exists, so a failed load leaves nothing to draw.
    m_countdownFrame = kNoCountdownFrame;
    ShowRoundResult(m_result);
    LoadCountdownImage(right ? UNSCRAMBLED("ui\\family\\quiz_right.tga") : UNSCRAMBLED("ui\\family\\quiz_wrong.tga"));
}

void CFamilyScene::PlayRightAnswerEffect(uint64_t playerId)
{
    if (m_actorMgr == nullptr || m_effects == nullptr || m_sceneObjects == nullptr)
        return;
    // Null when the player is not among the actors here; the effect is then left out.
    IPlayer* player = m_actorMgr->FindPlayerById(static_cast<uint32_t>(playerId), static_cast<uint32_t>(playerId >> 32));
    IPlayerModel* model = player != nullptr ? player->GetModel() : nullptr;
    if (model == nullptr)
        return;
    void* effect = m_effects->CreateEffect(UNSCRAMBLED("effect\\family\\quiz_right"), 0, -1, 0.0f, 0, kEffectLoops);
    if (effect != nullptr)
        m_sceneObjects->AttachEffect(model->GetAttachmentPoint(kEffectPoint, 0, 1, 0), effect);
}

void CFamilyScene::OnTurnGiven(uint64_t playerId)
{
    m_question.turnPlayerId.set(playerId);
    IPlayer* player = m_actorMgr != nullptr
        ? m_actorMgr->FindPlayerById(static_cast<uint32_t>(playerId), static_cast<uint32_t>(playerId >> 32))
        : nullptr;
    const char* name = player != nullptr ? player->GetName() : nullptr;
    kinhall::CopyTruncated(m_question.turnPlayerName, TerritoryQuestion::kNameSize - 1,
                           name != nullptr ? name : UNSCRAMBLED(gbk::kUnknownTurnPlayer), false);
    if (playerId == MainPlayerId()) {
        m_myQuestionId = CurrentQuestion();
        m_answerer = kAnswererMe;
        m_countdownFrame = kNoCountdownFrame;
        m_myTurnState = kMyTurn;
        ShowMyTurn();
    } else {
        m_answerer = kAnswererOther;
        m_myTurnState = kNotMyTurn;
        ShowOtherTurn();
    }
}

void CFamilyScene::OnTurnRequested()
{
    m_answerer = kRequestPending;
    // If the main player holds the turn, only m_answerer changes and the own-turn display stays.
    if (TurnPlayerId() != MainPlayerId()) {
        m_myTurnState = kNotMyTurn;
        ShowOtherTurn();
    }
}

void CFamilyScene::ShowMyTurn()
{
    // Both callbacks get 0 before one gets 1, so the two displays are not both left on and a
    // repeated turn starts afresh.
    FireCallback(ui_callback::kFamilyQuizProgress, 0);
    FireCallback(ui_callback::kFamilyQuizForMe, 0);
    FireCallback(ui_callback::kFamilyQuizForMe, 1);
}

void CFamilyScene::ShowOtherTurn()
{
    FireCallback(ui_callback::kFamilyQuizProgress, 0);
    FireCallback(ui_callback::kFamilyQuizForMe, 0);
    FireCallback(ui_callback::kFamilyQuizProgress, 1);
}

void CFamilyScene::ShowRoundResult(int result) { FireCallback(ui_callback::kFamilyQuizShowResult, result); }

// Without a display the current image is kept. Otherwise the old one is released first, even if
// the new one then fails to load.
void CFamilyScene::LoadCountdownImage(const char* path)
{
    if (m_display == nullptr)
        return;
    ReleaseCountdownImage();
    m_countdownImage = kinhall::CreateHostImage(m_display, path);
    if (m_countdownImage != nullptr) {
        m_countdownFrame = 0;
        m_frameTime = kFrameMs;
    }
}

void CFamilyScene::ReleaseCountdownImage()
{
    if (m_countdownImage != nullptr)
        m_countdownImage->Release();
    // Cleared so that a second call, as from the destructor after OnShutdown, does nothing.
    m_countdownImage = nullptr;
}

void CFamilyScene::StepCountdown(int elapsedMs)
{
    // Stops once the frame number equals the frame count; DrawCountdown then holds the last frame.
    if (m_countdownFrame < 0 || m_countdownImage == nullptr || m_countdownFrame >= m_countdownImage->GetFrameCount())
        return;
    m_frameTime -= elapsedMs;
    // Moves on by one frame at most in each call and drops the surplus. With steps of 16 ms, 100
    // falls to 4 after six calls and to -12 after the seventh, so that frame lasts 112 ms.
    if (m_frameTime < 0) {
        m_frameTime = kFrameMs;
        ++m_countdownFrame;
    }
}

// A null widget, another widget or an image without frames draws nothing.
int CFamilyScene::DrawCountdown(const WidgetDraw& draw, void* target)
{
    auto* widget = static_cast<IUIWidget*>(target);
    IImage* image = m_countdownImage;
    if (widget == nullptr || draw.widgetId != kCountdownWidget || image == nullptr ||
        m_countdownFrame == kNoCountdownFrame)
        return 0;
    const int frames = image->GetFrameCount();
    if (frames <= 0)
        return 0;
    if (m_countdownFrame >= frames)
        m_countdownFrame = frames - 1;
    int x = 0;
    int y = 0;
    widget->GetPosition(&x, &y);
    image->DrawFrame(x, y, m_countdownFrame, 0, -1);
    return 0;
}

int CFamilyScene::AnswerTerritoryQuestion(lua_State* state)
{
    if (m_protocol == nullptr || m_familyId == 0)
        return 0;
    const int32_t answer = kinhall::ScriptInteger(state, 1);
    if (answer == kPassAnswer && m_myTurnState == kMyTurn)
        m_myTurnState = kMyTurnPassed;
    m_protocol->AnswerQuestion(static_cast<uint32_t>(CurrentQuestion()), static_cast<uint32_t>(answer));
    return 0;
}

int CFamilyScene::RequestToAnswer(lua_State*)
{
    if (m_protocol != nullptr)
        m_protocol->RequestToAnswer();
    return 0;
}

// Without the table helper the script gets nil, not an empty table.
int CFamilyScene::GetTerritoryQuestionTexts(lua_State* state)
{
    if (m_question.kind != kHandledQuestionKind || m_tableHelper == nullptr) {
        lua_pushnil(state);
        return 1;
    }
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int(UNSCRAMBLED("nCount"), m_question.questionCount);
    table.Int(UNSCRAMBLED("nCurrent"), m_question.questionNumber);
    table.Text(UNSCRAMBLED("szQuestion"), m_question.texts[0]);
    table.Text(UNSCRAMBLED("szAnswer1"), m_question.texts[1]);
    table.Text(UNSCRAMBLED("szAnswer2"), m_question.texts[2]);
    table.Text(UNSCRAMBLED("szAnswer3"), m_question.texts[3]);
    return table.Pushed();
}

namespace {

// The divisor depends on the state. For number 2 of 5, an asked question gives 2 * 100 / 4 = 50
// and a result gives 2 * 100 / 5 = 40. One question while asking, or none in a result, gives 0
// instead of dividing by zero.
int RoundPercent(const TerritoryQuestion& question)
{
    const int count = question.questionCount;
    const int current = question.questionNumber;
    if (question.roundState == kQuestionAsked)
        return count == 1 ? 0 : current * kPercent / (count - 1);
    return count == 0 ? 0 : current * kPercent / count;
}

}  // namespace

int CFamilyScene::GetTerritoryQuestion(lua_State* state)
{
    if (m_question.roundState == kNoRound || m_tableHelper == nullptr) {
        lua_pushnil(state);
        return 1;
    }
    const TerritoryQuestion& question = m_question;
    const uint32_t left = m_deadline - kinhall::platform::TickCount();
    const int secondsLeft = left <= kAnswerTimeMs ? static_cast<int>(left / kinhall::kMsPerSecond) : 0;
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int(UNSCRAMBLED("nKind"), question.roundState == kQuestionAsked ? kRoundKindAsking : kRoundKindResult);
    table.Int(UNSCRAMBLED("nTotal"), question.questionCount);
    table.Int(UNSCRAMBLED("nPercent"), RoundPercent(question));
    table.Text(UNSCRAMBLED("szName"), question.turnPlayerName);
    table.Text("question",
               question.kind == kHandledQuestionKind ? question.texts[0] : UNSCRAMBLED(gbk::kNoQuestionText));
    table.Int(UNSCRAMBLED("nQuestions"), question.questionCount);
    table.Int(UNSCRAMBLED("nCount"), kAnswerSeconds);
    table.Int(UNSCRAMBLED("nAnswerer"), m_answerer);
    table.Int(UNSCRAMBLED("nResult"), m_result);
    table.Int(UNSCRAMBLED("nSecondsLeft"), secondsLeft);
    return table.Pushed();
}
