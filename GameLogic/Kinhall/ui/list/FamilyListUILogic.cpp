#include "ui/list/FamilyListUILogic.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include <lua.hpp>

#include "FormatTextSafe.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "frame/ScriptTable.h"
#include "host/Actors.h"
#include "host/Display.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "host/Time.h"
#include "protocol/FamilyProtocolHandler.h"
#include "texts/GbkTexts.h"
#include "ui/list/FamilyListTexts.h"
#include "ui/WindowPeers.h"

namespace {

using kinhall::EndedName;
using kinhall::FormatTextSafe;
using kinhall::ListedFamily;

constexpr int kFamilyListControl = 1102;
// Sent as the argument of kUpdateFamilyMainUI to tell a list refresh from a detail refresh, which
// sends 4.
constexpr int kFamilyListPart = 3;

// Opening the list asks the server again only after this long.
constexpr uint32_t kListRequestInterval = 60000;

// A pending search runs through a buffer of this size; the text is cut to fit with room
// for the terminator and a spare byte.
constexpr int kSearchBufferSize = 260;
// 260 - 2 = 258 bytes of text at most.
constexpr int kLongestPendingSearch = kSearchBufferSize - 2;

// Row 0 is a real row, so "none" has to be negative.
constexpr int kNoSelectedRow = -1;

// The cells of a row, at their offsets from the row's origin.
constexpr int kCellTop = 2;
constexpr int kCellHeight = 20;
constexpr int kCellFontSize = 12;
constexpr int kCellReserved = 0;
constexpr uint32_t kCellColour = 0xFFFFFFFF;
constexpr int kCellAlignment = 5;

// The cells lie side by side: each x is the x plus width of the cell before, as in 79 + 89 = 168
// for the id cell. Widening one means moving those to its right; the row ends at 529 + 72 = 601.
struct CellPlace {
    int x;
    int width;
};
constexpr CellPlace kJoinCell {0, 79};
constexpr CellPlace kNameCell {79, 89};
constexpr CellPlace kIdCell {168, 63};
constexpr CellPlace kLeaderCell {231, 82};
constexpr CellPlace kTimeCell {313, 76};
constexpr CellPlace kSmallValuesCell {389, 72};
constexpr CellPlace kValueACell {461, 68};
constexpr CellPlace kValueBCell {529, 72};

// The longest id text, "-2147483648@-128", takes 16 characters and a terminator, so 20 bytes are
// enough.
constexpr int kIdTextSize = 20;
constexpr int kValueTextSize = 50;

// The sample families of the window's preview carry id 0: the server knows none of them.
struct SampleFamily {
    // Both texts are stored in scrambled form and must pass through UnscrambleText, as
    // TakeSampleFamily does, before they are shown or searched.
    const char* name;
    const char* leader;
    uint8_t joinMode;
    int16_t valueA;
    int16_t valueB;
    uint8_t smallValue1;
    uint8_t smallValue2;
    uint8_t weekday;
    uint8_t hour;
    uint8_t minute;
};
constexpr SampleFamily kSampleFamilies[] = {
    {SCRAMBLED("Moonwell"), SCRAMBLED("Aldric"), 1, 120, 30, 5, 3, 0, 20, 0},
    {SCRAMBLED("Ironpine"), SCRAMBLED("Bryn"), 2, 95, 10, 4, 2, 1, 19, 30},
    {SCRAMBLED("Ashford"), SCRAMBLED("Cora"), 3, 80, 45, 3, 1, 2, 21, 15},
    {SCRAMBLED("Brightwater"), SCRAMBLED("Dain"), 1, 64, 20, 2, 2, 3, 18, 45},
    {SCRAMBLED("Cinderfall"), SCRAMBLED("Elsa"), 2, 150, 60, 6, 4, 4, 22, 0},
    {SCRAMBLED("Duskmere"), SCRAMBLED("Finn"), 0, 40, 5, 1, 1, 5, 20, 30},
    {SCRAMBLED("Emberhold"), SCRAMBLED("Gwen"), 1, 110, 70, 5, 5, 6, 19, 0},
    {SCRAMBLED("Frostvale"), SCRAMBLED("Hale"), 3, 72, 12, 3, 2, 0, 21, 45},
    {SCRAMBLED("Greywind"), SCRAMBLED("Ione"), 2, 58, 8, 2, 1, 1, 20, 15},
    {SCRAMBLED("Hollowbrook"), SCRAMBLED("Jory"), 1, 133, 90, 6, 3, 2, 18, 0},
    {SCRAMBLED("Ivoryreach"), SCRAMBLED("Kira"), 2, 47, 15, 2, 2, 3, 22, 30},
    {SCRAMBLED("Juniper"), SCRAMBLED("Lorn"), 3, 88, 33, 4, 1, 4, 19, 45},
    {SCRAMBLED("Kestrel"), SCRAMBLED("Mira"), 1, 101, 51, 5, 2, 5, 21, 0},
};

// Sample names are short: each fits its field.
template <size_t N>
void WriteName(char (&field)[N], const char* scrambled)
{
    const char* name = kinhall::UnscrambleText(scrambled);
    std::memcpy(field, name, std::min(std::strlen(name), N));
}

ListedFamily TakeSampleFamily(const SampleFamily& sample)
{
    ListedFamily family {};
    WriteName(family.familyName, sample.name);
    WriteName(family.leaderName, sample.leader);
    family.joinMode = sample.joinMode;
    family.valueA.set(sample.valueA);
    family.valueB.set(sample.valueB);
    family.smallValue1 = sample.smallValue1;
    family.smallValue2 = sample.smallValue2;
    family.weekday = sample.weekday;
    family.hour = sample.hour;
    family.minute = sample.minute;
    return family;
}

// The id as the list shows it: its low word, then its top byte.
void FormatFamilyIdText(char* buffer, uint64_t id)
{
    constexpr int kTopByteShift = 56;
    // Both parts are printed signed. Id 0x0100000000000005 gives "5@1", while a top byte of 0xFF
    // gives -1 and a low word from 0x80000000 up shows as negative. Bits 32 to 55 do not appear,
    // so two different ids can share one text; use the full id for comparing.
    FormatTextSafe(buffer, kIdTextSize, false, UNSCRAMBLED("%d@%d"), static_cast<int32_t>(static_cast<uint32_t>(id)),
                   static_cast<int>(static_cast<int8_t>(id >> kTopByteShift)));
}

}  // namespace

