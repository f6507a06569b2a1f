/*
 * Formats with vsnprintf and turns its length into a yes-or-no answer.
 */
#include "FormatTextSafe.h"

#include <cstdarg>
#include <cstdio>

namespace kinhall {

int FormatTextSafe(char* buffer, int size, bool allowTruncate, const char* format, ...)
{
    if (buffer == nullptr || size < 1 || format == nullptr)
        return 0;
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, static_cast<size_t>(size), format, arguments);
    va_end(arguments);
    buffer[size - 1] = '\0';
    // With size 16, a text of 15 characters fits and one of 16 loses its last.
    const bool fitted = length >= 0 && length < size;
    return fitted || allowTruncate ? 1 : 0;
}

}  // namespace kinhall
