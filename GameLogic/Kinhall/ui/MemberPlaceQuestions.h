// The questions that buy member places with agate: the banquet window asks them, the
// treasury logic answers them (through kinhall::OpenQuestions), and both must agree on
// which text id offers how many places.
#pragma once

#include <cstdint>

namespace kinhall {

struct MemberPlaceQuestion {
    int textId;
    uint16_t places;
};

inline constexpr MemberPlaceQuestion kMemberPlaceQuestions[] = {
    {55153, 1},
    {55154, 5},
    {55155, 10},
};

}  // namespace kinhall
