// Field access of packed records: a field is read and written only as a value of its own
// width, and without alignment.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "ByteStream.h"

namespace kinhall {
namespace {

template <class T, class Field>
concept Loadable = requires(const Field& field) { LoadField<T>(field); };

template <class T, class Field>
concept Storable = requires(Field& field, T value) { StoreField(field, value); };

using TwoBytes = uint8_t[2];
using FourBytes = uint8_t[4];
using EightBytes = uint8_t[8];

// A field as wide as the value is read and written; any other width, and bytes that are
// no array of known width, do not compile.
static_assert(Loadable<int16_t, TwoBytes> && Storable<int16_t, TwoBytes>);
static_assert(Loadable<uint32_t, FourBytes> && Storable<uint32_t, FourBytes>);
static_assert(Loadable<uint64_t, EightBytes> && Storable<uint64_t, EightBytes>);
static_assert(!Loadable<int32_t, TwoBytes> && !Storable<int32_t, TwoBytes>);
static_assert(!Loadable<uint64_t, FourBytes> && !Storable<uint64_t, FourBytes>);
static_assert(!Loadable<uint16_t, FourBytes> && !Storable<uint16_t, FourBytes>);
static_assert(!Loadable<uint32_t, const uint8_t*> && !Storable<uint32_t, uint8_t*>);
static_assert(!Storable<uint32_t, const FourBytes>);

#pragma pack(push, 1)
struct Unaligned {
    uint8_t lead;
    uint8_t value[4];
    uint8_t id[8];
};
#pragma pack(pop)

TEST(ByteStreamFields, ReadAndWriteLittleEndianWithoutAlignment)
{
    Unaligned record {};
    StoreField(record.value, int32_t {-2});
    StoreField(record.id, uint64_t {0x0000000200000001});

    const uint8_t expectedValue[4] = {0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(0, std::memcmp(record.value, expectedValue, sizeof expectedValue));
    EXPECT_EQ(record.id[0], 1);
    EXPECT_EQ(record.id[4], 2);
    EXPECT_EQ(record.lead, 0);
    EXPECT_EQ(LoadField<int32_t>(record.value), -2);
    EXPECT_EQ(LoadField<uint32_t>(record.value), 0xFFFFFFFEu);
    EXPECT_EQ(LoadField<uint64_t>(record.id), uint64_t {0x0000000200000001});
}

}  // namespace
}  // namespace kinhall
