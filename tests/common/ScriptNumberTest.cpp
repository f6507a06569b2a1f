/*
 * Checks the conversion of doubles to int with a table that includes NaN, which gives 0, and
 * values out of range, which stop at the nearest int limit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ScriptNumber.h"

namespace kinhall {
namespace {

TEST(ScriptInteger, TruncatesTowardZeroAndKeepsEveryValueDefined)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // 2147483647.5 is past kMax only by its fraction and still gives kMax.
    const struct {
        double value;
        int integer;
    } cases[] = {
        {0.0, 0},     {2.9, 2},       {-2.9, -2},    {-1.0, -1},    {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e10, kMax}, {-1e10, kMin},  {kInfinity, kMax}, {-kInfinity, kMin}, {2147483647.5, kMax},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ScriptInteger(each.value), each.integer) << each.value;
}

}  // namespace
}  // namespace kinhall
