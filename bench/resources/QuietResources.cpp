// The quiet host's resource library: its drawing context, its images and the image
// factory that the library looks up by name in the running program.
#include <climits>

#include "QuietDisplay.h"

namespace kinhall::bench {

void QuietImage::Draw(int, int, int) { ++m_draws; }

void QuietImage::DrawFrame(int, int, int, int, int) { ++m_draws; }

int QuietImage::GetFrameCount() { return INT_MAX; }

QuietDisplay::QuietDisplay() = default;

QuietDisplay::~QuietDisplay() = default;

void QuietDisplay::DrawText(int, int, int, int, const char*, int, int, uint32_t, int) { ++texts; }

IImage* QuietDisplay::MakeImage(const char* path)
{
    if (path == nullptr)
        return nullptr;
    ++imagesMade;
    return &m_images.emplace_back(imageDraws);
}

}  // namespace kinhall::bench

extern "C" IImage* CreateIImageByPath(IDisplay* owner, const char* path, int, int, int)
{
    auto* display = dynamic_cast<kinhall::bench::QuietDisplay*>(owner);
    return display != nullptr ? display->MakeImage(path) : nullptr;
}
