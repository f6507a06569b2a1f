#include "ui/finance/FamilyFinanceUILogic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include <lua.hpp>

#include "FormatTextSafe.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "frame/Entries.h"
#include "frame/OpenQuestions.h"
#include "frame/ScriptArguments.h"
#include "frame/ScriptTable.h"
#include "host/Actors.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"
#include "texts/GbkTexts.h"
#include "ui/MemberPlaceQuestions.h"
#include "ui/WindowPeers.h"

namespace {

using kinhall::ScriptInteger;

// The text id of the exchange dialog, which is also the key of its open question and comes back as
// the first parameter of the message box event.
constexpr int kJadeExchangeQuestion = 22247;
constexpr intptr_t kOkButton = 1;
constexpr int kQuestionReserved = 0;

using kinhall::kMemberPlaceQuestions;
using kinhall::MemberPlaceQuestion;

// The stage a dialog callback opens with: first shown, or refreshed after a change.
constexpr int kDialogOpened = 1;
constexpr int kDialogRefreshed = 2;

constexpr uint32_t kHundredMillion = 100000000;
constexpr uint32_t kTenThousand = 10000;

// The validity field every treasury table starts with; a table that has it holds data.
constexpr int kTableValid = 1;

// Returns a pointer into the constant table, or null when the text id belongs to no member place
// question.
const MemberPlaceQuestion* FindMemberPlaceQuestion(int textId)
{
    for (const MemberPlaceQuestion& question : kMemberPlaceQuestions) {
        if (question.textId == textId)
            return &question;
    }
    return nullptr;
}

// A money text: the amount grouped by 10^8 and 10^4 for display, always terminated inside.
constexpr int kMoneyTextSize = 30;
using MoneyText = char[kMoneyTextSize];

// Formats the amount into `text` and returns it.
const char* FormatMoneyAmount(uint32_t amount, MoneyText& text)
{
    constexpr bool kCutWhenLonger = true;
    // 1234567890 splits into 12, 3456 and 7890. The divisions are done unsigned, and each group is
    // small enough for the int that the format takes: the largest amount gives 42, 9496 and 7295.
    const int hundredMillions = static_cast<int>(amount / kHundredMillion);
    const int tenThousands = static_cast<int>(amount / kTenThousand % kTenThousand);
    const int rest = static_cast<int>(amount % kTenThousand);
    std::memset(text, 0, sizeof text);
    if (amount >= kHundredMillion) {
        kinhall::FormatTextSafe(text, kMoneyTextSize, kCutWhenLonger, UNSCRAMBLED(gbk::kMoneyThreeGroupsFormat),
                                hundredMillions, tenThousands, rest);
    } else if (amount > kTenThousand) {
        // The amount is below 10^8 here, so the first group has at most four digits: 56789 gives 5
        // and 6789.
        kinhall::FormatTextSafe(text, kMoneyTextSize, kCutWhenLonger, UNSCRAMBLED(gbk::kMoneyTwoGroupsFormat),
                                static_cast<int>(amount / kTenThousand), rest);
    } else {
        kinhall::FormatTextSafe(text, kMoneyTextSize, kCutWhenLonger, UNSCRAMBLED("%d"), static_cast<int>(amount));
    }
    return text;
}

// One buffer serves all money fields and each formatting overwrites it, so a text must be handed
// to the table helper before the next amount is formatted.
MoneyText g_moneyText;

void SetValidField(kinhall::ScriptTable& table) { table.Int(UNSCRAMBLED("nFinanceValid"), kTableValid); }

void SetMoneyField(kinhall::ScriptTable& table, const char* key, uint32_t amount)
{
    table.Text(key, FormatMoneyAmount(amount, g_moneyText));
}

}  // namespace

CFamilyFinanceUILogic::~CFamilyFinanceUILogic()
{
    // The open questions belong to the library and not to this object, so they are withdrawn here;
    // an answer that comes later then finds no question of this module.
    kinhall::OpenQuestions& questions = kinhall::OpenQuestions::OfLibrary();
    questions.Withdraw(kJadeExchangeQuestion);
    for (const MemberPlaceQuestion& question : kMemberPlaceQuestions)
        questions.Withdraw(question.textId);
}

