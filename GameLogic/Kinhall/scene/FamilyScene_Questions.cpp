// The question rounds of the territory activity: whose turn it is, the answer, the result
// countdown image and the effect on a player who answered right.
#include "scene/FamilyScene.h"

#include <cstring>

#include <lua.hpp>

#include "ByteStream.h"
#include "CharStr.h"
#include "frame/MissingPartner.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "host/Actors.h"
#include "host/Display.h"
#include "host/GameUI.h"
#include "HostImage.h"
#include "platform/Platform.h"
#include "protocol/FamilyProtocolHandler.h"
#include "frame/ScriptArguments.h"
#include "texts/GbkTexts.h"

namespace {

constexpr char kSourceFile[] = "FamilyScene";
constexpr int kUnhandledKindLine = 526;

enum RoundState : uint8_t { kNoRound = 0, kQuestionAsked = 1, kAnsweredRight = 2, kAnsweredWrong = 3 };
constexpr uint8_t kHandledQuestionKind = 3;

enum MyTurnState : int32_t { kNotMyTurn = 0, kMyTurn = 1, kMyTurnDone = 2, kMyTurnPassed = 3 };
enum Answerer : int32_t { kNobody = 0, kRequestPending = 1, kAnswererMe = 2, kAnswererOther = 3 };
constexpr int32_t kResultRight = 1;
constexpr int32_t kResultWrong = 0;
constexpr int kPassAnswer = 0;

constexpr uint32_t kAnswerTimeMs = 60000;
constexpr uint32_t kMsPerSecond = 1000;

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

void CFamilyScene::OnRoundResult(bool right)
{
    m_answerer = kNobody;
    m_result = right ? kResultRight : kResultWrong;
    if (TurnPlayerId() != MainPlayerId()) {
        m_myTurnState = kNotMyTurn;
        ShowOtherTurn();
        return;
    }
    if (m_myQuestionId != CurrentQuestion())
        return;
    const int32_t before = m_myTurnState;
    m_myTurnState = kMyTurnDone;
    if (before == kMyTurnPassed)
        return;
    m_countdownFrame = kNoCountdownFrame;
    ShowRoundResult(m_result);
    LoadCountdownImage(right ? UNSCRAMBLED("ui\\family\\quiz_right.tga") : UNSCRAMBLED("ui\\family\\quiz_wrong.tga"));
}

void CFamilyScene::PlayRightAnswerEffect(uint64_t playerId)
{
    if (m_actorMgr == nullptr || m_effects == nullptr || m_sceneObjects == nullptr)
        return;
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
    if (TurnPlayerId() != MainPlayerId()) {
        m_myTurnState = kNotMyTurn;
        ShowOtherTurn();
    }
}

void CFamilyScene::ShowMyTurn()
{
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
    m_countdownImage = nullptr;
}

void CFamilyScene::StepCountdown(int elapsedMs)
{
    if (m_countdownFrame < 0 || m_countdownImage == nullptr || m_countdownFrame >= m_countdownImage->GetFrameCount())
        return;
    m_frameTime -= elapsedMs;
    if (m_frameTime < 0) {
        m_frameTime = kFrameMs;
        ++m_countdownFrame;
    }
}

// A null widget, another widget or an image without frames draws nothing.
int CFamilyScene::DrawCountdown(void* hookData, void* target)
{
    CFamilyScene* self = Instance();
    auto* widget = static_cast<IUIWidget*>(target);
    if (self == nullptr || hookData == nullptr || widget == nullptr)
        return 0;
    WidgetDraw draw {};
    std::memcpy(&draw, hookData, sizeof draw);
    IImage* image = self->m_countdownImage;
    if (draw.widgetId != kCountdownWidget || image == nullptr || self->m_countdownFrame == kNoCountdownFrame)
        return 0;
    const int frames = image->GetFrameCount();
    if (frames <= 0)
        return 0;
    if (self->m_countdownFrame >= frames)
        self->m_countdownFrame = frames - 1;
    int x = 0;
    int y = 0;
    widget->GetPosition(&x, &y);
    image->DrawFrame(x, y, self->m_countdownFrame, 0, -1);
    return 0;
}

int CFamilyScene::AnswerTerritoryQuestionScript(lua_State* state)
{
    CFamilyScene* self = Instance();
    if (self == nullptr || self->m_protocol == nullptr || self->m_familyId == 0)
        return 0;
    const int32_t answer = kinhall::ScriptInteger(state, 1);
    if (answer == kPassAnswer && self->m_myTurnState == kMyTurn)
        self->m_myTurnState = kMyTurnPassed;
    self->m_protocol->AnswerQuestion(static_cast<uint32_t>(self->CurrentQuestion()), static_cast<uint32_t>(answer));
    return 0;
}

int CFamilyScene::RequestToAnswerScript(lua_State*)
{
    CFamilyScene* self = Instance();
    if (self != nullptr && self->m_protocol != nullptr)
        self->m_protocol->RequestToAnswer();
    return 0;
}

int CFamilyScene::GetTerritoryQuestionTextsScript(lua_State* state)
{
    CFamilyScene* self = Instance();
    if (self == nullptr || self->m_question.kind != kHandledQuestionKind || self->m_tableHelper == nullptr) {
        lua_pushnil(state);
        return 1;
    }
    ILuaTableHelper* table = self->m_tableHelper;
    const TerritoryQuestion& question = self->m_question;
    lua_createtable(state, 0, 0);
    table->SetIntField(state, UNSCRAMBLED("nCount"), question.questionCount, -1);
    table->SetIntField(state, UNSCRAMBLED("nCurrent"), question.questionNumber, -1);
    table->SetTextField(state, UNSCRAMBLED("szQuestion"), question.texts[0], -1);
    table->SetTextField(state, UNSCRAMBLED("szAnswer1"), question.texts[1], -1);
    table->SetTextField(state, UNSCRAMBLED("szAnswer2"), question.texts[2], -1);
    table->SetTextField(state, UNSCRAMBLED("szAnswer3"), question.texts[3], -1);
    return 1;
}

namespace {

int RoundPercent(const TerritoryQuestion& question)
{
    const int count = question.questionCount;
    const int current = question.questionNumber;
    if (question.roundState == kQuestionAsked)
        return count == 1 ? 0 : current * kPercent / (count - 1);
    return count == 0 ? 0 : current * kPercent / count;
}

}  // namespace

int CFamilyScene::GetTerritoryQuestionScript(lua_State* state)
{
    CFamilyScene* self = Instance();
    if (self == nullptr || self->m_question.roundState == kNoRound || self->m_tableHelper == nullptr) {
        lua_pushnil(state);
        return 1;
    }
    ILuaTableHelper* table = self->m_tableHelper;
    const TerritoryQuestion& question = self->m_question;
    const uint32_t left = self->m_deadline - kinhall::platform::TickCount();
    const int secondsLeft = left <= kAnswerTimeMs ? static_cast<int>(left / kMsPerSecond) : 0;
    lua_createtable(state, 0, 0);
    table->SetIntField(state, UNSCRAMBLED("nKind"),
                       question.roundState == kQuestionAsked ? kRoundKindAsking : kRoundKindResult, -1);
    table->SetIntField(state, UNSCRAMBLED("nTotal"), question.questionCount, -1);
    table->SetIntField(state, UNSCRAMBLED("nPercent"), RoundPercent(question), -1);
    table->SetTextField(state, UNSCRAMBLED("szName"), question.turnPlayerName, -1);
    table->SetTextField(state, "question",
                        question.kind == kHandledQuestionKind ? question.texts[0] : UNSCRAMBLED(gbk::kNoQuestionText),
                        -1);
    table->SetIntField(state, UNSCRAMBLED("nQuestions"), question.questionCount, -1);
    table->SetIntField(state, UNSCRAMBLED("nCount"), kAnswerSeconds, -1);
    table->SetIntField(state, UNSCRAMBLED("nAnswerer"), self->m_answerer, -1);
    table->SetIntField(state, UNSCRAMBLED("nResult"), self->m_result, -1);
    table->SetIntField(state, UNSCRAMBLED("nSecondsLeft"), secondsLeft, -1);
    return 1;
}
