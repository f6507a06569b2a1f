// Bounds checks on the values the server and the scripts send.
#pragma once

namespace kinhall {

// True when `value` lies in [first, last].
constexpr bool InRange(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace kinhall
