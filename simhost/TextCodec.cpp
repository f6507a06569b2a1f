/*
 * Converts GBK to UTF-8 with the Windows code page functions or, elsewhere, with iconv. Both
 * variants replace input they cannot convert with '?' and move on by one byte, so bad input
 * neither stops the conversion nor loops forever.
 */
#include "TextCodec.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <cerrno>

#include <iconv.h>
#endif

namespace simhost {

namespace {

constexpr char kUnreadable = '?';

}  // namespace

#ifdef _WIN32

namespace {

constexpr UINT kGbkCodePage = 936;

// One GBK character (one or two bytes) as UTF-8, or nothing when the bytes are no character.
std::string ConvertCharacter(std::string_view bytes)
{
    wchar_t wide[2];
    const int wideLength = MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                               static_cast<int>(bytes.size()), wide, 2);
    // An empty result is the failure signal that GbkToUtf8 tests for.
    if (wideLength <= 0)
        return {};
    char utf8[8];
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, utf8, sizeof utf8, nullptr, nullptr);
    return length > 0 ? std::string(utf8, static_cast<size_t>(length)) : std::string();
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk)
{
    std::string utf8;
    for (size_t at = 0; at < gbk.size();) {
        // A byte from 0x81 up is tried together with its successor; as the last byte of the text
        // it is tried alone.
        const bool lead = static_cast<unsigned char>(gbk[at]) >= 0x81 && at + 1 < gbk.size();
        const size_t width = lead ? 2 : 1;
        const std::string converted = ConvertCharacter(gbk.substr(at, width));
        if (converted.empty()) {
            utf8 += kUnreadable;
            // Skips one byte even if two were tried, so the second gets its own attempt and an
            // ASCII character after a stray lead byte survives.
            ++at;
            continue;
        }
        utf8 += converted;
        at += width;
    }
    return utf8;
}

#else

std::string GbkToUtf8(std::string_view gbk)
{
    iconv_t converter = iconv_open("UTF-8", "GBK");
    // Without a converter the bytes are returned unconverted.
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::string(gbk);
    std::string utf8;
    char buffer[256];
    // iconv takes a non-const pointer but does not write to the input.
    char* in = const_cast<char*>(gbk.data());
    size_t inLeft = gbk.size();
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        utf8.append(buffer, static_cast<size_t>(out - buffer));
        // E2BIG only means the 256-byte buffer is full. Its content is already appended and iconv
        // has advanced `in`, so the loop simply continues.
        if (result == static_cast<size_t>(-1) && errno != E2BIG) {
            // Not a GBK character (or cut off at the end): show one byte as unreadable.
            utf8 += kUnreadable;
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return utf8;
}

#endif

}  // namespace simhost
