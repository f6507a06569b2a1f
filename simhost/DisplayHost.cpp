/*
 * Turns the library's drawing calls into "draw" records and hands out the images that belong to a
 * display. The exported factory passes each request to the display's MakeImage, and the new image
 * writes to the display's own record log, so text and image draws stand there in call order.
 */
#include "DisplayHost.h"

#include "HostExport.h"

namespace simhost {

void SimImage::Draw(int x, int y, int)
{
    m_records.Add(Record {"draw", {}}.Text("image", m_path).Number("x", x).Number("y", y));
}

void SimImage::DrawFrame(int x, int y, int frame, int, int)
{
    m_records.Add(Record {"draw", {}}.Text("image", m_path).Number("x", x).Number("y", y).Number("frame", frame));
}

void DisplayHost::DrawText(int x, int y, int width, int height, const char* text, int fontSize, int,
                           uint32_t colour, int align)
{
    m_records.Add(Record {"draw", {}}
                      .Text("text", text != nullptr ? text : "")
                      .Number("x", x)
                      .Number("y", y)
                      .Number("width", width)
                      .Number("height", height)
                      .Number("font", fontSize)
                      .Number("colour", colour)
                      .Number("align", align));
}

IImage* DisplayHost::MakeImage(const char* path)
{
    if (path == nullptr)
        return nullptr;
    // The vector owns the image and the caller gets a plain pointer. Growing the vector moves only
    // the unique_ptrs, so pointers given out earlier stay valid.
    m_images.push_back(std::make_unique<SimImage>(path, m_imageFrames, m_records));
    return m_images.back().get();
}

}  // namespace simhost

// The image factory of the host's resource library. The library finds it among the
// program's own symbols, so kinhall-host exports it.
extern "C" SIMHOST_EXPORT IImage* CreateIImageByPath(IDisplay* owner, const char* path, int, int, int)
{
    // A null owner or another kind of display gives null here, and so no image.
    auto* display = dynamic_cast<simhost::DisplayHost*>(owner);
    return display != nullptr ? display->MakeImage(path) : nullptr;
}
