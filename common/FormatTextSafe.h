// Bounded formatting into a caller's buffer, shared by the windows that format texts of
// the server and of the player into fixed buffers.
#pragma once

namespace kinhall {

// Formats into `buffer` (`size` bytes), which always ends with a terminator inside it.
// 1 when the whole text fitted, or when it was cut and `allowTruncate` is set; 0 when it
// was cut and cutting is not allowed (the buffer then holds the cut text), and 0 for a
// null buffer, a size below 1 or a null format (the buffer untouched).
int FormatTextSafe(char* buffer, int size, bool allowTruncate, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 4, 5)))
#endif
    ;

}  // namespace kinhall
