// Images made by the host's image factory, a plain function of its resource library that
// is found in the running host by name.
#pragma once

class IDisplay;
class IImage;

namespace kinhall {

// The image of the file `path`, drawn through `display`; null without a display, when
// the host has no image factory, or when the factory cannot make the image. The caller
// releases it.
IImage* CreateHostImage(IDisplay* display, const char* path);

}  // namespace kinhall
