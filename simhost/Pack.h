// The byte strings that scenarios build messages from, and their readable form.
//
//   Pack("u16 u8 s8 x2", {10.0, 1.0, std::string("abc")})
//
// Items, separated by blanks: u8 u16 u32 u64 i8 i16 i32 i64 (a little-endian integer from
// one number argument), sN (a text argument in an N-byte zero-padded field) and xN (N zero
// bytes, no argument).
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace simhost {

using PackArgument = std::variant<double, std::string>;

struct PackResult {
    bool ok = false;
    std::string bytes;  // when ok
    std::string error;  // when not ok
};

PackResult Pack(std::string_view format, const std::vector<PackArgument>& arguments);

// Lowercase hex pairs separated by single spaces ("0a 00 ff"); empty for no bytes.
std::string Hex(std::string_view bytes);

}  // namespace simhost
