/*
 * Checks how a record becomes a readable line: GbkToUtf8 converts the host's text, and
 * DescribeRecord writes the kind followed by the fields in the order they were added.
 */
#include "Records.h"

#include <gtest/gtest.h>

#include "TextCodec.h"

namespace simhost {
namespace {

using namespace std::string_literals;

TEST(TextCodec, ConvertsGbkToUtf8AndMarksWhatIsNoCharacter)
{
    EXPECT_EQ(GbkToUtf8("\xbc\xd2\xd7\xe5"), "家族");
    EXPECT_EQ(GbkToUtf8("/C38\xbc\xd2/C00"), "/C38家/C00");
    // The literal is split because "\xffb" would be read as one longer hex escape.
    EXPECT_EQ(GbkToUtf8("a\xff" "b"), "a?b");
    EXPECT_EQ(GbkToUtf8("\xbc"), "?") << "a lead byte cut off at the end";
}

TEST(DescribeRecord, GivesOneReadableLine)
{
    // For bytes, only the zeros at the end are folded: 10 00 01 and ten more zeros print as "10 00
    // 01 then zeros", with the inner zero kept. Sixty bytes without such a tail are cut short with
    // "...", while the count in brackets still gives the full size.
    struct Case {
        Record record;
        const char* line;
    } cases[] = {
        {Record {"chat", {}}.Number("channel", 46).Text("text", "\xbc\xd2 \"a\"\nb\\"),
         "chat channel=46 text=\"家 \\\"a\\\"\\nb\\\\\""},
        {Record {"send", {}}.Number("protocol", 50).Bytes("bytes", std::string(15210, '\0')),
         "send protocol=50 bytes=[15210 bytes] then zeros"},
        {Record {"send", {}}.Bytes("bytes", "\x10\x00\x01"s + std::string(10, '\0')),
         "send bytes=[13 bytes] 10 00 01 then zeros"},
        {Record {"send", {}}.Bytes("bytes", std::string(60, '\x01')),
         "send bytes=[60 bytes] 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 "
         "01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 ..."},
        {Record {"route", {}}.Bytes("bytes", ""), "route bytes=[0 bytes]"},
        {Record {"log", {}}.Text("text", "a\0b\x1b"s), "log text=\"a\\x00b\\x1b\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeRecord(c.record), c.line);
}

}  // namespace
}  // namespace simhost
