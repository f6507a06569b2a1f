#include "CharStr.h"

#include <cstring>
#include <string>

#include "Diagnostics.h"

namespace kinhall {

namespace {
constexpr char kUnitName[] = "charstr";
constexpr int kPositionCheckLine = 15;
constexpr int kLengthCheckLine = 303;
constexpr int kEllipsisLength = 3;

}  // namespace

int GetCharKind(int pos, const char* text)
{
    const int length = static_cast<int>(std::strlen(text));
    if (pos >= length)
        ReportAssertion("pos < (int)strlen(buffer)", kUnitName, kPositionCheckLine);
    int kind = kSingleByte;
    for (int i = 0; i <= pos && i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        switch (kind) {
        case kSingleByte:
            kind = StartsDoubleByte(byte) ? kLeadByte : kSingleByte;
            break;
        case kLeadByte:
            kind = kTrailByte;
            break;
        default:
            kind = byte >= 0x80 ? kLeadByte : kSingleByte;
            break;
        }
    }
    return kind;
}

void CopyTruncated(char* dst, int len, const char* src, bool ellipsis)
{
    if (static_cast<int>(std::strlen(src)) <= len) {
        std::strcpy(dst, src);
        return;
    }
    const bool withEllipsis = ellipsis && len > kEllipsisLength;
    if (withEllipsis)
        len -= kEllipsisLength;
    // A lead byte at the end would lose its trail byte, so it is dropped too: for four double-byte
    // characters, `len` 6 and an ellipsis, 3 becomes 2 and five bytes result.
    if (len > 0 && GetCharKind(len - 1, src) == kLeadByte)
        --len;
    // With `len` 1 and a double-byte first character nothing fits, and `dst` becomes an empty
    // string.
    if (len <= 0) {
        ReportAssertion("len > 0", kUnitName, kLengthCheckLine);
        len = 0;
    }
    std::memcpy(dst, src, static_cast<size_t>(len));
    std::strcpy(dst + len, withEllipsis ? "..." : "");
}

void TerminateFilledField(char* field, int width)
{
    const auto size = static_cast<size_t>(width);
    if (strnlen(field, size) == size) {
        const std::string text(field, size);
        CopyTruncated(field, width - 1, text.c_str(), false);
    }
    field[size - 1] = '\0';
}

}  // namespace kinhall
