/*
 * Reads pixels straight from SDL surfaces for test assertions, and gives each test of the fixture
 * a 32 bits per pixel video mode.
 */
#include "VideoFixture.h"

#include "GFX.h"

#include <cstdlib>

bool operator==(const Rgb& left, const Rgb& right)
{
    return left.r == right.r && left.g == right.g && left.b == right.b;
}

bool operator!=(const Rgb& left, const Rgb& right)
{
    return !(left == right);
}

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

namespace
{
// False for a null surface or a point outside it. The address is row times pitch plus column times
// bytes per pixel: (2, 1) at 4 bytes with a pitch of 3200 is byte 3208.
bool readRgba(SDL_Surface* s, int x, int y, Uint8& r, Uint8& g, Uint8& b, Uint8& a)
{
    if (s == nullptr || x < 0 || y < 0 || x >= s->w || y >= s->h)
        return false;
    if (SDL_LockSurface(s) != 0)
        return false;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = 0;
    switch (s->format->BytesPerPixel)
    {
    case 1:
        value = *p;
        break;
    case 2:
        value = *reinterpret_cast<const Uint16*>(p);
        break;
    case 3:
        value = p[0] | (p[1] << 8) | (p[2] << 16);
        break;
    default:
        value = *reinterpret_cast<const Uint32*>(p);
        break;
    }
    // The surface is unlocked before decoding, which needs only its format.
    SDL_UnlockSurface(s);
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return true;
}
} // namespace

Rgb pixelRgb(SDL_Surface* s, int x, int y)
{
    Uint8 r = 0, g = 0, b = 0, a = 0;
    if (!readRgba(s, x, y, r, g, b, a))
    {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") cannot be read";
        // -1 in every channel matches no real colour, so a comparison after a failed read fails
        // too.
        return Rgb{-1, -1, -1};
    }
    return Rgb{r, g, b};
}

int pixelAlpha(SDL_Surface* s, int x, int y)
{
    Uint8 r = 0, g = 0, b = 0, a = 0;
    if (!readRgba(s, x, y, r, g, b, a))
    {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") cannot be read";
        return -1;
    }
    return a;
}

// With the default tolerance of 1, (100, 101, 99) is near (100, 100, 100) but (102, 100, 100) is
// not.
testing::AssertionResult rgbNear(const Rgb& actual, const Rgb& expected, int tolerance)
{
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

void VideoFixture::SetUp()
{
    // A failed ASSERT here stops the test before its body runs.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    GFX::setBPP(32);
    GFX::setResolution(videoWidth, videoHeight);
    ASSERT_EQ(GFX::setVideoMode(), 0) << SDL_GetError();
    screen = GFX::getVideoSurface();
    ASSERT_NE(screen, nullptr);
}

void VideoFixture::TearDown()
{
    screen = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void VideoFixture::fill(int r, int g, int b, SDL_Surface* s)
{
    // The colour is mapped in the target's own format.
    SDL_Surface* target = s != nullptr ? s : screen;
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, r, g, b));
}
