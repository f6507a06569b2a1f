// The per-map scene-object list: a text of whitespace-separated decimal integers, a count
// above 0 and then that many object ids of 1 or more.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class IFileSystem;

namespace kinhall {

// The ids of the list of `mapId` under `pathPattern` (one integer conversion); maps 901 to
// 904 share the list of map 1. Empty on any failure: no file system, a path of 260 bytes
// or more, no file, an empty file, a read error, a bad count or id.
std::vector<int32_t> ReadObjectList(IFileSystem* files, const char* pathPattern, int mapId);

// The ids of a list's text; empty when it is malformed. The text is parsed as it is read:
// the count it claims reserves nothing.
std::vector<int32_t> ParseObjectList(std::string_view text);

}  // namespace kinhall
