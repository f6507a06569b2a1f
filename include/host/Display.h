// The drawing context (module "Display") and images.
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