// Runs before any query or request can work: it fills the partner pointers and then offers the
// script functions. Each partner can still be null afterwards, which is why the methods test the
// ones they use.
int CFamilyFinanceUILogic::OnModulesReady(SystemEvent*)
{
    // In the order the host's modules are asked for; none is reported missing.
    const kinhall::PartnerLookUp partners[] = {
        {UNSCRAMBLED(module_names::kGameUI), &m_gameUI},
        {UNSCRAMBLED(module_names::kActorMgr), &m_actorMgr},
        {UNSCRAMBLED(module_names::kRemind), &m_tipHost},
        {UNSCRAMBLED(module_names::kLuaTableHelper), &m_tableHelper},
        {UNSCRAMBLED(module_names::kFamilyMainUILogic), &m_mainLogic},
        {UNSCRAMBLED(module_names::kProtocolHandler), &m_protocol},
        JoinPublishers(),
    };
    if (!TakePartners(partners, kinhall::OwnSystemCheck::NotAsked))
        return 0;
    // Registration goes through the game UI, so without it the script functions are not offered at
    // all.
    if (m_gameUI != nullptr)
        RegisterScriptFunctions();
    return 0;
}

void CFamilyFinanceUILogic::RegisterScriptFunctions()
{
    using enum kinhall::WithoutLogic;
    // All scrambled: the treasury's names are texts the library would rather not show in its binary.
    const kinhall::ScriptRow scripts[] = {
        Query<&Self::GetWageSettingInfo, EmptyTable>(UNSCRAMBLED("lua_Finance_GetWageSettingInfo")),
        Query<&Self::GetJadeExchangeInfo, EmptyTable>(UNSCRAMBLED("lua_Finance_GetJadeExchangeInfo")),
        Query<&Self::GetWageInfo, EmptyTable>(UNSCRAMBLED("lua_Finance_GetWageInfo")),
        Change<&Self::RequestWageSetting>(UNSCRAMBLED("lua_Finance_ReqWageSetting")),
        Change<&Self::RequestClaimableWage>(UNSCRAMBLED("lua_Finance_ReqClaimableWage")),
        Change<&Self::ConfirmJadeExchange>(UNSCRAMBLED("lua_Finance_ConfirmJadeExchange")),
        Change<&Self::SetWage>(UNSCRAMBLED("lua_Finance_SetWage")),
    };
    RegisterScripts(m_gameUI, scripts);
}

// Takes the text id, the button and the amount from the event's three parameters. It returns 1
// only for the jade exchange; a member place question is answered here too, but the result stays
// 0, as for an unknown text id.
int CFamilyFinanceUILogic::OnMessageBoxResult(SystemEvent* event)
{
    const int textId = static_cast<int>(event->param1);
    if (textId == kJadeExchangeQuestion) {
        AnswerJadeExchange(event->param2, event->param3);
        return 1;
    }
    if (const MemberPlaceQuestion* question = FindMemberPlaceQuestion(textId))
        AnswerMemberPlaces(textId, event->param2, question->places);
    return 0;
}

// Only the OK to the exchange this module asked, for the amount it asked, spends jade.
void CFamilyFinanceUILogic::AnswerJadeExchange(intptr_t button, intptr_t amount)
{
    // Closed before the button is looked at, so a cancel ends the question as well as an OK does.
    const std::optional<intptr_t> asked = kinhall::OpenQuestions::OfLibrary().Close(kJadeExchangeQuestion);
    // If 500 was asked, only an OK that brings back 500 goes on; 600 is dropped. The test for a
    // positive amount also keeps a negative number from turning into a huge unsigned one in the
    // cast below.
    if (!asked || button != kOkButton || amount <= 0 || amount != *asked || m_protocol == nullptr)
        return;
    m_protocol->ExchangeJade(static_cast<uint32_t>(amount));
}

// The number of places comes from the constant question table and not from the event, so the
// answer only decides whether the request is sent.
void CFamilyFinanceUILogic::AnswerMemberPlaces(int textId, intptr_t button, uint16_t places)
{
    const bool asked = kinhall::OpenQuestions::OfLibrary().Close(textId).has_value();
    if (!asked || button != kOkButton || m_protocol == nullptr)
        return;
    m_protocol->AddMemberUpperLimit(places);
}

