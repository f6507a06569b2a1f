#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "protocol/FamilyMessages.h"
#include "ui/list/FamilyListTexts.h"
#include "ui/list/ListedFamily.h"

namespace kinhall {
namespace {

// The trail byte 0x41 of the double-byte character b0 41 looks like 'A' and must not fold.
TEST(ListedFamily, SearchFoldsOnlySingleByteLetters)
{
    struct Case {
        std::string name;
        std::string search;
        bool matches;
    } const cases[] = {
        {"xABCy", "abc", true},
        {"abc", "abc", true},
        {"ab", "abc", false},
        {"\xb0\x41xy", "\xb0" "a", false},
        {"\xb0\x41xy", "\xb0\x41X", true},
        {"Q\xb0\x41", "q\xb0\x41", true},
        {"\xb0", "\xb0", true},
    };
    // The search text is folded first, as NameMatches is given a folded one.
    for (const Case& c : cases)
        EXPECT_EQ(NameMatches(c.name, FoldedForSearch(c.search)), c.matches) << c.name << " / " << c.search;
}

TEST(ListedFamily, ASearchTextIsCutBetweenCharacters)
{
    // With 256 letters the last character just fits into 258 bytes; with 257 it would be split, so
    // it goes entirely.
    const std::string a256(256, 'a');
    EXPECT_EQ(CutSearchText(a256 + "\xb0\xa1", 258), a256 + "\xb0\xa1");
    EXPECT_EQ(CutSearchText(a256 + "a\xb0\xa1", 258), a256 + "a");
    EXPECT_EQ(CutSearchText("abc", 258), "abc");
}

TEST(ListedFamily, NamesAreTakenWithinTheirFields)
{
    FamilyListRow row {};
    std::memset(row.familyName, 'N', sizeof row.familyName);
    std::memcpy(row.leaderName, "Ann", 3);
    EXPECT_EQ(FamilyNameOf(row), std::string(32, 'N'));
    EXPECT_EQ(LeaderNameOf(row), "Ann");
    EXPECT_STREQ(EndedName(FamilyNameOf(row)).c_str(), std::string(32, 'N').c_str());
}

TEST(FamilyListTexts, WeeklyTimeOnlyForATimeOfTheWeek)
{
    struct Case {
        int weekday, hour, minute;
        bool shown;
    } const cases[] = {
        {0, 0, 0, true}, {6, 23, 59, true}, {7, 0, 0, false}, {0, 24, 0, false}, {0, 0, 60, false}, {-1, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Starts empty, so a refused time must leave it empty.
        char buffer[kWeeklyTimeSize] = {};
        FormatWeeklyTime(buffer, c.weekday, c.hour, c.minute);
        EXPECT_EQ(buffer[0] != '\0', c.shown) << c.weekday << " " << c.hour << ":" << c.minute;
    }
}

TEST(FamilyListTexts, JoinCellOnlyForJoinModesOneToThree)
{
    EXPECT_EQ(JoinCellText(0, true), nullptr);
    EXPECT_EQ(JoinCellText(4, true), nullptr);
    EXPECT_STRNE(JoinCellText(1, false), JoinCellText(2, false));
    // Modes 1 and 3 share a text when the flag is true.
    EXPECT_STREQ(JoinCellText(1, true), JoinCellText(3, true));
    EXPECT_STRNE(JoinCellText(3, true), JoinCellText(3, false));
}

}  // namespace
}  // namespace kinhall
