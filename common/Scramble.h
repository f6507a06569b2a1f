// Scrambled literals. SCRAMBLED("text") is encoded while the library is compiled, so the
// plain text never appears in the binary; UnscrambleText turns it back into a cached
// plain copy that lives until unload.
//
//   gameUI = FindModule(UNSCRAMBLED(module_names::kChat));
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kinhall {

namespace scramble {

// Symbol i encodes the value i; any other byte decodes as 0, like the first symbol.
inline constexpr char kAlphabet[] = "qKhVnLxTaRwMzEjP";
inline constexpr uint16_t kKey[26] = {0x3A5C, 0x11D7, 0x0E29, 0x5B93, 0x2F4E, 0x70B1, 0x1C68, 0x4AF2, 0x0D3D,
                                      0x6687, 0x29C4, 0x137A, 0x58E6, 0x0B1F, 0x7E52, 0x33A9, 0x44CD, 0x6130,
                                      0x1F8B, 0x0275, 0x5D16, 0x38EA, 0x2764, 0x4C0E, 0x159F, 0x6AD3};
inline constexpr int kKeyLength = 26;

constexpr uint8_t KeyByte(size_t index) { return static_cast<uint8_t>(kKey[index % kKeyLength] & 0xFF); }

}  // namespace scramble

template <size_t N>
struct FixedString {
    char text[N] {};
    constexpr FixedString(const char (&plain)[N])
    {
        for (size_t i = 0; i < N; ++i)
            text[i] = plain[i];
    }
};

template <size_t N>
consteval std::array<char, 2 * (N - 1) + 1> Scramble(const FixedString<N>& plain)
{
    std::array<char, 2 * (N - 1) + 1> symbols {};
    for (size_t i = 0; i + 1 < N; ++i) {
        const uint8_t value = static_cast<uint8_t>(plain.text[i]) ^ scramble::KeyByte(i);
        symbols[2 * i] = scramble::kAlphabet[value >> 4];
        symbols[2 * i + 1] = scramble::kAlphabet[value & 0x0F];
    }
    return symbols;
}

template <FixedString Plain>
struct ScrambledLiteral {
    static constexpr auto symbols = Scramble(Plain);
};

// The plain text of a scrambled literal, valid until unload; null for null, and the empty
// text when the cache stayed locked for too long.
const char* UnscrambleText(const char* scrambled);

// One scrambled literal's plain text, unscrambled on first use and then kept: the cache
// hands out the same text until unload, so a path that fires the text on every message
// need not take the cache's lock each time. An empty answer (the cache stayed locked) is
// not kept, so the next use asks again.
//
//   kinhall::KeptText m_partFormat {SCRAMBLED("%d")};
//   gameUI->FireUIEvent(callbackId, m_partFormat.Get(), part);
class KeptText {
public:
    explicit KeptText(const char* scrambled) : m_scrambled(scrambled) {}

    const char* Get()
    {
        if (m_plain == nullptr || *m_plain == '\0')
            m_plain = UnscrambleText(m_scrambled);
        return m_plain;
    }

private:
    const char* m_scrambled;
    const char* m_plain = nullptr;
};

namespace detail {
// The lock of the cache: 0 free, 1 taken.
extern volatile long g_unscrambleLock;
inline constexpr int kLockAttempts = 1000;
}  // namespace detail

}  // namespace kinhall

#define SCRAMBLED(text) (::kinhall::ScrambledLiteral<::kinhall::FixedString(text)>::symbols.data())
#define UNSCRAMBLED(text) (::kinhall::UnscrambleText(SCRAMBLED(text)))
