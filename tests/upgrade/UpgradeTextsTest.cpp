// The upgrade window's pure texts: durations, remaining times and friendship stages.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "ByteStream.h"
#include "texts/GbkTexts.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace {

// Checks static text functions of the upgrade window's logic against literal tables, with no host
// started. Expected durations and times are built by running the shared format strings through
// snprintf, so a case fixes the chosen format and its numbers rather than the wording. Stage cases
// share a row built from five thresholds.
template <class... Arguments>
std::string Formatted(const char* format, Arguments... arguments)
{
    char text[128];
    std::snprintf(text, sizeof text, format, arguments...);
    return text;
}

struct DurationCase {
    uint32_t seconds;
    const char* format;
    int shown;
};

TEST(UpgradeTexts, DurationsRoundUpToTheirUnit)
{
    // Units change just past 100 seconds, then at 3600 and 86400: 101 gives 2 minutes, while 3599
    // gives 60 minutes, not an hour. UINT32_MAX is 49710 days and a remainder, hence 49711.
    const DurationCase cases[] = {
        {0, gbk::kSecondsFormat, 0},          {100, gbk::kSecondsFormat, 100},     {101, gbk::kMinutesFormat, 2},
        {3599, gbk::kMinutesFormat, 60},      {3600, gbk::kHoursFormat, 1},        {3601, gbk::kHoursFormat, 2},
        {86399, gbk::kHoursFormat, 24},       {86400, gbk::kDaysFormat, 1},        {86401, gbk::kDaysFormat, 2},
        // Rounding up the largest value must not wrap to a small one.
        {UINT32_MAX, gbk::kDaysFormat, 49711},
    };
    for (const DurationCase& c : cases)
        EXPECT_EQ(CFamilyUpgradeUILogic::FormatDuration(c.seconds), Formatted(c.format, c.shown)) << c.seconds;
}

TEST(UpgradeTexts, RemainingTimeTakesTheDayFormOnlyFromOneDay)
{
    // Negative time shows as zero; 90061 is 86400 + 3661, one of each unit.
    EXPECT_EQ(CFamilyUpgradeUILogic::FormatRemainingTime(-5), Formatted(gbk::kRemainingFormat, 0, 0, 0));
    EXPECT_EQ(CFamilyUpgradeUILogic::FormatRemainingTime(3661), Formatted(gbk::kRemainingFormat, 1, 1, 1));
    EXPECT_EQ(CFamilyUpgradeUILogic::FormatRemainingTime(90061), Formatted(gbk::kRemainingDaysFormat, 1, 1, 1, 1));
}

FriendKindRow StagesOf(const int (&thresholds)[kFriendStages])
{
    FriendKindRow row {};
    for (int i = 0; i < kFriendStages; ++i) {
        std::snprintf(row.stages[i].name, sizeof row.stages[i].name, "stage%d", i);
        kinhall::StoreField<int32_t>(row.stages[i].threshold, thresholds[i]);
    }
    return row;
}

// `remaining` is what is left of the value after earlier stages are subtracted, not what the next
// stage still needs.
struct StageCase {
    int value;
    const char* name;
    int remaining;
    int threshold;
    int mark;
};

TEST(UpgradeTexts, AFriendshipValueUsesUpEachStageInTurn)
{
    const FriendKindRow row = StagesOf({100, 200, 300, 400, 500});
    // 350 less 100 and 200 leaves 50 in stage2. A value equal to a threshold stays in that stage,
    // and the last stage keeps any excess: 5000 - 1000 = 4000.
    const StageCase cases[] = {
        {50, "stage0", 50, 100, 1},   {100, "stage0", 100, 100, 1}, {101, "stage1", 1, 200, 2},
        {350, "stage2", 50, 300, 2},  {5000, "stage4", 4000, 500, 2}, {-7, "stage0", -7, 100, 1},
    };
    for (const StageCase& c : cases) {
        const CFamilyUpgradeUILogic::FriendStageResult stage = CFamilyUpgradeUILogic::GetFriendStage(c.value, row);
        EXPECT_STREQ(stage.name, c.name) << c.value;
        EXPECT_EQ(stage.remaining, c.remaining) << c.value;
        EXPECT_EQ(stage.threshold, c.threshold) << c.value;
        EXPECT_EQ(stage.mark, c.mark) << c.value;
    }
}

TEST(UpgradeTexts, AStageNameFillingItsWholeFieldIsReadWithinIt)
{
    FriendKindRow row = StagesOf({10, 10, 10, 10, 10});
    // This overwrites the terminator too, so the name's length must come from the field size.
    std::memset(row.stages[0].name, 'n', sizeof row.stages[0].name);
    EXPECT_EQ(std::string(CFamilyUpgradeUILogic::GetFriendStage(1, row).name), std::string(kFriendNameSize, 'n'));
}

}  // namespace
