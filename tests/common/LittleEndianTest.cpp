// Typed wire fields: a record keeps its byte layout, and a field is read and written only
// as its own value.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "LittleEndian.h"

namespace kinhall {
namespace {

// No conversion either way: a reader that wants another signedness has to say so.
static_assert(!std::is_convertible_v<le::UInt32, uint32_t> && !std::is_convertible_v<le::UInt32, int32_t>);
static_assert(!std::is_convertible_v<uint32_t, le::UInt32> && !std::is_assignable_v<le::UInt32&, uint32_t>);
static_assert(std::is_same_v<decltype(le::Int16 {}.get()), int16_t>);
static_assert(std::is_same_v<decltype(le::UInt64 {}.get()), uint64_t>);

#pragma pack(push, 1)
struct Unaligned {
    uint8_t lead;
    le::Int32 value;
    le::UInt64 id;
    le::UInt16 code;
};
#pragma pack(pop)
static_assert(sizeof(Unaligned) == 15);
static_assert(offsetof(Unaligned, value) == 1 && offsetof(Unaligned, id) == 5 && offsetof(Unaligned, code) == 13);

TEST(LittleEndianFields, ReadAndWriteTheirBytesLowFirstWithoutAlignment)
{
    Unaligned record {};
    record.value.set(-2);
    record.id.set(uint64_t {0x0000000200000001});
    record.code.set(uint16_t {0xBEEF});

    uint8_t bytes[sizeof record];
    std::memcpy(bytes, &record, sizeof record);
    const uint8_t expected[] = {0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 2, 0, 0, 0, 0xEF, 0xBE};
    EXPECT_EQ(0, std::memcmp(bytes, expected, sizeof expected));
    EXPECT_EQ(record.value.get(), -2);
    EXPECT_EQ(record.id.get(), uint64_t {0x0000000200000001});
    EXPECT_EQ(record.code.get(), 0xBEEF);
}

}  // namespace
}  // namespace kinhall
