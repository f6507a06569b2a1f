/*
 * Runs EscapeQuoted over a table of texts: quotes, backslashes and line breaks gain a backslash
 * escape, byte by byte, and other text stays as it is.
 */
#include <gtest/gtest.h>

#include "QuotedText.h"

namespace kinhall {
namespace {

TEST(EscapeQuoted, KeepsOutsideTextInsideItsQuotes)
{
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Oakhall", "Oakhall"},
        {"it's", "it\\'s"},
        {"a\\b", "a\\\\b"},
        {"line\nnext\r", "line\\nnext\\r"},
        {"'); os.exit() --", "\\'); os.exit() --"},
        // A GBK character whose trail byte is '\'.
        {"\x95\x5c", "\x95\\\\"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeQuoted(c.text), c.escaped) << c.text;
    // Null gives the same result as empty text.
    EXPECT_EQ(EscapeQuoted(nullptr), "");
}

}  // namespace
}  // namespace kinhall
