// (9) A visible page of the main window's member list drawn: the host calls the window's
// draw hook (kind 17 on control 1101) once per visible row, and the window draws the
// member's name, gender image, level, job and extra column (the map, as the window opens
// with it) through the host's drawing context.
//
// The baseline formats the same row texts with snprintf and hands them, with the image,
// to the same quiet display: the drawing calls every row costs whatever draws it, without
// the window's look-ups of the member and its texts. It is not the virtual calls alone,
// which would hide that the texts have to be made.
#include <cstdio>
#include <string>
#include <vector>

#include "FamilyFixture.h"
#include "QuietHost.h"
#include "Registry.h"
#include "model/Family.h"
#include "model/FamilyMember.h"

namespace kinhall::bench {

namespace {

constexpr char kFormattedRows[] = "baseline/snprintf_member_rows";

constexpr int kMemberListControl = 1101;
constexpr int kVisibleRows = 10;
constexpr int kListX = 40;
constexpr int kListY = 120;
constexpr int kRowHeight = 24;
constexpr int kCellsPerRow = 4;

// The cells of a row as the window places them, for the baseline's calls.
constexpr int kCellTop = 2;
constexpr int kCellHeight = 20;
constexpr int kFontSize = 12;
constexpr uint32_t kColour = 0xFFFFFFFF;
constexpr int kAlign = 5;
constexpr int kNameX = 2;
constexpr int kImageX = 123;
constexpr int kLevelX = 160;
constexpr int kJobX = 212;
constexpr int kExtraX = 268;
constexpr int kMapNameLimit = 18;
constexpr size_t kNumberTextSize = 100;

CellDraw RowRecord(int row)
{
    CellDraw record {};
    record.x = kListX;
    record.y = kListY + row * kRowHeight;
    record.controlId = kMemberListControl;
    record.index = row;
    return record;
}

void ReportDrawing(benchmark::State& state, const QuietDisplay& display)
{
    state.counters["texts"] = benchmark::Counter(static_cast<double>(display.texts), benchmark::Counter::kAvgIterations);
    state.counters["images"] =
        benchmark::Counter(static_cast<double>(display.imageDraws), benchmark::Counter::kAvgIterations);
}

IFamily* TakeFullFamily(QuietHost& host)
{
    auto* family = dynamic_cast<IFamily*>(host.Module(module_names::kFamily));
    if (family != nullptr)
        family->SetFamilyRecord(FullFamilyRecord(kRebuildIntake, kLocalPlayerId).get());
    return family;
}

void DrawPage(const std::vector<UIHookCallback>& drawRow)
{
    for (int row = 0; row < kVisibleRows; ++row) {
        CellDraw record = RowRecord(row);
        for (UIHookCallback hook : drawRow)
            hook(&record, nullptr);
    }
}

void DrawMemberRows(benchmark::State& state)
{
    QuietHost host;
    TakeFullFamily(host);
    const std::vector<UIHookCallback> drawRow = host.ui.Hooks(HookDrawCell, kMemberListControl);
    if (drawRow.empty()) {
        state.SkipWithError("the main window registered no member row hook");
        return;
    }
    DrawPage(drawRow);
    if (host.display.texts != kVisibleRows * kCellsPerRow || host.display.imageDraws != kVisibleRows) {
        state.SkipWithError("a row was not drawn whole");
        return;
    }
    host.display.texts = 0;
    host.display.imageDraws = 0;
    for (auto _ : state) {
        DrawPage(drawRow);
        benchmark::ClobberMemory();
    }
    ReportDrawing(state, host.display);
}

struct PlainRow {
    std::string name;
    int level;
    std::string job;
    std::string map;
};

std::vector<PlainRow> PlainRows(QuietHost& host)
{
    IFamily* family = TakeFullFamily(host);
    std::vector<PlainRow> rows;
    for (int row = 0; family != nullptr && row < kVisibleRows; ++row) {
        const IFamilyMember* member = family->GetMemberAt(row);
        if (member == nullptr)
            return {};
        rows.push_back({member->GetName(), member->GetLevel(), member->GetJobText(),
                        host.maps.GetMapName(member->GetMapId())});
    }
    return rows;
}

void FormatRows(benchmark::State& state)
{
    QuietHost host;
    const std::vector<PlainRow> rows = PlainRows(host);
    if (rows.size() != kVisibleRows) {
        state.SkipWithError("no page of members to format");
        return;
    }
    QuietDisplay display;
    IDisplay* drawing = &display;
    IImage* image = display.MakeImage("member.tga");
    for (auto _ : state) {
        for (int row = 0; row < kVisibleRows; ++row) {
            const PlainRow& plain = rows[static_cast<size_t>(row)];
            const int y = kListY + row * kRowHeight + kCellTop;
            const auto draw = [&](int x, int width, const char* text) {
                drawing->DrawText(kListX + x, y, width, kCellHeight, text, kFontSize, 0, kColour, kAlign);
            };
            char name[sizeof FamilyMemberRecord::name];
            std::snprintf(name, sizeof name, "%s", plain.name.c_str());
            draw(kNameX, kImageX - kNameX, name);
            image->Draw(kListX + kImageX, y, 0);
            char level[kNumberTextSize];
            std::snprintf(level, sizeof level, "%d", plain.level);
            draw(kLevelX, kJobX - kLevelX, level);
            draw(kJobX, kExtraX - kJobX, plain.job.c_str());
            char map[kMapNameLimit + 1];
            std::snprintf(map, sizeof map, "%s", plain.map.c_str());
            draw(kExtraX, kExtraX - kJobX, map);
        }
        benchmark::ClobberMemory();
    }
    ReportDrawing(state, display);
}

}  // namespace

void RegisterMemberRows()
{
    Register(kFormattedRows, FormatRows);
    Register("main_window/member_rows", DrawMemberRows, kFormattedRows);
}

}  // namespace kinhall::bench
