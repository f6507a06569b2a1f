// The drawing context (module "Display") and the images that the host's image factory
// makes for it. Drawing is recorded ("draw"); the images live as long as the display and
// count their releases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "HostService.h"
#include "ModuleNames.h"
#include "Records.h"
#include "host/Display.h"

namespace simhost {

class SimImage final : public IImage {
public:
    SimImage(std::string path, int frames, RecordLog& records)
        : m_path(std::move(path)), m_frames(frames), m_records(records)
    {
    }

    void Draw(int x, int y, int) override;
    void DrawFrame(int x, int y, int frame, int, int) override;
    int GetFrameCount() override { return m_frames; }
    void Release() override { ++m_releases; }

    const std::string& Path() const { return m_path; }
    int Releases() const { return m_releases; }

private:
    std::string m_path;
    int m_frames;
    RecordLog& m_records;
    int m_releases = 0;
};

class DisplayHost final : public HostService<IDisplay> {
public:
    DisplayHost(int id, RecordLog& records) : HostService(module_names::kDisplay, id), m_records(records) {}

    void DrawText(int x, int y, int width, int height, const char* text, int fontSize, int, uint32_t colour,
                  int align) override;

    // The frame count of the images made from now on (1 until set).
    void SetImageFrames(int frames) { m_imageFrames = frames; }
    // What the image factory does for this display.
    IImage* MakeImage(const char* path);
    // Every image made, in the order asked for.
    const std::vector<std::unique_ptr<SimImage>>& Images() const { return m_images; }

private:
    RecordLog& m_records;
    std::vector<std::unique_ptr<SimImage>> m_images;
    int m_imageFrames = 1;
};

}  // namespace simhost
