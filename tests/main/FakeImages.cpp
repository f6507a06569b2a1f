#include "FakeImages.h"

namespace kinhall::testing {

std::vector<std::unique_ptr<FakeImage>>& MadeImages()
{
    static std::vector<std::unique_ptr<FakeImage>> images;
    return images;
}

}  // namespace kinhall::testing

// Found by the library among the program's symbols, as in the real client.
extern "C" __attribute__((visibility("default"))) IImage* CreateIImageByPath(IDisplay* owner, const char* path, int, int, int)
{
    auto image = std::make_unique<kinhall::testing::FakeImage>();
    image->owner = owner;
    image->path = path != nullptr ? path : "";
    kinhall::testing::MadeImages().push_back(std::move(image));
    return kinhall::testing::MadeImages().back().get();
}
