// The two readings of a fixed text field: a field that is full to its last byte keeps
// every byte when read to its width, and loses its last character when read ended inside.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FieldText.h"

namespace kinhall {
namespace {

constexpr size_t kWidth = 6;

struct FieldCase {
    const char* name;
    std::string bytes;  // the field's kWidth bytes
    std::string fullWidth;
    std::string terminated;
};

TEST(FieldText, ReadsAFieldToItsWidthOrEndedInsideIt)
{
    const FieldCase cases[] = {
        {"short", std::string("Ann\0\0\0", kWidth), "Ann", "Ann"},
        {"empty", std::string(kWidth, '\0'), "", ""},
        {"full", "abcdef", "abcdef", "abcde"},
        {"text after the end", std::string("ab\0cde", kWidth), "ab", "ab"},
        // b0 a1 is one double-byte character: it goes whole.
        {"full, ending in a double-byte character", "abc\xb0\xa1x", "abc\xb0\xa1x", "abc\xb0\xa1"},
        {"full, a double-byte character across the end", "abcd\xb0\xa1", "abcd\xb0\xa1", "abcd"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.bytes.size(), kWidth);
        char field[kWidth];
        std::memcpy(field, c.bytes.data(), kWidth);
        EXPECT_EQ(FullWidthFieldText(field), c.fullWidth);
        EXPECT_EQ(TerminatedFieldText(field), c.terminated);
        EXPECT_EQ(std::string(field, kWidth), c.bytes) << "the field itself stays as it was";
    }
}

}  // namespace
}  // namespace kinhall
