// Collision masks and hit regions over them. The input is binary: a mask
// picture (size, depth, runs of the mask's colours) and hit boxes with
// offsets to test. Properties: a point off the picture reads WHITE, a point
// on it the picture's colour with alpha 255; the black tests agree with the
// colours, also over whole rectangles; a box probes its clamped point, scans
// its box and one more column and row for black, and overlaps symmetrically.
#include "CollisionMask.h"
#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "GFX.h"
#include "HitRegion.h"

#include <SDL.h>
#include <algorithm>
#include <array>

namespace
{
    bool same(const Colour& a, const Colour& b)
    {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }

    bool black(const Colour& c)
    {
        return c.r == 0 && c.g == 0 && c.b == 0;
    }

    // The mask's colours (white, black, red) and one taken from the input.
    void paint(FuzzBytes& in, CollisionMask& mask)
    {
        const int w = 1 + in.byte() % 64;
        const int h = 1 + in.byte() % 64;
        static const int depths[] = {32, 24, 16, 8};
        const int depth = depths[in.byte() % 4];
        SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, depth, 0, 0, 0, 0);
        FUZZ_CHECK(surface != nullptr);
        const std::array<Colour, 4> palette = {Colour(255, 255, 255, 255), Colour(0, 0, 0, 255),
                                               Colour(255, 0, 0, 255), Colour(in.byte(), in.byte(), in.byte(), 255)};
        int x = 0;
        int y = 0;
        while (y < h)
        {
            const uint8_t run = in.byte();
            for (int n = 0; n <= (run >> 2) && y < h; ++n)
            {
                GFX::setPixel(surface, x, y, palette[run & 3]);
                if (++x == w)
                {
                    x = 0;
                    ++y;
                }
            }
        }
        mask.image.frames.push_back(ImageFrame{surface, false});
    }

    Colour readPixel(const CollisionMask& mask, int x, int y)
    {
        SDL_Surface* surface = mask.image.frames[0].surface;
        Colour c = GFX::getPixel(surface, static_cast<unsigned int>(x), static_cast<unsigned int>(y));
        c.a = 255;
        return c;
    }

    bool blackIn(const CollisionMask& mask, long x0, long y0, long x1, long y1)
    {
        const long w = mask.image.getWidth();
        const long h = mask.image.getHeight();
        for (long y = std::max(y0, 0L); y <= std::min(y1, h - 1); ++y)
        {
            for (long x = std::max(x0, 0L); x <= std::min(x1, w - 1); ++x)
            {
                if (black(readPixel(mask, static_cast<int>(x), static_cast<int>(y))))
                    return true;
            }
        }
        return false;
    }

    // Box coordinates stay in the range of a level's pixels; offsets and
    // sizes are sometimes negative.
    int small(FuzzBytes& in)
    {
        return static_cast<int8_t>(in.byte());
    }
}

int FuzzTargets::mask(const uint8_t* data, size_t size)
{
    FuzzSupport::startVideo();
    FuzzBytes in(std::string(reinterpret_cast<const char*>(data), size));
    CollisionMask mask;
    const bool pictured = (in.byte() & 7) != 0;
    if (pictured)
        paint(in, mask);
    const Colour white(255, 255, 255, 255);
    const int w = static_cast<int>(mask.image.getWidth());
    const int h = static_cast<int>(mask.image.getHeight());

    // Every point on the picture and a border around it.
    for (int y = -2; y < h + 2; ++y)
    {
        for (int x = -2; x < w + 2; ++x)
        {
            const bool on = x >= 0 && y >= 0 && x < w && y < h;
            FUZZ_CHECK(mask.contains(x, y) == on);
            const Colour c = mask.colourAt(x, y);
            FUZZ_CHECK(same(c, on ? readPixel(mask, x, y) : white));
            FUZZ_CHECK(mask.isBlack(x, y) == black(c));
        }
    }
    for (int n = 0; n < 8 && !in.empty(); ++n)
    {
        const int x0 = small(in), y0 = small(in), x1 = small(in), y1 = small(in);
        FUZZ_CHECK(mask.anyBlack(x0, y0, x1, y1) == blackIn(mask, x0, y0, x1, y1));

        HitRegion box;
        box.setRegion(small(in), small(in), small(in) % 80, small(in) % 80);
        const int dx = small(in), dy = small(in);
        const int ex = dx >= box.width - 1 ? box.width - 1 : dx;
        const int ey = dy >= box.height - 1 ? box.height - 1 : dy;
        FUZZ_CHECK(same(box.getPixel(mask, dx, dy), mask.colourAt(box.x + ex, box.y + ey)));
        const int sx = small(in) % 4, sy = small(in) % 4;
        const bool expected = box.width >= 0 && box.height >= 0 &&
                              blackIn(mask, box.x - sx, box.y - sy, box.x - sx + box.width, box.y - sy + box.height);
        FUZZ_CHECK(box.touchesBlack(mask, sx, sy) == expected);

        HitRegion other;
        other.setRegion(small(in), small(in), small(in) % 80, small(in) % 80);
        FUZZ_CHECK(box.overlaps(other) == other.overlaps(box));
        if (box.width <= 0 || box.height <= 0)
            FUZZ_CHECK(!box.overlaps(other));
    }
    return 0;
}
