#include "ui/list/FamilyListUILogic.h"

#include <algorithm>
#include <cstring>

#include <lua.hpp>

#include "FieldText.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "frame/ScriptTable.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"
#include "ui/list/FamilyListTexts.h"
#include "ui/WindowPeers.h"

namespace {

using kinhall::ListedFamily;

constexpr int kFamilyDetailPart = 4;

constexpr int kTipAlreadyInFamily = 22163;
constexpr int kTipCannotApplyWithText = 22164;
constexpr int kTipApplicationRefused = 22133;

// The server lost track of the player's applications: the list is asked for again.
constexpr int kResultApplicationsFull = 22032;
constexpr int kResultApplicationsStale = 22033;

using kinhall::kJoinDirect;
using kinhall::kJoinQuick;
using kinhall::kJoinWithText;

}  // namespace

const ListedFamily* CFamilyListUILogic::SelectedRow() const
{
    if (!IsShownRow(m_selection.controlId, m_selection.rowIndex))
        return nullptr;
    return &ShownFamily(m_selection.rowIndex);
}

uint64_t CFamilyListUILogic::SelectedFamilyId() const
{
    const ListedFamily* row = SelectedRow();
    return row != nullptr ? row->familyId.get() : 0;
}

// The family data module belongs to the main logic; it is asked for each time.
bool CFamilyListUILogic::IsInFamily() const
{
    IFamily* family = kinhall::peers::FamilyOf(m_mainLogic);
    return family != nullptr && family->HasFamily() != 0;
}

bool CFamilyListUILogic::HasApplied(uint64_t id) const
{
    return std::find(m_appliedFamilies.begin(), m_appliedFamilies.end(), id) != m_appliedFamilies.end();
}

// Removes the first match and does nothing for an unknown id.
void CFamilyListUILogic::ForgetApplication(uint64_t id)
{
    const auto found = std::find(m_appliedFamilies.begin(), m_appliedFamilies.end(), id);
    if (found != m_appliedFamilies.end())
        m_appliedFamilies.erase(found);
}

void CFamilyListUILogic::ShowTip(int textId)
{
    if (m_tipHost != nullptr)
        m_tipHost->ShowTip(textId, 0);
}

void CFamilyListUILogic::RefreshFamilyDetailUI()
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateFamilyMainUI, UNSCRAMBLED("%d"), kFamilyDetailPart);
}

void CFamilyListUILogic::ShowApplyTextWindow()
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kShowWindow, UNSCRAMBLED("'FamilyApplyText', 1"));
}

int CFamilyListUILogic::OnFamilyRowClicked(const ListRowClicked& record)
{
    if (m_protocol == nullptr || !IsShownRow(record.controlId, record.rowIndex))
        return 0;
    // The selection is stored first because SelectedFamilyId reads it on the next line. A click
    // outside the shown rows returned above and leaves the old selection.
    m_selection = {record.controlId, record.rowIndex, {record.unused[0], record.unused[1]}};
    const uint64_t id = SelectedFamilyId();
    // The request takes the 64-bit id as two halves. Sample rows have id 0 and send none.
    if (id != 0)
        m_protocol->RequestFamilyDetail(LowHalf(id), HighHalf(id));
    return 0;
}

void CFamilyListUILogic::OnFamilyDetailResult(const FamilyDetail* detail)
{
    if (detail == nullptr)
        return;
    const uint64_t id = detail->familyId.get();
    if (id == 0)
        return;
    m_details[id] = kinhall::FullWidthFieldText(detail->detail);
    RefreshFamilyDetailUI();
}

