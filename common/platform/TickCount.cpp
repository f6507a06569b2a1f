#include "host/Time.h"
#include "platform/Platform.h"

namespace kinhall::platform {

uint32_t TickCount()
{
    // The host process does not change while the library is loaded, so it is asked once.
    static const auto hostTicks =
        reinterpret_cast<HostTickCountFunction>(FindHostFunction(kTickFunctionLibrary, kTickFunctionName));
    return hostTicks != nullptr ? hostTicks() : SystemTickCount();
}

}  // namespace kinhall::platform