int CFamilyListUILogic::OnModulesReady(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {
        {module_names::kGameUI, &m_gameUI},
        {UNSCRAMBLED(module_names::kTimer), &m_clock},
        {UNSCRAMBLED(module_names::kLuaTableHelper), &m_tableHelper},
        {module_names::kDisplay, &m_display},
        {module_names::kActorMgr, &m_actorMgr},
        {module_names::kRemind, &m_tipHost},
        {UNSCRAMBLED(module_names::kFamilyMainUILogic), &m_mainLogic},
        {UNSCRAMBLED(module_names::kProtocolHandler), &m_protocol},
        JoinPublishers(),
    };
    if (TakePartners(partners) && m_gameUI != nullptr)
        Register();
    return 0;
}

// The hooks are registered before the script functions: the host sees the registrations
// in their order.
void CFamilyListUILogic::Register()
{
    const kinhall::HookRow hooks[] = {
        Draw<HookDrawCell, &Self::DrawFamilyRow>(kFamilyListControl),
        Act<HookListRowClick, &Self::OnFamilyRowClicked>(kFamilyListControl),
    };
    RegisterHooks(m_gameUI, hooks);
    using enum kinhall::WithoutLogic;
    // All scrambled: the list's names are texts the library would rather not show in its binary.
    const kinhall::ScriptRow scripts[] = {
        Query<&Self::GetSelectedFamilyInfo, EmptyTable>(UNSCRAMBLED("lua_GetSelectedFamilyInfo")),
        Query<&Self::GetFamilyListState, EmptyTable>(UNSCRAMBLED("lua_GetFamilyListState")),
        Change<&Self::SetFamilySearchText>(UNSCRAMBLED("lua_SetFamilySearchText")),
        Query<&Self::GetFamilySearchText, EmptyText>(UNSCRAMBLED("lua_GetFamilySearchText")),
        Change<&Self::LoadSampleFamilyList>(UNSCRAMBLED("lua_LoadSampleFamilyList")),
    };
    RegisterScripts(m_gameUI, scripts);
}

