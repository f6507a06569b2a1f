// The drawing context of the quiet host and the images the host's image factory makes for
// it: each only counts what it is asked to draw. The factory and these classes live in a
// small shared library of their own (resources/), as the game client's factory lives in
// its resource library, so that the library finds the quiet factory by name while the
// simulated client's factory is linked into the same program.
#pragma once

#include <cstdint>
#include <deque>

#include "support/NeutralHost.h"

namespace kinhall::bench {

class QuietImage final : public testing::Neutral<IImage> {
public:
    explicit QuietImage(int64_t& draws) : m_draws(draws) {}

    void Draw(int, int, int) override;
    void DrawFrame(int, int, int, int, int) override;
    // A countdown over these frames never comes to its end while a benchmark runs.
    int GetFrameCount() override;

private:
    int64_t& m_draws;
};

class QuietDisplay final : public testing::Neutral<IDisplay> {
public:
    QuietDisplay();
    ~QuietDisplay() override;

    void DrawText(int, int, int, int, const char*, int, int, uint32_t, int) override;
    // What the image factory does for this display; the images live as long as it.
    IImage* MakeImage(const char* path);

    int64_t texts = 0;
    int64_t imageDraws = 0;
    int64_t imagesMade = 0;

private:
    std::deque<QuietImage> m_images;
};

}  // namespace kinhall::bench
