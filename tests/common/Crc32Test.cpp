// The CRC-32 table against a shift register fed one bit at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Crc32.h"

namespace kinhall {
namespace {

constexpr uint32_t kPolynomial = 0x04C11DB7u;

// The register after the eight bits of `byte`, most significant first, from zero.
uint32_t ShiftRegisterAfter(uint8_t byte)
{
    uint32_t reg = 0;
    for (int bit = 7; bit >= 0; --bit) {
        const bool feedback = ((reg >> 31) ^ (byte >> bit)) & 1u;
        reg <<= 1;
        if (feedback)
            reg ^= kPolynomial;
    }
    return reg;
}

TEST(CrcTable, EntriesMatchTheShiftRegister)
{
    const CrcTable table;
    EXPECT_EQ(table[0], 0u);
    EXPECT_EQ(table[1], kPolynomial);
    EXPECT_EQ(table[128], 0x690CE0EEu);
    EXPECT_EQ(table[255], 0xB1F740B4u);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(table[i], ShiftRegisterAfter(static_cast<uint8_t>(i))) << "entry " << i;
}

// The table drives the usual byte-wise CRC: the standard check value of "123456789"
// for the non-reflected CRC-32 with an all-ones start and no final inversion.
TEST(CrcTable, GivesTheKnownCheckValue)
{
    const CrcTable table;
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : std::string("123456789"))
        crc = (crc << 8) ^ table[static_cast<int>((crc >> 24) ^ static_cast<uint8_t>(c))];
    EXPECT_EQ(crc, 0x0376E6E7u);
}

}  // namespace
}  // namespace kinhall