// The game UI holds pointers to this class's static functions, so they are withdrawn at shutdown.
// The pointer is null if start-up did not find the game UI.
int CFamilyListUILogic::OnShutdown(SystemEvent*)
{
    if (m_gameUI != nullptr)
        m_gameUI->UnregisterAll(GetId());
    return 0;
}

// The event carries just the part number, no rows.
void CFamilyListUILogic::RefreshFamilyListUI()
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateFamilyMainUI, UNSCRAMBLED("%d"), kFamilyListPart);
}

void CFamilyListUILogic::OnFamilyListResult(const FamilyListMessage* message)
{
    if (message == nullptr)
        return;
    const int32_t rowCount = message->rowCount.get();
    if (rowCount >= 0 && rowCount <= kMaxFamilyListRows && message->appliedCount <= kMaxAppliedFamilies) {
        TakeListPage(*message);
        RefreshFamilyListUI();
    }
    ApplyPendingSearch();
}

void CFamilyListUILogic::TakeListPage(const FamilyListMessage& message)
{
    if (message.firstPage == 1) {
        m_shownFamilies.clear();
        m_allFamilies.clear();
    }
    const auto firstTaken = static_cast<uint32_t>(m_allFamilies.size());
    m_allFamilies.insert(m_allFamilies.end(), message.rows, message.rows + message.rowCount.get());
    for (uint32_t place = firstTaken; place < m_allFamilies.size(); ++place)
        m_shownFamilies.push_back(place);
    m_appliedFamilies.clear();
    for (uint8_t index = 0; index < message.appliedCount; ++index)
        m_appliedFamilies.push_back(message.applied[index].familyId.get());
}

// Uses up the waiting search. With nothing waiting it returns without touching the shown list, so
// a search or sort already in effect stays.
void CFamilyListUILogic::ApplyPendingSearch()
{
    if (m_pendingSearch.empty())
        return;
    // The text is copied out before the member is cleared, so the pointer passed on stays valid,
    // and clearing it first means the search runs once.
    const std::string search = kinhall::CutSearchText(m_pendingSearch, kLongestPendingSearch);
    m_pendingSearch.clear();
    OnSearchFamily(search.c_str());
}

// The stamp is taken only for a request that went out, so a failed send does not hold
// the next one back.
void CFamilyListUILogic::OnOpenFamilyList()
{
    if (m_protocol == nullptr || m_clock == nullptr)
        return;
    const uint32_t now = m_clock->GetTime();
    // A stamp of 0 means no request has gone out yet. The unsigned difference survives a wrap of
    // the clock: from 4294967000 to 704 it is 1000, still within the interval. A difference of
    // exactly 60000 is held back, 60001 is not.
    if (m_lastListRequest != 0 && now - m_lastListRequest <= kListRequestInterval) {
        // No request goes out on this path, so no reply would trigger the search; it runs on the
        // rows already held.
        ApplyPendingSearch();
        return;
    }
    if (m_protocol->RequestFamilyList() == 1)
        m_lastListRequest = now;
}

void CFamilyListUILogic::OnShowAllFamilies()
{
    ShowAllFamilies();
    m_pendingSearch.clear();
}

void CFamilyListUILogic::ShowAllFamilies()
{
    m_shownFamilies.resize(m_allFamilies.size());
    std::iota(m_shownFamilies.begin(), m_shownFamilies.end(), uint32_t {0});
}

void CFamilyListUILogic::OnSortFamilyList(int column)
{
    if (m_shownFamilies.size() >= 2)
        kinhall::SortFamilies(m_allFamilies, m_shownFamilies, column);
}

void CFamilyListUILogic::OnSearchFamily(const char* text)
{
    if (text == nullptr || text[0] == '\0') {
        ShowAllFamilies();
    } else {
        m_shownFamilies.clear();
        const std::string folded = kinhall::FoldedForSearch(text);
        for (size_t place = 0; place < m_allFamilies.size(); ++place)
            if (kinhall::NameMatches(std::string(kinhall::FamilyNameOf(m_allFamilies[place])), folded))
                m_shownFamilies.push_back(static_cast<uint32_t>(place));
    }
    RefreshFamilyListUI();
}

// The shared test for drawing, clicks and the selection. The sign is checked before the cast,
// because a negative index would turn into a huge size_t.
bool CFamilyListUILogic::IsShownRow(int32_t controlId, int32_t rowIndex) const
{
    return controlId == kFamilyListControl && rowIndex >= 0 && static_cast<size_t>(rowIndex) < m_shownFamilies.size();
}