int CFamilyListUILogic::GetSelectedFamilyInfo(lua_State* state)
{
    static const ListedFamily kNoFamily {};
    const ListedFamily* selected = SelectedRow();
    const ListedFamily& row = selected != nullptr ? *selected : kNoFamily;
    char smallValues[kinhall::kSmallValuesSize] = {};
    char weeklyTime[kinhall::kWeeklyTimeSize] = {};
    if (selected != nullptr) {
        kinhall::FormatSmallValues(smallValues, row);
        kinhall::FormatWeeklyTime(weeklyTime, row.weekday, row.hour, row.minute);
    }
    const auto detail = m_details.find(row.familyId.get());
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int(UNSCRAMBLED("nJoinMode"), row.joinMode);
    table.Int(UNSCRAMBLED("nValueB"), row.valueB.get());
    table.Int(UNSCRAMBLED("nValueA"), row.valueA.get());
    table.Text(UNSCRAMBLED("szSmallValues"), smallValues);
    table.Text(UNSCRAMBLED("szWeeklyTime"), weeklyTime);
    table.Text(UNSCRAMBLED("szFamilyName"), kinhall::EndedName(kinhall::FamilyNameOf(row)).c_str());
    table.Text(UNSCRAMBLED("szFamilyLeader"), kinhall::EndedName(kinhall::LeaderNameOf(row)).c_str());
    table.Int(UNSCRAMBLED("nFamilyId"), static_cast<int32_t>(LowHalf(row.familyId.get())));
    table.Text(UNSCRAMBLED("szFamilyDetail"), detail != m_details.end() ? detail->second.c_str() : "");
    return table.Pushed();
}

void CFamilyListUILogic::OnApplyJoinFamily()
{
    const uint64_t id = SelectedFamilyId();
    if (m_protocol == nullptr || id == 0 || IsInFamily()) {
        // Of the reasons to stop here, just being in a family gets a tip; a missing selection ends
        // silently.
        if (IsInFamily())
            ShowTip(kTipAlreadyInFamily);
        return;
    }
    // SelectedRow cannot be null here, since a non-zero id came from a valid row.
    const uint8_t joinMode = SelectedRow()->joinMode;
    // Direct and quick joining send the application at once. Joining with a text opens the text
    // window instead, and the application goes out through OnApplyJoinFamilyWithText.
    if (joinMode == kJoinDirect || joinMode == kJoinQuick)
        m_protocol->ApplyJoinFamily(LowHalf(id), HighHalf(id));
    else if (joinMode == kJoinWithText)
        ShowApplyTextWindow();
}

void CFamilyListUILogic::OnApplyJoinFamilyWithText(const char* text)
{
    const uint64_t id = SelectedFamilyId();
    if (m_protocol == nullptr || id == 0 || text == nullptr || IsInFamily()) {
        // One tip covers all these reasons, unlike OnApplyJoinFamily, which stays silent without a
        // selection.
        ShowTip(kTipCannotApplyWithText);
        return;
    }
    // The mode is checked again because this command reads the current selection, whichever row
    // that is by now.
    if (SelectedRow()->joinMode == kJoinWithText)
        m_protocol->ApplyJoinFamilyWithText(LowHalf(id), HighHalf(id), text);
}

// The application is forgotten only when the server was told: otherwise it still stands.
void CFamilyListUILogic::OnCancelFamilyApplication()
{
    const uint64_t id = SelectedFamilyId();
    if (m_protocol == nullptr || id == 0 || IsInFamily())
        return;
    // A result of 1 means the request went out; the list page that follows later replaces the ids
    // anyway.
    if (m_protocol->CancelFamilyApplication(LowHalf(id), HighHalf(id)) == 1)
        ForgetApplication(id);
}

void CFamilyListUILogic::OnFamilyApplyAnswer(const ApplyAnswerMessage* message)
{
    if (message == nullptr)
        return;
    if (message->answer == FamilyAnswer::kRefuse) {
        ForgetApplication(message->familyId.get());
        ShowTip(kTipApplicationRefused);
    } else {
        m_appliedFamilies.clear();
    }
}

// Clears the applied ids at once and asks for the list directly, so the interval in
// OnOpenFamilyList does not delay it. The new page brings the ids the server still holds.
void CFamilyListUILogic::OnApplyJoinFamilyResult(const ApplyResultMessage*)
{
    m_appliedFamilies.clear();
    if (m_protocol != nullptr)
        m_protocol->RequestFamilyList();
}

void CFamilyListUILogic::OnApplyJoinFamilyWithTextResult(const ApplyResultMessage*)
{
    const uint64_t id = SelectedFamilyId();
    // The id is added once: ForgetApplication removes a single entry, so a second copy would keep
    // the row marked as applied.
    if (id != 0 && !HasApplied(id))
        m_appliedFamilies.push_back(id);
}

void CFamilyListUILogic::OnApplyJoinFamilyFailed(int result)
{
    // Just these two results lead to a new request. The applied ids stay as they are until the
    // page arrives and replaces them.
    if ((result == kResultApplicationsFull || result == kResultApplicationsStale) && m_protocol != nullptr)
        m_protocol->RequestFamilyList();
}
