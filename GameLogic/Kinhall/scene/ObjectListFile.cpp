/*
 * Turns a map's object list file into a vector of ids. ReadObjectList picks the map number,
 * formats the path and loads the whole file, which is closed before ParseObjectList walks the text
 * through NextInteger. A list is taken whole or not at all.
 */
#include "scene/ObjectListFile.h"

#include <cstdio>
#include <limits>
#include <string>

#include "host/Scene.h"

namespace kinhall {
namespace {

constexpr int kMaxPathSize = 260;
constexpr int kFirstSharedMap = 901;
constexpr int kLastSharedMap = 904;
constexpr int kSharedListMap = 1;
// The mode the library opens its data files in.
constexpr int kFileReadPacked = 1;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The next decimal integer of the text, with an optional sign; false at the end or at
// anything else.
bool NextInteger(std::string_view& text, int64_t& value)
{
    size_t at = 0;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    const size_t digitsFrom = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at++] - '0');
        // Checked after each digit, so value is at most 2147483647 before the next step and the
        // 64-bit product cannot overflow; 2147483648 is refused.
        if (value > std::numeric_limits<int32_t>::max())
            return false;
    }
    // A number must end at whitespace or at the end of the text: "12x" fails, and so does a lone
    // sign.
    if (at == digitsFrom || (at < text.size() && !IsSpace(text[at])))
        return false;
    if (negative)
        value = -value;
    text.remove_prefix(at);
    return true;
}

}  // namespace

std::vector<int32_t> ParseObjectList(std::string_view text)
{
    int64_t count = 0;
    if (!NextInteger(text, count) || count <= 0)
        return {};
    std::vector<int32_t> ids;
    for (int64_t i = 0; i < count; ++i) {
        int64_t id = 0;
        // A list cut short fails as a whole: "3 10 11" runs out at the third id. Text after the
        // last counted id is ignored.
        if (!NextInteger(text, id) || id < 1)
            return {};
        ids.push_back(static_cast<int32_t>(id));
    }
    return ids;
}

std::vector<int32_t> ReadObjectList(IFileSystem* files, const char* pathPattern, int mapId)
{
    if (files == nullptr)
        return {};
    const int listMap = mapId >= kFirstSharedMap && mapId <= kLastSharedMap ? kSharedListMap : mapId;
    char path[kMaxPathSize];
    const int length = std::snprintf(path, sizeof path, pathPattern, listMap);
    // snprintf returns the length the full path needs, so 260 or more means it was cut.
    if (length <= 0 || length >= kMaxPathSize)
        return {};
    IFile* file = files->OpenFile(path, kFileReadPacked);
    if (file == nullptr)
        return {};
    const int size = file->GetSize();
    std::string text;
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        if (file->Read(text.data(), size) != size)
            text.clear();
    }
    file->Close();
    return ParseObjectList(text);
}

}  // namespace kinhall
