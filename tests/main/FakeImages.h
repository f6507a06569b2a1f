// The host's image factory as the main logic's tests see it: every image it makes is
// kept with its owner and path and counts its releases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Display.h"
#include "support/ServiceStub.h"

namespace kinhall::testing {

class FakeImage final : public IImage {
public:
    void Draw(int, int, int) override {}
    void DrawFrame(int, int, int, int, int) override {}
    int GetFrameCount() override { return 1; }
    void Release() override { ++releases; }

    IDisplay* owner = nullptr;
    std::string path;
    int releases = 0;
};

class FakeDisplay : public ServiceStub<IDisplay> {
public:
    void DrawText(int, int, int, int, const char*, int, int, uint32_t, int) override {}
};

// Images made since the last Clear, in the order they were asked for.
std::vector<std::unique_ptr<FakeImage>>& MadeImages();

}  // namespace kinhall::testing
