/*
 * Builds the one shared set of load-time services during static initialisation and hands out a
 * reference to it.
 */
#include "LoadTime.h"

#include "Scramble.h"

namespace kinhall {

LoadTime::LoadTime()
    : emptyText(""),
      colourCodes {UNSCRAMBLED("/C01"), UNSCRAMBLED("/C02"), UNSCRAMBLED("/C03"), UNSCRAMBLED("/C04"), "/C42",
                  UNSCRAMBLED("/C05"), UNSCRAMBLED("/C06"), UNSCRAMBLED("/C07")}
{
}

namespace {
LoadTime g_loadTime;
}

LoadTime& LoadTimeServices() { return g_loadTime; }

}  // namespace kinhall