const ListedFamily& CFamilyListUILogic::ShownFamily(int32_t rowIndex) const
{
    return m_allFamilies[m_shownFamilies[static_cast<size_t>(rowIndex)]];
}

int CFamilyListUILogic::DrawFamilyRow(const CellDraw& record)
{
    if (m_display == nullptr || !IsShownRow(record.controlId, record.index))
        return 0;
    const ListedFamily& row = ShownFamily(record.index);
    DrawJoinCell(record, row);
    DrawCell(record, kNameCell.x, kNameCell.width, EndedName(kinhall::FamilyNameOf(row)).c_str());
    char idText[kIdTextSize] = {};
    FormatFamilyIdText(idText, row.familyId.get());
    DrawCell(record, kIdCell.x, kIdCell.width, idText);
    DrawCell(record, kLeaderCell.x, kLeaderCell.width, EndedName(kinhall::LeaderNameOf(row)).c_str());
    char timeText[kinhall::kWeeklyTimeSize] = {};
    kinhall::FormatWeeklyTime(timeText, row.weekday, row.hour, row.minute);
    DrawCell(record, kTimeCell.x, kTimeCell.width, timeText);
    char smallValues[kinhall::kSmallValuesSize] = {};
    kinhall::FormatSmallValues(smallValues, row);
    DrawCell(record, kSmallValuesCell.x, kSmallValuesCell.width, smallValues);
    char valueA[kValueTextSize] = {};
    FormatTextSafe(valueA, sizeof valueA, false, UNSCRAMBLED("%d"), row.valueA.get());
    DrawCell(record, kValueACell.x, kValueACell.width, valueA);
    char valueB[kValueTextSize] = {};
    FormatTextSafe(valueB, sizeof valueB, false, UNSCRAMBLED("%d/%d"), row.valueB.get(),
                   row.valueA.get() - row.valueB.get());
    DrawCell(record, kValueBCell.x, kValueBCell.width, valueB);
    return 0;
}

void CFamilyListUILogic::DrawJoinCell(const CellDraw& record, const ListedFamily& row)
{
    const char* text = kinhall::JoinCellText(row.joinMode, HasApplied(row.familyId.get()));
    if (text != nullptr)
        DrawCell(record, kJoinCell.x, kJoinCell.width, text);
}

// Cell offsets are relative to the row's origin: with record.x at 10 the name cell starts at 10 +
// 79 = 89.
void CFamilyListUILogic::DrawCell(const CellDraw& record, int cellX, int width, const char* text)
{
    m_display->DrawText(record.x + cellX, record.y + kCellTop, width, kCellHeight, text, kCellFontSize, kCellReserved,
                        kCellColour, kCellAlignment);
}

int CFamilyListUILogic::GetFamilyListState(lua_State* state)
{
    IPlayer* player = m_actorMgr != nullptr ? m_actorMgr->GetMainPlayer() : nullptr;
    const int selectedRow = m_selection.controlId == kFamilyListControl && m_selection.rowIndex >= 0
        ? m_selection.rowIndex
        : kNoSelectedRow;
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int(UNSCRAMBLED("nShownCount"), static_cast<int>(m_shownFamilies.size()));
    table.Int(UNSCRAMBLED("nCamp"), player != nullptr ? player->GetCamp() : 0);
    table.Int(UNSCRAMBLED("nSelectedRow"), selectedRow);
    return table.Pushed();
}

// Only a text argument is a search text: a number would read as one under lua_tolstring.
int CFamilyListUILogic::SetFamilySearchText(lua_State* state)
{
    if (lua_gettop(state) == 1 && lua_type(state, 1) == LUA_TSTRING)
        m_pendingSearch = lua_tostring(state, 1);
    return 0;
}

int CFamilyListUILogic::GetFamilySearchText(lua_State* state)
{
    lua_pushstring(state, m_pendingSearch.c_str());
    return 1;
}

int CFamilyListUILogic::LoadSampleFamilyList(lua_State*)
{
    m_allFamilies.clear();
    for (const SampleFamily& sample : kSampleFamilies)
        m_allFamilies.push_back(TakeSampleFamily(sample));
    ShowAllFamilies();
    RefreshFamilyListUI();
    return 0;
}
