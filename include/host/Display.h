// The drawing context (module "Display"), images, and the host's image factory.
#pragma once

#include "kernel.h"

#include <cstdint>

class IImage {
public:
    virtual void Draw(int x, int y, int reserved) = 0;
    virtual void DrawFrame(int x, int y, int frame, int reserved1, int reserved2) = 0;
    virtual int GetFrameCount() = 0;
    virtual void Release() = 0;

protected:
    ~IImage() = default;
};

class IDisplay : public IModule {
public:
    virtual void DrawText(int x, int y, int width, int height, const char* text, int fontSize, int reserved,
                          uint32_t colour, int align) = 0;

protected:
    ~IDisplay() = default;
};

// Images are made by a plain function of the host's resource library rather than by a
// module: the library finds it by these names in the running host (CreateHostImage).
inline constexpr char kImageFactoryLibrary[] = "ResourceModule2.dll";
inline constexpr char kImageFactoryName[] = "CreateIImageByPath";

// The image of a file, drawn through `owner`; null when it cannot be made. The caller
// releases it.
using CreateIImageByPathFunction = IImage* (*)(IDisplay* owner, const char* path, int r1, int r2, int r3);
