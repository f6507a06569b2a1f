#include <gtest/gtest.h>

#include <vector>

#include "ModelHost.h"
#include "RecordBuilder.h"

namespace kinhall::testing {
namespace {

std::vector<int32_t> Times(const FamilyLogList& logs)
{
    std::vector<int32_t> times;
    for (const FamilyLogEntry* entry : logs)
        times.push_back(entry->time.get());
    return times;
}

TEST(FamilyLogs, BothBlocksMergeByTimeAndSplitByEvent)
{
    ModelHost host;
    host.family->SetFamilyRecord(
        FamilyRecordBuilder().Logs(MakeLogBlock({{100, 5}, {300, 113}, {400, 200}})).Build().get());
    // The recent entries are out of order and their times fall between those of the record, so
    // appending one block to the other would not pass.
    const FamilyLogBlock recent = MakeLogBlock({{200, 1}, {50, 30}, {250, 114}, {260, 0}});

    host.family->SetRecentLogs(&recent);

    EXPECT_EQ(Times(host.family->GetAllLogs()), (std::vector<int32_t> {50, 100, 200, 250, 260, 300, 400}));
    // Codes 113 (time 300) and 114 (time 250) appear in both lists. Codes 200 and 0 go to list 1
    // only.
    EXPECT_EQ(Times(host.family->GetLogList(0)), (std::vector<int32_t> {50, 100, 250, 300}));
    EXPECT_EQ(Times(host.family->GetLogList(1)), (std::vector<int32_t> {200, 250, 260, 300, 400}));
    // Comparing addresses shows that index 5 yields the very same list as index 1, not an equal
    // copy.
    EXPECT_EQ(&host.family->GetLogList(5), &host.family->GetLogList(1));
    // One callback comes from SetFamilyRecord and one from SetRecentLogs.
    EXPECT_EQ(host.ui.ArgsOf(ui_callback::kSetFamilyUILog), (std::vector<std::string> {"-1, ''", "-1, ''"}));
}

TEST(FamilyLogs, EveryDevelopmentCodeGoesToTheDevelopmentLogOnly)
{
    // A new host for each code keeps the expected size at 1.
    for (uint16_t code : {5, 10, 13, 14, 15, 16, 17, 29, 30, 34}) {
        ModelHost host;
        host.family->SetFamilyRecord(FamilyRecordBuilder().Logs(MakeLogBlock({{1, code}})).Build().get());
        EXPECT_EQ(host.family->GetLogList(0).size(), 1u) << code;
        EXPECT_TRUE(host.family->GetLogList(1).empty()) << code;
    }
}

TEST(FamilyLogs, EmptyBlocksGiveEmptyListsAndStillTellTheScripts)
{
    ModelHost host;

    host.family->SetFamilyRecord(FamilyRecordBuilder().Build().get());

    EXPECT_TRUE(host.family->GetAllLogs().empty());
    EXPECT_TRUE(host.family->GetLogList(0).empty());
    EXPECT_TRUE(host.family->GetLogList(1).empty());
    EXPECT_EQ(host.ui.ArgsOf(ui_callback::kSetFamilyUILog).size(), 1u);
}

TEST(FamilyLogs, CountsAboveTheBlockAreKeptToIt)
{
    ModelHost host;
    FamilyRecordBuilder builder;
    builder.Raw().logs.count = kMaxLogEntries + 5;
    host.family->SetFamilyRecord(builder.Build().get());
    FamilyLogBlock recent {};
    recent.count = 255;

    host.family->SetRecentLogs(&recent);

    // Each block is cut to kMaxLogEntries by itself, hence twice that number. The zero-filled
    // entries count as well; none is filtered out.
    EXPECT_EQ(host.family->GetAllLogs().size(), 2u * kMaxLogEntries);
}

TEST(FamilyLogs, RecentLogsLeaveTheChangedFlagAlone)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Build().get());
    const FamilyLogBlock recent = MakeLogBlock({{10, 1}});

    // Taking the flag also clears it. This has to come before SetRecentLogs, or the 1 left by the
    // record would hide whether the recent block sets it.
    EXPECT_EQ(host.family->TakeChangedFlag(), 1);
    host.family->SetRecentLogs(&recent);
    EXPECT_EQ(host.family->TakeChangedFlag(), 0);
}

TEST(FamilyLogs, NoRecentBlockChangesNothing)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Logs(MakeLogBlock({{10, 1}})).Build().get());
    // Drops the callback made by SetFamilyRecord, so that the final check sees only what the null
    // block causes.
    host.ui.calls.clear();

    host.family->SetRecentLogs(nullptr);

    EXPECT_EQ(host.family->GetAllLogs().size(), 1u);
    EXPECT_TRUE(host.ui.calls.empty());
}

}  // namespace
}  // namespace kinhall::testing
