/*
 * Formats text into a fixed stack buffer and cuts what does not fit. FormatV hands the format and
 * its argument list straight to the C library. FormatWithWord has only one untyped word, so
 * InspectFormat first finds which type the format would read, and the word is cast to that type
 * before the call. A null format or a failed conversion gives empty text.
 */
#include "Format.h"

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <optional>
#include <string_view>

namespace simhost {

namespace {

enum class WordUse { Text, Pointer, Int, Long, LongLong };

// The one conversion of the format; nothing when there is none; `valid` false when the
// format has more than one or one this helper does not fill.
struct FormatShape {
    bool valid = true;
    std::optional<WordUse> conversion;
};

FormatShape InspectFormat(std::string_view format)
{
    FormatShape shape;
    for (size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%')
            continue;
        ++at;
        // "%%" prints a percent sign and takes no argument, so it does not count as a conversion.
        if (at < format.size() && format[at] == '%')
            continue;
        // Skips flags, width and precision together. A '*' is not in the set, so it is then read
        // as the conversion letter and makes the format invalid, as it would need a second
        // argument.
        at = std::min(format.find_first_not_of("-+ #0123456789.", at), format.size());
        size_t longs = 0;
        bool wide = false;
        while (at < format.size() && std::strchr("hlLqjzt", format[at]) != nullptr) {
            longs += format[at] == 'l' ? 1 : 0;
            wide = wide || std::strchr("qjzt", format[at]) != nullptr;
            ++at;
        }
        // Rejects a format that ends inside a conversion, such as "50%", and a second conversion,
        // as in "%d %d".
        if (at >= format.size() || shape.conversion) {
            shape.valid = false;
            return shape;
        }
        const char kind = format[at];
        // "%ls" would read wide characters, so it is not taken as text and ends up invalid.
        if (kind == 's' && longs == 0 && !wide)
            shape.conversion = WordUse::Text;
        else if (kind == 'p')
            shape.conversion = WordUse::Pointer;
        else if (std::strchr("diouxXc", kind) != nullptr)
            shape.conversion = wide || longs >= 2 ? WordUse::LongLong : longs == 1 ? WordUse::Long : WordUse::Int;
        else {
            shape.valid = false;
            return shape;
        }
    }
    return shape;
}

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif

template <class... Word>
std::string FormatBounded(const char* format, Word... word)
{
    char buffer[kFormattedTextLimit + 1];
    const int length = std::snprintf(buffer, sizeof buffer, format, word...);
    if (length < 0)
        return {};
    // snprintf returns the length the whole text would have had: 9000 is brought down to 8191, the
    // bytes really in the buffer before its terminator.
    return std::string(buffer, std::min(static_cast<size_t>(length), kFormattedTextLimit));
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

}  // namespace

std::string FormatV(const char* format, va_list arguments)
{
    if (format == nullptr)
        return {};
    char buffer[kFormattedTextLimit + 1];
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    if (length < 0)
        return {};
    return std::string(buffer, std::min(static_cast<size_t>(length), kFormattedTextLimit));
}

std::string FormatWithWord(const char* format, intptr_t word)
{
    if (format == nullptr)
        return {};
    const FormatShape shape = InspectFormat(format);
    if (!shape.valid)
        return format;
    // Still formatted, so that "%%" becomes "%"; the 0 is a spare argument that nothing reads.
    if (!shape.conversion)
        return FormatBounded(format, 0);
    switch (*shape.conversion) {
    case WordUse::Text: {
        const char* text = reinterpret_cast<const char*>(word);
        return FormatBounded(format, text != nullptr ? text : "");
    }
    case WordUse::Pointer: return FormatBounded(format, reinterpret_cast<void*>(word));
    // A variadic argument must have the type its conversion reads, hence the casts. With a 64-bit
    // word, 0x100000005 under "%d" prints 5.
    case WordUse::Int: return FormatBounded(format, static_cast<int>(word));
    case WordUse::Long: return FormatBounded(format, static_cast<long>(word));
    case WordUse::LongLong: return FormatBounded(format, static_cast<long long>(word));
    }
    return format;
}

}  // namespace simhost
