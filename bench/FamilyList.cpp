// (7) The family list window: a page of the largest size the server sends, taken into the
// shown list from its reply (every module that reads protocol messages sees it), and the
// shown list sorted by each of its sort columns through the scripts' command, from the
// same server order every time.
//
// The page is read against a memcpy of it and against what it must give the host, done
// alone: the window's one refresh callback, and the two texts of every row taken out of
// their fields once.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <lua.hpp>

#include "FieldText.h"
#include "QuietHost.h"
#include "Registry.h"
#include "Replies.h"
#include "UICallbackNames.h"
#include "protocol/FamilyMessages.h"
#include "protocol/FamilyUIEvent.h"
#include "ui/list/ListedFamily.h"

namespace kinhall::bench {

namespace {

constexpr char kMemcpyListPage[] = "baseline/memcpy_family_list_page";
constexpr char kPageCallbacks[] = "baseline/callbacks_of_list_page";
// The 500 is plain text while the number of sorted integers comes from kMaxFamilyListRows; if that
// constant changes, this name must be changed by hand.
constexpr char kSortListRows[] = "baseline/sort_500_integers";

constexpr uint8_t kFirstPage = 1;
constexpr int kShowAllFamilies = 0;
constexpr uint64_t kFirstFamilyId = 0x0000000200000000;
constexpr uint8_t kJoinModes = 4;
constexpr int16_t kLargestValue = 300;
constexpr uint8_t kDaysPerWeek = 7;
constexpr uint8_t kHoursPerDay = 24;
constexpr uint8_t kMinutesPerHour = 60;
constexpr uint8_t kAppliedFamilies = 2;
// The part of the family window the list's refresh callback names.
constexpr int kListPart = 3;

// Takes the field's size from its array type, so the number's text is cut to fit and stays
// terminated.
template <size_t N>
void WriteName(char (&field)[N], const char* format, unsigned number)
{
    std::snprintf(field, N, format, number);
}

// Names, ids and values in no order, as the server lists families.
std::unique_ptr<FamilyListMessage> FullListPage()
{
    auto page = std::make_unique<FamilyListMessage>();
    std::memset(page.get(), 0, sizeof *page);
    std::mt19937 random(kMaxFamilyListRows);
    page->firstPage = kFirstPage;
    page->rowCount.set(static_cast<int32_t>(kMaxFamilyListRows));
    for (FamilyListRow& row : page->rows) {
        row.familyId.set(kFirstFamilyId + random() % kMaxFamilyListRows * kMaxFamilyListRows);
        WriteName(row.familyName, "family-%04u", static_cast<unsigned>(random() % 10000));
        WriteName(row.leaderName, "leader-%04u", static_cast<unsigned>(random() % 10000));
        row.joinMode = static_cast<uint8_t>(random() % kJoinModes);
        const auto valueA = static_cast<int16_t>(random() % kLargestValue);
        row.valueA.set(valueA);
        row.valueB.set(static_cast<int16_t>(random() % (valueA + 1)));
        row.smallValue1 = static_cast<uint8_t>(random() % kDaysPerWeek);
        row.smallValue2 = static_cast<uint8_t>(random() % kDaysPerWeek);
        row.weekday = static_cast<uint8_t>(random() % kDaysPerWeek);
        row.hour = static_cast<uint8_t>(random() % kHoursPerDay);
        row.minute = static_cast<uint8_t>(random() % kMinutesPerHour);
    }
    page->appliedCount = kAppliedFamilies;
    for (uint8_t i = 0; i < kAppliedFamilies; ++i)
        page->applied[i].familyId = page->rows[i].familyId;
    return page;
}

// The temporary page lives until the whole return expression is done, long enough for the reply to
// be built from it.
std::string FullListReply() { return SuccessReply(FamilyOp::kFamilyList, *FullListPage()); }

// The shown rows as the window's script reads them; -1 when the script function is missing.
int ShownRowCount(QuietHost& host)
{
    // Calls the script function directly on a throwaway Lua state and reads the table it leaves on
    // top. A missing field reads as 0, so that failure shows up as a wrong count too.
    const ScriptFunction listState = host.ui.Function("lua_GetFamilyListState");
    if (listState == nullptr)
        return -1;
    lua_State* state = luaL_newstate();
    listState(state);
    lua_getfield(state, -1, "nShownCount");
    const int shown = static_cast<int>(lua_tonumber(state, -1));
    lua_close(state);
    return shown;
}

// Guards against timing a host that ignored the reply. On false the error is already recorded and
// the caller must return without entering its timing loop.
bool ShowsWholePage(benchmark::State& state, QuietHost& host)
{
    if (ShownRowCount(host) == kMaxFamilyListRows)
        return true;
    state.SkipWithError("the list window did not take the whole page");
    return false;
}

// The first delivery is untimed and checked, so the timed ones all meet a list that has already
// been filled.
void TakeListPage(benchmark::State& state)
{
    QuietHost host;
    const std::string reply = FullListReply();
    DeliverReply(host, reply);
    if (!ShowsWholePage(state, host))
        return;
    // Read after the setup delivery, so that its callbacks are not counted with those of the timed
    // loop.
    const int64_t before = host.ui.callbacks;
    for (auto _ : state) {
        DeliverReply(host, reply);
        benchmark::ClobberMemory();
    }
    ReportCallbacks(state, host, before);
}

// The column comes from the Arg values in RegisterFamilyList, one run for each.
void SortShownList(benchmark::State& state)
{
    const int column = static_cast<int>(state.range(0));
    QuietHost host;
    DeliverReply(host, FullListReply());
    if (!ShowsWholePage(state, host))
        return;
    for (auto _ : state) {
        // Showing all families again restores the server order. Without it, each pass after the
        // first would sort rows already in order. The pause keeps this cost out of the result.
        state.PauseTiming();
        DeliverCommand(host, family_ui_command::kFamilyList, kShowAllFamilies);
        state.ResumeTiming();
        DeliverCommand(host, family_ui_command::kSortFamilyList, column);
        benchmark::ClobberMemory();
    }
}

// What a page must give the host and the window, done alone: the one refresh callback, and
// each row's family and leader names as texts of their own, copied once out of their
// fields. The window itself keeps the rows as sent and reads a name within its field only
// when it draws or hands it out, so a page may cost less than this; the memcpy of the page
// is the other reading.
void CallbacksOfOnePage(benchmark::State& state)
{
    QuietHost host;
    const std::unique_ptr<FamilyListMessage> page = FullListPage();
    std::vector<std::string> texts(2 * kMaxFamilyListRows);
    IGameUI* ui = &host.ui;
    benchmark::DoNotOptimize(ui);
    const int64_t before = host.ui.callbacks;
    for (auto _ : state) {
        for (int row = 0; row < kMaxFamilyListRows; ++row) {
            texts[2 * row] = FullWidthFieldText(page->rows[row].familyName);
            texts[2 * row + 1] = FullWidthFieldText(page->rows[row].leaderName);
        }
        ui->FireUIEvent(ui_callback::kUpdateFamilyMainUI, "%d", kListPart);
        benchmark::DoNotOptimize(texts.data());
        benchmark::ClobberMemory();
    }
    ReportCallbacks(state, host, before);
}

// Copies the whole reply, header included, so it moves as many bytes as TakeListPage delivers. The
// two benchmark calls around the copy keep the compiler from dropping it as unused.
void MemcpyListPage(benchmark::State& state)
{
    const std::string reply = FullListReply();
    std::string copy(reply.size(), '\0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(reply.data());
        std::memcpy(copy.data(), reply.data(), copy.size());
        benchmark::ClobberMemory();
    }
}

// As many plain integers as a full page has rows, from the same shuffled start, restored
// outside the timing as the shown list is.
void SortListRows(benchmark::State& state)
{
    std::vector<int> shuffled(kMaxFamilyListRows);
    std::iota(shuffled.begin(), shuffled.end(), 0);
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(kMaxFamilyListRows));
    std::vector<int> values(shuffled.size());
    for (auto _ : state) {
        // Pausing has a cost of its own; doing it here as in SortShownList puts the same overhead
        // on both sides of the comparison.
        state.PauseTiming();
        std::copy(shuffled.begin(), shuffled.end(), values.begin());
        state.ResumeTiming();
        std::sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

void RegisterFamilyList()
{
    using Column = FamilyListColumn;
    Register(kMemcpyListPage, MemcpyListPage);
    Register(kSortListRows, SortListRows);
    Register(kPageCallbacks, CallbacksOfOnePage)->Unit(benchmark::kMicrosecond);
    Register("family_list/page", TakeListPage, {kPageCallbacks, kMemcpyListPage})->Unit(benchmark::kMicrosecond);
    Register("family_list/sort", SortShownList, kSortListRows)
        ->Unit(benchmark::kMicrosecond)
        ->ArgName("column")
        ->Arg(static_cast<int>(Column::kJoinMode))
        ->Arg(static_cast<int>(Column::kName))
        ->Arg(static_cast<int>(Column::kId))
        ->Arg(static_cast<int>(Column::kLeader))
        ->Arg(static_cast<int>(Column::kValueA));
}

}  // namespace kinhall::bench
