#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ModelHost.h"
#include "RecordBuilder.h"

namespace kinhall::testing {
namespace {

using Row = std::tuple<int, int, int, std::string>;  // office index, slot, state, name

// Turns the slots into tuples that compare and print as a whole, keeping the order in which the
// family built them.
std::vector<Row> Rows(IFamily& family)
{
    std::vector<Row> rows;
    for (const FamilyOfficialSlot& slot : family.BuildOfficialList())
        rows.emplace_back(slot.positionIndex, slot.slotIndex, slot.state, slot.name);
    return rows;
}

struct OfficeCase {
    const char* what;
    int level;
    std::vector<std::pair<uint8_t, uint8_t>> pairs;
    std::vector<MemberFields> members;
    std::vector<Row> rows;
};

// The office index is the position minus 2, so position 5 is index 3 and Ivy at position 1 gets no
// row. State 1 is a held slot, 2 an opened free one, 3 the first slot past both the holders and
// the opened ones, 4 those after it. Level 2 has 1, 1, 1 and 4 slots, level 3 has 1, 2, 4 and 8;
// surplus holders add rows, as Bob does. With pairs {4, 1} and {4, 3}, three slots count as
// opened: Dan holds slot 0, 1 and 2 are free, and 3 is next.
const OfficeCase kOfficeCases[] = {
    {"level 2, nothing opened", 2, {}, {{.id = 11, .name = "Eve", .position = 5}},
     {{0, 0, 3, ""}, {1, 0, 3, ""}, {2, 0, 3, ""},
      {3, 0, 1, "Eve"}, {3, 1, 3, ""}, {3, 2, 4, ""}, {3, 3, 4, ""}}},
    {"level 2, slots opened", 2, {{5, 2}, {2, 1}}, {{.id = 11, .name = "Eve", .position = 5}},
     {{0, 0, 2, ""}, {1, 0, 3, ""}, {2, 0, 3, ""},
      {3, 0, 1, "Eve"}, {3, 1, 2, ""}, {3, 2, 3, ""}, {3, 3, 4, ""}}},
    {"level 2, more holders than slots", 2, {{3, 1}},
     {{.id = 11, .name = "Ann", .position = 3}, {.id = 12, .name = "Bob", .position = 3}},
     {{0, 0, 3, ""}, {1, 0, 1, "Ann"}, {1, 1, 1, "Bob"}, {2, 0, 3, ""},
      {3, 0, 3, ""}, {3, 1, 4, ""}, {3, 2, 4, ""}, {3, 3, 4, ""}}},
    {"level 3, nothing opened", 3, {}, {{.id = 11, .name = "Kim", .position = 2}},
     {{0, 0, 1, "Kim"}, {1, 0, 3, ""}, {1, 1, 4, ""},
      {2, 0, 3, ""}, {2, 1, 4, ""}, {2, 2, 4, ""}, {2, 3, 4, ""},
      {3, 0, 3, ""}, {3, 1, 4, ""}, {3, 2, 4, ""}, {3, 3, 4, ""},
      {3, 4, 4, ""}, {3, 5, 4, ""}, {3, 6, 4, ""}, {3, 7, 4, ""}}},
    {"level 3, slots opened, the later pair counts", 3, {{4, 1}, {4, 3}},
     {{.id = 11, .name = "Dan", .position = 4}, {.id = 12, .name = "Ivy", .position = 1}},
     {{0, 0, 3, ""}, {1, 0, 3, ""}, {1, 1, 4, ""},
      {2, 0, 1, "Dan"}, {2, 1, 2, ""}, {2, 2, 2, ""}, {2, 3, 3, ""},
      {3, 0, 3, ""}, {3, 1, 4, ""}, {3, 2, 4, ""}, {3, 3, 4, ""},
      {3, 4, 4, ""}, {3, 5, 4, ""}, {3, 6, 4, ""}, {3, 7, 4, ""}}},
};

TEST(FamilyOffices, RowsByLevelOpenedSlotsAndHolders)
{
    for (const OfficeCase& c : kOfficeCases) {
        ModelHost host;
        FamilyRecordBuilder builder;
        builder.Level(c.level);
        // The pairs are added in table order, which matters where two of them name the same
        // position.
        for (const auto& [position, slots] : c.pairs)
            builder.OfficePair(position, slots);
        for (const MemberFields& member : c.members)
            builder.Member(member);
        host.family->SetFamilyRecord(builder.Build().get());

        EXPECT_EQ(Rows(*host.family), c.rows) << c.what;
    }
}

TEST(FamilyOffices, NoFamilyNoRowsAndNoCallbacks)
{
    ModelHost host;
    // The member does hold an office, so the missing rows are due to the family id of 0 alone.
    host.family->SetFamilyRecord(
        FamilyRecordBuilder().FamilyId(0).Member({.id = 11, .position = 2}).Build().get());
    host.ui.calls.clear();

    host.family->PushOfficialInfo();

    EXPECT_TRUE(Rows(*host.family).empty());
    EXPECT_TRUE(host.ui.calls.empty());
}

TEST(FamilyOffices, RowsReachTheScriptsWithTheNameEscaped)
{
    ModelHost host;
    host.family->SetFamilyRecord(
        FamilyRecordBuilder().Level(2).Member({.id = 11, .name = "O'Ne\\il", .position = 2}).Build().get());
    host.ui.calls.clear();

    host.family->PushOfficialInfo();

    const std::vector<std::string> rows = host.ui.ArgsOf(ui_callback::kSetFamilyOfficialInfo);
    // Level 2 has 1 + 1 + 1 + 4 slots, and the single holder fits into one of them.
    ASSERT_EQ(rows.size(), 7u);
    // The arguments are level, office index, slot, state and name.
    EXPECT_EQ(rows[0], "2, 0, 0, 1, 'O\\'Ne\\\\il'");
    EXPECT_EQ(rows[6], "2, 3, 3, 4, ''");
    // Seven rows and then one material update, which has to come last.
    ASSERT_EQ(host.ui.calls.size(), 8u);
    EXPECT_EQ(host.ui.calls.back().id, ui_callback::kUpdateMaterialNum);
    EXPECT_EQ(host.ui.calls.back().args, "");
}

OfficeSlotAnswer Answer(uint16_t slots, int8_t position)
{
    OfficeSlotAnswer answer {FamilyLimitType::kOfficeSlots, {}, position};
    answer.slotCount.set(slots);
    return answer;
}

TEST(FamilyOffices, AnOfficeSlotAnswerOpensSlotsOfItsPosition)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Level(3).OfficePair(4, 1).OfficePair(5, 2).Build().get());
    // The answer carries 16 bits but the stored count has 8, so 300 is kept as 300 - 256 = 44. It
    // replaces the earlier 1 and is not added to it.
    const OfficeSlotAnswer opened = Answer(300, 4);
    const OfficeSlotAnswer unknownPosition = Answer(7, 6);

