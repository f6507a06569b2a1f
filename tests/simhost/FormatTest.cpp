/*
 * Checks the two printf-style formatters: FormatWithWord, which fills a format from a single
 * machine word, and FormatV, which works on a va_list and limits the length of its result.
 */
#include "Format.h"

#include <gtest/gtest.h>

namespace simhost {
namespace {

TEST(FormatWithWord, FillsTheOneConversionWithTheWordAsItsType)
{
    static const char kName[] = "ab";
    // For %s the word is the address of the text; a word of 0 gives an empty text instead of being
    // followed.
    const intptr_t name = reinterpret_cast<intptr_t>(kName);
    const struct {
        const char* format;
        intptr_t word;
        const char* text;
    } cases[] = {
        {"pLog->wEvent=%d", 26, "pLog->wEvent=26"},
        {"%d", -1, "-1"},
        {"%u|", 7, "7|"},
        {"%04x", 255, "00ff"},
        {"%c", 'A', "A"},
        {"%ld", -3, "-3"},
        {"%lld", -4, "-4"},
        {"%5s|", name, "   ab|"},
        {"[%s]", name, "[ab]"},
        {"[%s]", 0, "[]"},
        {"100%% of %d", 5, "100% of 5"},
        {"no conversion", 5, "no conversion"},
        // Anything the word cannot stand for is shown as written, never read.
        {"%d and %d", 1, "%d and %d"},
        {"%f", 1, "%f"},
        {"%*d", 1, "%*d"},
        {"%ls", name, "%ls"},
        {"cut %", 1, "cut %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatWithWord(c.format, c.word), c.text) << c.format;
    EXPECT_EQ(FormatWithWord(nullptr, 1), "");
}

// Turns variable arguments into the va_list that FormatV takes. The text is built before va_end,
// since the list may not be read after it.
std::string Formatted(const char* format, ...)
{
    va_list values;
    va_start(values, format);
    std::string text = FormatV(format, values);
    va_end(values);
    return text;
}

TEST(FormatV, CutsLongResultsAtTheLimit)
{
    const std::string longText(kFormattedTextLimit + 100, 'x');
    // The text is 100 characters over the limit, and exactly those are lost.
    EXPECT_EQ(Formatted("%s", longText.c_str()), longText.substr(0, kFormattedTextLimit));
    EXPECT_EQ(Formatted("%d, '%s'", 3, "y"), "3, 'y'");
    EXPECT_EQ(Formatted(nullptr), "");
}

}  // namespace
}  // namespace simhost
