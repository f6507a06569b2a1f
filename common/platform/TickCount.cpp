/*
 * Looks the host's tick function up on every call and keeps no pointer between calls.
 */
#include "platform/Platform.h"

#include "host/Time.h"

namespace kinhall::platform {

uint32_t TickCount()
{
    const auto hostTick = reinterpret_cast<HostTickCountFunction>(FindHostFunction(nullptr, kHostTickCountName));
    return hostTick != nullptr ? hostTick() : SystemTickCount();
}

}  // namespace kinhall::platform
