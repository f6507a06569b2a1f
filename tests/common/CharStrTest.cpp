// Double-byte-safe truncation and the byte walk behind it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CharStr.h"
#include "support/AssertionCapture.h"

namespace kinhall::testing {
namespace {

const std::string kLengthReport = "ASSERT Detected:\n  expression is: len > 0\n  file = charstr\n  line=303\n\n";
const std::string kPositionReport =
    "ASSERT Detected:\n  expression is: pos < (int)strlen(buffer)\n  file = charstr\n  line=15\n\n";

// "\xB0\xA1" is one two-byte character.
TEST(CopyTruncated, CutsWithoutSplittingACharacter)
{
    struct Case {
        const char* src;
        int len;
        bool ellipsis;
        const char* result;
        bool reportsLength;
    };
    const Case cases[] = {
        {"abcdef", 6, true, "abcdef", false},                             // fits exactly: whole, no "..."
        {"abc", 6, true, "abc", false},
        {"abcdefghijklmnopqrst", 18, true, "abcdefghijklmno...", false},  // 15 bytes and "..."
        {"abcdefghijklmnopqrst", 18, false, "abcdefghijklmnopqr", false},
        {"abcdefghijklmn\xB0\xA1opqr", 18, true, "abcdefghijklmn...", false},  // byte 14 starts a character
        {"abcdefghijklm\xB0\xA1opqrs", 18, true, "abcdefghijklm\xB0\xA1...", false},  // byte 14 ends one
        {"abc\xB0\xA1", 4, false, "abc", false},
        {"a\xB0\xA1" "bc", 3, false, "a\xB0\xA1", false},
        {"abcdef", 3, true, "abc", false},  // no room for "..."
        {"ab\xB0\xA1" "cd", 3, true, "ab", false},
        {"\xB0\xA1\xB0\xA1\xB0\xA1", 4, true, "...", true},
        {"\xB0\xA1" "bc", 1, false, "", true},
        {"abc", 0, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.src << "\" to " << c.len << (c.ellipsis ? " with ..." : ""));
        AssertionCapture capture;
        // Exactly the room the caller must give, so a byte too many is an overflow.
        std::vector<char> dst(static_cast<size_t>(c.len) + 1, '#');
        CopyTruncated(dst.data(), c.len, c.src, c.ellipsis);
        EXPECT_STREQ(dst.data(), c.result);
        EXPECT_EQ(capture.Text(), c.reportsLength ? kLengthReport : "");
    }
}

// A field of eight bytes as the server may fill it: to its end without a terminator, or not.
TEST(TerminateInField, CutsAFullFieldWithoutSplittingACharacter)
{
    constexpr int kWidth = 8;
    struct Case {
        std::string field;
        const char* text;
    };
    const Case cases[] = {
        {"abcdefgh", "abcdefg"},
        {"\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1", "\xB0\xA1\xB0\xA1\xB0\xA1"},  // byte 6 starts a character
        {"a\xB0\xA1\xB0\xA1\xB0\xA1" "b", "a\xB0\xA1\xB0\xA1\xB0\xA1"},   // byte 6 ends one
        {std::string("abc\0efgh", kWidth), "abc"},                   // ended already: the text as it was
        {std::string("\xB0\xA1\xB0\xA1\xB0\xA1\xB0\0", kWidth), "\xB0\xA1\xB0\xA1\xB0\xA1\xB0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.field));
        AssertionCapture capture;
        // Exactly the field's bytes, so a byte written past it is an overflow.
        std::vector<char> field(c.field.begin(), c.field.end());
        TerminateInField(field.data(), kWidth);
        EXPECT_STREQ(field.data(), c.text);
        EXPECT_EQ(field.back(), '\0');
        EXPECT_EQ(capture.Text(), "");
    }
}

TEST(GetCharKind, WalksLeadAndTrailBytes)
{
    struct Case {
        const char* text;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"\xB0\xA1\x80\x41", {1, 2, 1, 2}},  // after a trail byte, 0x80 starts a character
        {"\x80\x41", {0, 0}},                // but not at the start
        {"\xFF\x41", {0, 0}},
        {"a\xB0\xA1" "b", {0, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        AssertionCapture capture;
        std::vector<int> kinds;
        for (int pos = 0; pos < static_cast<int>(c.kinds.size()); ++pos)
            kinds.push_back(GetCharKind(pos, c.text));
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(GetCharKind(-1, c.text), kSingleByte);
        EXPECT_EQ(capture.Text(), "");
    }
}

// Asked past the end, it reports and stays inside the text (a heap copy of exactly its
// size lets the address sanitizer see a read past the terminator).
TEST(GetCharKind, PositionAtOrPastTheEndIsReported)
{
    const std::string text = "a\xB0";
    for (const int pos : {2, 3, 100}) {
        SCOPED_TRACE(pos);
        std::vector<char> exact(text.begin(), text.end());
        exact.push_back('\0');
        AssertionCapture capture;
        GetCharKind(pos, exact.data());
        EXPECT_EQ(capture.Text(), kPositionReport);
    }
}

}  // namespace
}  // namespace kinhall::testing
