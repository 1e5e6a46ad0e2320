/*
 * Gives the menu tests a 320 x 240 mode, a black screen and a reference Text loaded on the test
 * font, with helpers built on them. newCanvas makes black surfaces in the screen's pixel format,
 * and picture writes one-colour PNG files into the fixture's temporary directory. printExpected
 * and measure go through the reference Text, and samePixels and anyLit compare or scan surfaces
 * pixel by pixel.
 */
#include "MenuFixture.h"

#include "PngFile.h"

#include <vector>

const char* const MenuFixture::FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Set in the constructor, so the size is in place before SetUp calls VideoFixture::SetUp.
MenuFixture::MenuFixture()
{
    videoWidth = 320;
    videoHeight = 240;
}

void MenuFixture::SetUp()
{
    VideoFixture::SetUp();
    fill(0, 0, 0);
    // Created after the base SetUp. A failed ASSERT here ends SetUp, and gtest then skips the test
    // body.
    reference.reset(new Text());
    ASSERT_EQ(reference->loadFont(FONT, FONT_SIZE), 0);
}

void MenuFixture::TearDown()
{
    // Released before the base TearDown, the reverse of SetUp's order.
    reference.reset();
    VideoFixture::TearDown();
}

SurfacePtr MenuFixture::newCanvas() const
{
    const SDL_PixelFormat* f = screen->format;
    // The same masks as the screen, so pixelRgb reads canvases and the screen alike.
    SurfacePtr s(SDL_CreateRGBSurface(SDL_SWSURFACE, videoWidth, videoHeight, 32, f->Rmask, f->Gmask, f->Bmask,
                                      f->Amask));
    SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

std::string MenuFixture::picture(const std::string& name, int w, int h, Uint32 rgb)
{
    // Pixels are packed as 0xRRGGBBAA, so 0xFF0000 becomes 0xFF0000FF, opaque red; w * h is
    // computed in size_t.
    std::vector<Uint32> pixels(static_cast<size_t>(w) * h, (rgb << 8) | 0xFF);
    // Opaque magenta in the top-left pixel, the colour key the pictures are loaded with.
    pixels[0] = 0xFF00FFFF;
    const std::string path = dir.file(name);
    EXPECT_TRUE(writePng(path, w, h, pixels, false));
    return path;
}

void MenuFixture::printExpected(SDL_Surface* dst, const std::string& s, int x, int y, const Colour& c)
{
    // The colour and position stay set on the reference Text for later calls.
    reference->colour = c;
    reference->setPosition(static_cast<float>(x), static_cast<float>(y));
    reference->print(dst, s);
}

Vector2di MenuFixture::measure(const std::string& s)
{
    return reference->getDimensions(s);
}

testing::AssertionResult MenuFixture::samePixels(SDL_Surface* a, SDL_Surface* b)
{
    // Walks a's size in row order and reports the first differing pixel; b must be at least as
    // large as a.
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (pixelRgb(a, x, y) != pixelRgb(b, x, y))
                return testing::AssertionFailure() << "first difference at (" << x << ", " << y
                                                   << "): " << pixelRgb(a, x, y) << " and " << pixelRgb(b, x, y);
    return testing::AssertionSuccess();
}

bool MenuFixture::anyLit(SDL_Surface* s)
{
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
        {
            const Rgb c = pixelRgb(s, x, y);
            if (c.r != 0 || c.g != 0 || c.b != 0)
                return true;
        }
    return false;
}
