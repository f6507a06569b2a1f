// Double-byte-safe text: GBK bytes 0x81..0xFE start a two-byte character.
#pragma once

namespace kinhall {

enum CharKind { kSingleByte = 0, kLeadByte = 1, kTrailByte = 2 };

// True for a byte that starts a two-byte character.
constexpr bool StartsDoubleByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x81 && byte <= 0xFE;
}

// What the byte at `pos` of `text` is. Positions at or past the end are reported and
// answered without reading past the terminator.
int GetCharKind(int pos, const char* text);

// Copies `src` into `dst` (room for `len` + 1 bytes), cut to at most `len` bytes without
// splitting a character; a cut text ends in "..." when asked and `len` is above 3.
void CopyTruncated(char* dst, int len, const char* src, bool ellipsis);

// Ends a text field of `width` bytes taken in from outside inside that width, its last byte
// 0: a text that fills the whole field is cut to at most `width` - 1 bytes without splitting
// a character. A field whose last byte is 0 already ends inside it, the common case, and is
// not read further.
void TerminateFilledField(char* field, int width);
inline void TerminateInField(char* field, int width)
{
    if (field[width - 1] != '\0')
        TerminateFilledField(field, width);
}

}  // namespace kinhall
