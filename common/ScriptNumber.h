// A script's number as an integer argument: truncated toward zero, as a C conversion
// would, but defined for every value a script can pass.
#pragma once

#include <limits>

namespace kinhall {

// NaN reads as 0; values past the int range read as its nearest end.
constexpr int ScriptInteger(double value)
{
    if (value != value)
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace kinhall
