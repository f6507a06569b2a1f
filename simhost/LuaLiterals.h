// Reads a UI callback's argument text as data: a comma-separated list of Lua literals
// (numbers, strings in single or double quotes with the escapes \\ \' \" \n \r, nil,
// true, false). Anything else is refused, so an argument text never runs as code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace simhost {

struct LuaNil {
    bool operator==(const LuaNil&) const = default;
};

using LuaLiteral = std::variant<LuaNil, bool, double, std::string>;

// The values in order (none for an empty or blank text), or nothing when the text is not
// such a list.
std::optional<std::vector<LuaLiteral>> ParseLuaLiterals(std::string_view text);

}  // namespace simhost
