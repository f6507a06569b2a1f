// What the fuzz targets hold the library to beyond what the sanitizers see: a broken
// promise is a finding, reported like a crash so that libFuzzer keeps the input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define FUZZ_CHECK(condition)                                                                        \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)

namespace kinhall::fuzz {

// Keeps a value read so that the read is not optimised away.
template <class... Values>
void Use(Values... values)
{
    static volatile int64_t sink;
    ((void)(sink = static_cast<int64_t>(values)), ...);
}

// A text field taken in from outside ends inside its own width.
template <size_t N>
bool TerminatedIn(const char (&field)[N])
{
    return strnlen(field, N) < N;
}

inline bool TerminatedWithin(const char* text, size_t width) { return text != nullptr && strnlen(text, width) < width; }

// Outside text between quotes in a callback's argument text stays data: every quote
// opened is closed, and inside one a quote or a line break only comes escaped.
inline bool QuotesBalanced(const char* arguments)
{
    bool quoted = false;
    for (const char* at = arguments; *at != '\0'; ++at) {
        if (!quoted) {
            quoted = *at == '\'';
            continue;
        }
        if (*at == '\\') {
            if (*++at == '\0')
                return false;
            continue;
        }
        if (*at == '\n' || *at == '\r')
            return false;
        if (*at == '\'')
            quoted = false;
    }
    return !quoted;
}

}  // namespace kinhall::fuzz
