#include "model/Family.h"

const EventMapEntry<CFamily> CFamily::kEventMap[] = {
    {0, 0, nullptr},
};
