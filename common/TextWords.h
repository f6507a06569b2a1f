// Texts read eight bytes at a time, as words that compare like the bytes they hold: the
// first byte is the word's highest, and the bytes behind a text's end read as zero. A
// text's bytes are never zero before its end, so a text that ends earlier compares first,
// as with strcmp.
#pragma once

#include <bit>
#include <cstdint>

namespace kinhall {

// The eight bytes from `bytes` on as a big-endian word. Written out so that compilers turn
// it into one load and a byte swap.
inline uint64_t BigEndianWord(const void* bytes)
{
    const auto* b = static_cast<const uint8_t*>(bytes);
    return uint64_t {b[0]} << 56 | uint64_t {b[1]} << 48 | uint64_t {b[2]} << 40 | uint64_t {b[3]} << 32 |
           uint64_t {b[4]} << 24 | uint64_t {b[5]} << 16 | uint64_t {b[6]} << 8 | uint64_t {b[7]};
}

// A byte of 0x80 for every zero byte of the word, 0 for every other byte.
inline uint64_t ZeroBytes(uint64_t word)
{
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    return ~(((word & kLow7) + kLow7) | word | kLow7);
}

// The word as far as the text goes, `zeros` being its ZeroBytes: what follows the text's
// end, if it ends in the word, reads as zero.
inline uint64_t UpToEnd(uint64_t word, uint64_t zeros)
{
    const int kept = std::countl_zero(zeros);
    return kept == 0 ? 0 : word & ~uint64_t {0} << (64 - kept);
}

inline uint64_t UpToEnd(uint64_t word) { return UpToEnd(word, ZeroBytes(word)); }

}  // namespace kinhall
