// printf-style formatting for the host's variadic operations, into a bounded buffer.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

namespace simhost {

// Longer results are cut at this many bytes.
inline constexpr size_t kFormattedTextLimit = 8191;

std::string FormatV(const char* format, va_list arguments);

// A format with at most one conversion, filled with one parameter word: a text pointer
// for %s, an integer for the integer conversions. A format that needs anything else is
// taken as it stands, so the word is never read as what it is not.
std::string FormatWithWord(const char* format, intptr_t word);

}  // namespace simhost