void CFamilyFinanceUILogic::OnFamilyFinanceMessage(const FinanceMessage* message)
{
    if (message == nullptr || m_gameUI == nullptr)
        return;
    switch (message->type) {
    case FinanceMessageType::kWageSetting:
        m_wage.wageSetting = message->wageSetting.wageSetting;
        return OpenDialog(ui_callback::kOpenFamilyWageSettingDlg, kDialogRefreshed);
    case FinanceMessageType::kWageInfo: return TakeWageInfo(message->wageInfo);
    case FinanceMessageType::kClaimableWage:
        m_claimableWage = message->claimableWage.claimableWage.get();
        return OpenDialog(ui_callback::kOpenFamilyGetWageDlg, kDialogOpened);
    case FinanceMessageType::kJadeExchange: return TakeJadeAmounts(message->jadeExchange);
    }
}

// The reply does not say which dialog wanted it, so the mode left by the latest request decides.
// The data is stored in every case, even when no dialog is opened.
void CFamilyFinanceUILogic::TakeWageInfo(const WageInfoMessage& message)
{
    m_wage = message.wage;
    switch (m_dialogMode) {
    case DialogMode::WageSetting: return OpenDialog(ui_callback::kOpenFamilyWageSettingDlg, kDialogOpened);
    case DialogMode::JadeExchange: return OpenDialog(ui_callback::kOpenFamilyJadeExchangeDlg, kDialogOpened);
    case DialogMode::GetWage: return;
    }
}

// The wage setting and the wage amount stay as the last wage info gave them.
void CFamilyFinanceUILogic::TakeJadeAmounts(const JadeExchangeMessage& message)
{
    m_wage.firstJadeAmount = message.firstJadeAmount;
    m_wage.secondJadeAmount = message.secondJadeAmount;
    OpenDialog(ui_callback::kOpenFamilyJadeExchangeDlg, kDialogRefreshed);
}

// Expects a game UI that the caller has checked. The stage reaches the script as formatted text,
// "1" or "2".
void CFamilyFinanceUILogic::OpenDialog(int callbackId, int stage)
{
    m_gameUI->FireUIEvent(callbackId, UNSCRAMBLED("%d"), stage);
}

int CFamilyFinanceUILogic::GetWageSettingInfo(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    SetValidField(table);
    SetMoneyField(table, UNSCRAMBLED("strWage"), m_wage.wageAmount.get());
    table.Int(UNSCRAMBLED("nWageSetting"), m_wage.wageSetting);
    return table.Pushed();
}

int CFamilyFinanceUILogic::GetJadeExchangeInfo(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    SetValidField(table);
    SetMoneyField(table, UNSCRAMBLED("strFirstJade"), m_wage.firstJadeAmount.get());
    SetMoneyField(table, UNSCRAMBLED("strSecondJade"), m_wage.secondJadeAmount.get());
    return table.Pushed();
}

int CFamilyFinanceUILogic::GetWageInfo(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    SetValidField(table);
    SetMoneyField(table, UNSCRAMBLED("strWage"), m_claimableWage);
    if (IFamily* family = kinhall::peers::FamilyOf(m_mainLogic))
        table.Int(UNSCRAMBLED("nFamilyLevel"), family->GetFamilyLevel());
    return table.Pushed();
}

// Any mode is taken: one that names no dialog lets the wage info arrive without opening one.
int CFamilyFinanceUILogic::RequestWageSetting(lua_State* state)
{
    m_dialogMode = static_cast<DialogMode>(ScriptInteger(state, 1));
    if (m_protocol != nullptr)
        m_protocol->RequestWageInfo();
    return 0;
}

int CFamilyFinanceUILogic::RequestClaimableWage(lua_State*)
{
    m_dialogMode = DialogMode::GetWage;
    if (m_protocol != nullptr)
        m_protocol->RequestClaimableWage();
    return 0;
}

int CFamilyFinanceUILogic::ConfirmJadeExchange(lua_State* state)
{
    const int amount = ScriptInteger(state, 1);
    if (m_tipHost == nullptr || amount <= 0)
        return 0;
    kinhall::OpenQuestions::OfLibrary().Ask(kJadeExchangeQuestion, amount);
    m_tipHost->ShowConfirm(kQuestionReserved, kJadeExchangeQuestion, amount, kQuestionReserved, UNSCRAMBLED("%d,%d"),
                           amount, amount);
    return 0;
}

// The wage setting travels as one byte: the low byte of the number.
int CFamilyFinanceUILogic::SetWage(lua_State* state)
{
    if (m_protocol != nullptr)
        m_protocol->SetWageSetting(static_cast<uint8_t>(ScriptInteger(state, 1)));
    return 0;
}
