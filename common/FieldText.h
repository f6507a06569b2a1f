// The text of a fixed-width text field taken in from the server or the host, in the two
// ways the library reads one.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "CharStr.h"

namespace kinhall {

// The field up to its first zero byte, or all of it when it has none: every byte of the
// field may be text.
template <size_t N>
std::string FullWidthFieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// The field as it reads once ended inside its own width (TerminateInField): a text that
// fills the whole field loses its last character, never half of a double-byte one.
template <size_t N>
std::string TerminatedFieldText(const char (&field)[N])
{
    char text[N];
    std::memcpy(text, field, N);
    TerminateInField(text, static_cast<int>(N));
    return text;
}

}  // namespace kinhall
