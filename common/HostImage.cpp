/*
 * Looks the factory up in the running host on each call and passes zeros for its last three
 * arguments.
 */
#include "HostImage.h"

#include "host/Display.h"
#include "platform/Platform.h"

namespace kinhall {

IImage* CreateHostImage(IDisplay* display, const char* path)
{
    if (display == nullptr)
        return nullptr;
    const auto factory = reinterpret_cast<CreateIImageByPathFunction>(
        platform::FindHostFunction(kImageFactoryLibrary, kImageFactoryName));
    return factory != nullptr ? factory(display, path, 0, 0, 0) : nullptr;
}

}  // namespace kinhall
