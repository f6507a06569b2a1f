/*
 * Checks the bounded formatter by its result and by the bytes it leaves behind. The result is 1
 * when the text fits or a cut is allowed, and 0 when a cut is not allowed or an argument is
 * unusable.
 */
#include "FormatTextSafe.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace kinhall {
namespace {

struct Case {
    const char* text;
    int size;
    bool allowTruncate;
    int result;
    const char* buffer;
};

TEST(FormatTextSafe, TellsWhetherTheTextFittedAndAlwaysTerminates)
{
    // Size 4 holds three characters and the terminator, so "abcd" leaves "abc" either way and only
    // the result tells the cases apart.
    const Case cases[] = {
        {"abc", 4, false, 1, "abc"},
        {"abcd", 4, false, 0, "abc"},
        {"abcd", 4, true, 1, "abc"},
        {"", 1, false, 1, ""},
        {"a", 1, false, 0, ""},
    };
    for (const Case& c : cases) {
        char buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(FormatTextSafe(buffer, c.size, c.allowTruncate, "%s", c.text), c.result) << c.text << " " << c.size;
        EXPECT_STREQ(buffer, c.buffer) << c.text << " " << c.size;
        EXPECT_EQ(buffer[c.size], 'x') << "nothing is written past the buffer";
    }
}

TEST(FormatTextSafe, RefusesWithoutBufferSizeOrFormatAndLeavesTheBuffer)
{
    // These four bytes have no terminator, so the check below compares them by length.
    char buffer[4] = {'k', 'e', 'p', 't'};
    EXPECT_EQ(FormatTextSafe(nullptr, 4, true, "%s", "a"), 0);
    EXPECT_EQ(FormatTextSafe(buffer, 0, true, "%s", "a"), 0);
    EXPECT_EQ(FormatTextSafe(buffer, -1, true, "%s", "a"), 0);
    EXPECT_EQ(FormatTextSafe(buffer, 4, true, nullptr), 0);
    EXPECT_EQ(std::string(buffer, 4), "kept");
}

TEST(FormatTextSafe, AnArgumentStaysData)
{
    char buffer[16];
    EXPECT_EQ(FormatTextSafe(buffer, sizeof buffer, false, "[%s]", "%d%s%n"), 1);
    EXPECT_STREQ(buffer, "[%d%s%n]");
}

}  // namespace
}  // namespace kinhall