    EXPECT_EQ(host.family->UpdateOfficialSlots(&opened), 1);
    EXPECT_EQ(host.family->GetFamilyRecord()->officePairs[0].slots, 44);

    host.ui.calls.clear();
    // A position without a pair still returns 1 and sends the material update, yet changes neither
    // stored pair.
    EXPECT_EQ(host.family->UpdateOfficialSlots(&unknownPosition), 1);
    EXPECT_EQ(host.family->GetFamilyRecord()->officePairs[0].slots, 44);
    EXPECT_EQ(host.family->GetFamilyRecord()->officePairs[1].slots, 2);
    EXPECT_EQ(host.ui.ArgsOf(ui_callback::kUpdateMaterialNum).size(), 1u);

    host.ui.calls.clear();
    // Only the null answer returns 0, and it tells the scripts nothing.
    EXPECT_EQ(host.family->UpdateOfficialSlots(nullptr), 0);
    EXPECT_TRUE(host.ui.calls.empty());
}

TEST(FamilyOffices, TitleMarksByPositionAndMarkCount)
{
    const struct {
        int position;
        uint16_t marks;
        const char* icons;
    } cases[] = {
        {2, 12, "/P056/P060/P060"},
        {1, 4, ""},
        {3, 5, "/P057/P060"},
        {4, 9, "/P058/P060"},
        {5, 20, "/P059/P060/P060/P060"},
        {0, 19, "/P060/P060"},
        {7, 65535, "/P060/P060/P060"},
    };
    for (const auto& c : cases) {
        ModelHost host;
        host.family->SetFamilyRecord(
            FamilyRecordBuilder().Member({.id = 11, .position = c.position, .titleMarks = c.marks}).Build().get());
        EXPECT_EQ(host.family->GetMemberTitleIcons(11, 0), c.icons) << c.position << " " << c.marks;
        // No member has id 12, and an unknown id gives an empty text.
        EXPECT_EQ(host.family->GetMemberTitleIcons(12, 0), "");
    }
}

}  // namespace
}  // namespace kinhall::testing
