/*
 * Checks Pack, which turns numbers and texts into bytes as a format of blank-separated items
 * directs, and Hex, which shows bytes as text. Tables of cases feed Pack: one compares the exact
 * bytes, the other expects a refusal with an error text.
 */
#include "Pack.h"

#include <gtest/gtest.h>

namespace simhost {
namespace {

using namespace std::string_literals;

// Numbers travel as Lua numbers do.
double N(long long value) { return static_cast<double>(value); }

// Shared by both tables; the refused cases leave bytes empty, and it is not compared there.
struct Packed {
    const char* format;
    std::vector<PackArgument> arguments;
    std::string bytes;
};

TEST(Pack, WritesEveryItemKindLittleEndian)
{
    // The longest case reads: u16 50 gives 32 00, u8 1 gives 01, s4 pads its two bytes to bc d2 00
    // 00, x1 adds 00 and i8 -128 gives 80, nine bytes in all. The u64 given as a double is 2^64 -
    // 2048, the largest double that still fits.
    const Packed cases[] = {
        {"u8", {N(0xab)}, "\xab"s},
        {"u16", {N(0x0102)}, "\x02\x01"s},
        {"u32", {N(0x01020304)}, "\x04\x03\x02\x01"s},
        {"u64", {N(0x001f2e3d4c5b6a79)}, "\x79\x6a\x5b\x4c\x3d\x2e\x1f\x00"s},
        {"u64", {18446744073709549568.0}, "\x00\xf8\xff\xff\xff\xff\xff\xff"s},
        {"i8", {N(-1)}, "\xff"s},
        {"i16", {N(-2)}, "\xfe\xff"s},
        {"i32", {-2147483648.0}, "\x00\x00\x00\x80"s},
        {"i64", {N(-3)}, "\xfd\xff\xff\xff\xff\xff\xff\xff"s},
        {"s4", {"ab"s}, "ab\0\0"s},
        {"s2", {"ab"s}, "ab"s},
        {"s3", {""s}, "\0\0\0"s},
        {"x3", {}, "\0\0\0"s},
        {"u16 u8 s4 x1 i8", {N(50), N(1), "\xbc\xd2"s, N(-128)}, "\x32\x00\x01\xbc\xd2\0\0\0\x80"s},
        {"  u8\tu8  ", {N(1), N(2)}, "\x01\x02"s},
        {"", {}, ""s},
    };
    for (const Packed& packed : cases) {
        const PackResult result = Pack(packed.format, packed.arguments);
        ASSERT_TRUE(result.ok) << packed.format << ": " << result.error;
        EXPECT_EQ(result.bytes, packed.bytes) << packed.format;
    }
}

TEST(Pack, RefusesWhatDoesNotFit)
{
    // The range cases sit just past each limit, such as 256 for u8 and 2^64 for u64, and must not
    // wrap round. The others are fractions, arguments of the wrong type or number, texts longer
    // than their field, and items with an unknown or unusable size.
    const Packed cases[] = {
        {"u8", {N(256)}, ""},
        {"u8", {N(-1)}, ""},
        {"i8", {N(128)}, ""},
        {"i8", {N(-129)}, ""},
        {"u16", {N(65536)}, ""},
        {"i16", {N(-32769)}, ""},
        {"u32", {4294967296.0}, ""},
        {"i32", {2147483648.0}, ""},
        {"u64", {18446744073709551616.0}, ""},
        {"i64", {9223372036854775808.0}, ""},
        {"u8", {1.5}, ""},
        {"u8", {"1"s}, ""},
        {"s2", {"abc"s}, ""},
        {"s2", {N(7)}, ""},
        {"u8", {}, ""},
        {"u8", {N(1), N(2)}, ""},
        {"x2", {N(1)}, ""},
        {"u24", {N(1)}, ""},
        {"s0", {""s}, ""},
        {"x", {}, ""},
        {"s-1", {""s}, ""},
        {"x99999999", {}, ""},
        {"u8,u8", {N(1), N(2)}, ""},
    };
    for (const Packed& packed : cases) {
        const PackResult result = Pack(packed.format, packed.arguments);
        EXPECT_FALSE(result.ok) << packed.format;
        EXPECT_FALSE(result.error.empty()) << packed.format;
    }
}

TEST(Hex, WritesLowercasePairsSeparatedBySpaces)
{
    EXPECT_EQ(Hex(""), "");
    EXPECT_EQ(Hex("\x0a"s), "0a");
    // The s suffix keeps the leading zero byte; as a plain C string this would be empty.
    EXPECT_EQ(Hex("\x00\xff\x10\xab"s), "00 ff 10 ab");
}

}  // namespace
}  // namespace simhost
