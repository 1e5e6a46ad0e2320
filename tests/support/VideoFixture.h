#ifndef VIDEOFIXTURE_H
#define VIDEOFIXTURE_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

// An RGB triple as read back from a surface, for comparisons in tests.
struct Rgb
{
    int r;
    int g;
    int b;
};

bool operator==(const Rgb& left, const Rgb& right);
bool operator!=(const Rgb& left, const Rgb& right);
std::ostream& operator<<(std::ostream& out, const Rgb& c);

// Reads one pixel of any surface without going through the engine (so tests
// of the engine's own pixel reads do not check themselves). Locks the surface
// when it must be locked, which also covers RLE-encoded keyed surfaces.
Rgb pixelRgb(SDL_Surface* s, int x, int y);
// The pixel's alpha; 255 on surfaces without an alpha channel.
int pixelAlpha(SDL_Surface* s, int x, int y);
// Passes when every channel is within tolerance (blending rounds by one).
testing::AssertionResult rgbNear(const Rgb& actual, const Rgb& expected, int tolerance = 1);

// Starts SDL's video (dummy driver), opens a 32 bits per pixel mode through
// GFX and shuts video down afterwards. A derived fixture may change the size
// in its constructor before SetUp runs.
class VideoFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills the whole surface with one colour (screen by default).
    void fill(int r, int g, int b, SDL_Surface* s = nullptr);

    int videoWidth = 800;
    int videoHeight = 480;
    SDL_Surface* screen = nullptr;
};

#endif
