/*
 * Checks what a single family member derives from its record: position, short id, and the texts
 * for gender, job, position and last time online. Most tests build a lone CFamilyMember from a
 * prepared record through Init and look at one getter. The contribution test instead sends several
 * records through a whole family, because a gain only exists between two of them. Texts are
 * compared as raw GBK bytes, and the date tests depend on a fixed time zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <string>

#include "ModelHost.h"
#include "RecordBuilder.h"
#include "model/FamilyMember.h"
#include "support/Environment.h"

namespace kinhall::testing {
namespace {

std::unique_ptr<CFamilyMember> MemberFrom(const FamilyMemberRecord& record)
{
    auto member = std::make_unique<CFamilyMember>();
    member->Init(record);
    return member;
}

TEST(FamilyMember, SetPositionTakesOnly0To7)
{
    const struct {
        unsigned int position;
        // The members start at 3, so a refused value can be told from an accepted 0 or 7.
        // 0xFFFFFFFF is what -1 becomes as unsigned and must be refused too.
        int result;
        int kept;
    } cases[] = {{0, 1, 0}, {7, 1, 7}, {8, 0, 3}, {0xFFFFFFFFu, 0, 3}};
    for (const auto& c : cases) {
        const auto member = MemberFrom(MakeMember({.position = 3}));
        EXPECT_EQ(member->SetPosition(c.position), c.result) << c.position;
        EXPECT_EQ(member->GetPosition(), c.kept) << c.position;
    }
}

TEST(FamilyMember, ShortIdNeedsIdKind1)
{
    const struct {
        uint64_t id;
        uint32_t shortId;
    } cases[] = {
        {0x0021000012345678, 0x12345678},
        {0x0001000000000031, 0x31},
        {0x0012000012345678, 0},
        {0x0000000012345678, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemberFrom(MakeMember({.id = c.id}))->GetShortId(), c.shortId) << std::hex << c.id;
}

TEST(FamilyMember, GenderAndJobTexts)
{
    auto withGender = [](int8_t gender) {
        FamilyMemberRecord record = MakeMember({});
        record.gender = gender;
        return MemberFrom(record);
    };
    EXPECT_STREQ(withGender(1)->GetGenderText(), "\xc4\xd0");
    EXPECT_STREQ(withGender(2)->GetGenderText(), "\xc5\xae");
    EXPECT_STREQ(withGender(0)->GetGenderText(), "");
    EXPECT_STREQ(withGender(3)->GetGenderText(), "");

    auto jobText = [](int8_t job) {
        FamilyMemberRecord record = MakeMember({});
        record.job = job;
        // Copied into a string because the member is destroyed when the lambda returns, and the
        // text may belong to it.
        return std::string(MemberFrom(record)->GetJobText());
    };
    const std::set<std::string> jobs = {jobText(1), jobText(2), jobText(3), jobText(4)};
    // The set drops duplicates, so a size of 4 proves four different texts without fixing their
    // wording. Jobs 0 and -1 fall back to the text of job 4.
    EXPECT_EQ(jobs.size(), 4u);
    EXPECT_FALSE(jobs.count(""));
    EXPECT_EQ(jobText(0), jobText(4));
    EXPECT_EQ(jobText(-1), jobText(4));
}

TEST(FamilyMember, PositionNamesOutsideTheTableAreEmpty)
{
    std::set<std::string> names;
    for (int position = 0; position <= 7; ++position)
        names.insert(MemberFrom(MakeMember({.position = position}))->GetPositionName());
    EXPECT_EQ(names.size(), 8u);
    EXPECT_FALSE(names.count(""));

    // 127 and -128 are the ends of int8_t; negative values must not index the table either.
    for (int position : {8, 127, -1, -128})
        EXPECT_STREQ(MemberFrom(MakeMember({.position = position}))->GetPositionName(), "") << position;
}

// The local member tells each gain of territory contribution after the first record,
// with a GBK text.
TEST(FamilyMember, LocalContributionGainsAreTold)
{
    ModelHost host;
    auto take = [&](uint8_t mode, int32_t mine, int32_t others) {
        host.family->SetFamilyRecord(FamilyRecordBuilder()
                                         .Mode(mode)
                                         .Member({.id = kLocalPlayerId, .contribution = mine})
                                         .Member({.id = 11, .contribution = others})
                                         .Build()
                                         .get());
    };

    // The first record only sets the baseline of 100, so nothing is told.
    take(kRebuildMode, 100, 100);
    EXPECT_TRUE(host.tipHost.tips.empty());

    // The local gain is 130 - 100 = 30. The other member gains 400 in the same record and causes
    // no tip.
    take(kMergeMode, 130, 500);
    ASSERT_EQ(host.tipHost.tips.size(), 1u);
    EXPECT_EQ(host.tipHost.tips[0].textId, 53122);
    // The literal is split around the digits because a hex escape takes in every hex digit that
    // follows it; "30" would otherwise become part of the escape before it.
    EXPECT_EQ(host.tipHost.tips[0].text, "\xbb\xf1\xb5\xc3"
                                         "30"
                                         "\xb5\xe3\xc1\xec\xb5\xd8\xb9\xb1\xcf\xd7\xb6\xc8");

    take(kMergeMode, 130, 900);
    // Neither an unchanged value nor a drop is told, but the drop to 120 does become the new
    // baseline.
    take(kMergeMode, 120, 900);
    EXPECT_EQ(host.tipHost.tips.size(), 1u);

    take(kMergeMode, 150, 900);
    ASSERT_EQ(host.tipHost.tips.size(), 2u);
    // 150 - 120 is 30; measured from the earlier peak of 130 it would be 20.
    EXPECT_NE(host.tipHost.tips[1].text.find("30"), std::string::npos);

    // New objects start a new baseline.
    take(kRebuildMode, 400, 900);
    EXPECT_EQ(host.tipHost.tips.size(), 2u);
}

class LastOnlineText : public ::testing::Test {
private:
    // In a POSIX zone string the sign is reversed, so "CST-8" lies eight hours east of UTC. As a
    // fixture member it is in place before the test body runs.
    const ScopedTimeZone m_zone {"CST-8"};
};

// 2009-12-31 20:00 UTC, already the next day eight hours east.
constexpr uint32_t kNewYearEve = 1262289600;

TEST_F(LastOnlineText, IsTheLocalDateWhileOffline)
{
    const auto member = MemberFrom(MakeMember({.lastOnline = kNewYearEve}));

    // Local time is 04:00 on 1 January 2010, so year, month and day all differ from the UTC date.
    // Month and day carry no leading zero.
    EXPECT_STREQ(member->GetLastOnlineText(), "2010"
                                             "\xc4\xea"
                                             "1"
                                             "\xd4\xc2"
                                             "1"
                                             "\xc8\xd5");
}

TEST_F(LastOnlineText, IsTheOnlineTextWhileOnline)
{
    // The last online time is set as well, which shows that the online flag takes precedence over
    // the date.
    const auto member = MemberFrom(MakeMember({.online = true, .lastOnline = kNewYearEve}));

    EXPECT_STREQ(member->GetLastOnlineText(), "\xd4\xda\xcf\xdf");
}

}  // namespace
}  // namespace kinhall::testing
