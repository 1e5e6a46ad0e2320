// Collision regions over pictures. The input is binary: two pictures (size,
// pixels from a four-colour palette, optionally cut into cells and keyed),
// each region's no-collision colour and geometry, and points to test.
// Properties: a fitted box holds every solid pixel and touches one on each
// side; colours outside a box are the no-collision colour; hit tests are
// symmetric, a pixel hit implies a box hit, a side is found exactly when the
// regions hit; drawing a region does not fail.
#include "CollisionRegion.h"
#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "GFX.h"
#include "Image.h"

#include <SDL.h>
#include <algorithm>
#include <array>

namespace
{
    Colour named(NamedColour n)
    {
        Colour c;
        c.setColour(n);
        return c;
    }

    bool same(const Colour& a, const Colour& b)
    {
        return a.isEqual(b.r, b.g, b.b, b.a);
    }

    // A picture of up to 48 x 48 pixels; every pixel is one of the palette's
    // colours (white, black, red and one taken from the input).
    Image* makePicture(FuzzBytes& in, const std::array<Colour, 4>& palette)
    {
        const int w = 1 + in.byte() % 48;
        const int h = 1 + in.byte() % 48;
        const uint8_t flags = in.byte();
        SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF,
                                                    (flags & 1) ? 0xFF000000 : 0);
        FUZZ_CHECK(surface != nullptr);
        // Runs of one colour, so that pictures have shapes, not only noise.
        int x = 0;
        int y = 0;
        while (y < h)
        {
            const uint8_t run = in.byte();
            const Colour& c = palette[run & 3];
            for (int n = 0; n <= (run >> 2) && y < h; ++n)
            {
                GFX::setPixel(surface, x, y, c);
                if (++x == w)
                {
                    x = 0;
                    ++y;
                }
            }
        }
        Image* image = new Image();
        image->frames.push_back(ImageFrame{surface, false});
        if (flags & 2)
            image->setClipAreas(1 + in.byte() % 4, 1 + in.byte() % 4, in.byte() % 4, in.byte() % 3);
        if (flags & 4)
            image->setTransparentColour(0, palette[in.byte() & 3]);
        return image;
    }

    void place(FuzzBytes& in, CollisionRegion& region)
    {
        region.position = Vector2df(in.coordinate(), in.coordinate());
        region.offset = Vector2df(in.coordinate(), in.coordinate());
        const uint8_t sized = in.byte();
        region.size = Vector2df((sized & 1) ? in.coordinate() : 0.0f, (sized & 2) ? in.coordinate() : 0.0f);
    }

    // The tested pixels of a region's picture, read as the region reads them.
    Colour pixel(const CollisionRegion& region, int x, int y)
    {
        const Image& image = *region.image;
        int left = 0;
        int top = 0;
        if (image.sheetMode && !image.clipAreas.empty())
        {
            left = image.clipAreas[0].x;
            top = image.clipAreas[0].y;
        }
        SDL_Surface* surface = image.frames[0].surface;
        GFX::lockSurface(surface);
        const Colour c = GFX::getPixel(surface, static_cast<unsigned int>(x + left), static_cast<unsigned int>(y + top));
        GFX::unlockSurface(surface);
        return c;
    }

    void checkFit(CollisionRegion& region)
    {
        if (region.image == nullptr || region.image->frames.empty() ||
            (region.image->sheetMode && region.image->clipAreas.empty()))
            return;
        region.fitToImage();
        const int w = static_cast<int>(region.image->getWidth());
        const int h = static_cast<int>(region.image->getHeight());
        int minX = w, minY = h, maxX = 0, maxY = 0;
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                if (same(pixel(region, x, y), region.noCollision))
                    continue;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        }
        FUZZ_CHECK(region.offset.x == static_cast<float>(minX) && region.offset.y == static_cast<float>(minY));
        FUZZ_CHECK(region.size.x == static_cast<float>(maxX - minX + 1) &&
                   region.size.y == static_cast<float>(maxY - minY + 1));
        // Inside the fitted box the region reads its picture.
        for (int y = minY; y <= maxY; ++y)
        {
            for (int x = minX; x <= maxX; ++x)
                FUZZ_CHECK(same(region.getCollisionColour(static_cast<float>(x - minX), static_cast<float>(y - minY),
                                                          false),
                                pixel(region, x, y)));
        }
    }

    // A point given in the coordinates of position reads as the same point
    // given relative to the box; left of or above the box it is empty.
    void checkPoint(const CollisionRegion& region, float x, float y)
    {
        const float rx = x - (region.position.x + region.offset.x);
        const float ry = y - (region.position.y + region.offset.y);
        const Colour c = region.getCollisionColour(x, y, true);
        FUZZ_CHECK(same(region.getCollisionColour(rx, ry, false), c));
        if (rx < 0.0f || ry < 0.0f)
            FUZZ_CHECK(same(c, region.noCollision));
    }

    void checkHits(const CollisionRegion& a, const CollisionRegion& b)
    {
        for (const bool pixelPerfect : {false, true})
        {
            const bool hit = a.hitTest(b, pixelPerfect);
            FUZZ_CHECK(b.hitTest(a, pixelPerfect) == hit);
            const SimpleDirection side = a.directionTest(b, pixelPerfect);
            FUZZ_CHECK((side.value != SimpleDirection::NONE) == hit);
            FUZZ_CHECK(side.value <= SimpleDirection::DOWN);
            if (pixelPerfect && hit)
                FUZZ_CHECK(a.hitTest(b, false));
        }
    }
}

int FuzzTargets::collision(const uint8_t* data, size_t size)
{
    FuzzSupport::startVideo();
    FuzzBytes in(std::string(reinterpret_cast<const char*>(data), size));
    Colour own;
    own.setColour(in.byte(), in.byte(), in.byte(), (in.byte() & 1) ? 255 : in.byte());
    const std::array<Colour, 4> palette = {named(WHITE), named(BLACK), named(RED), own};

    CollisionRegion a;
    CollisionRegion b;
    for (CollisionRegion* region : {&a, &b})
    {
        const uint8_t kind = in.byte();
        if (kind & 1)
            region->image = makePicture(in, palette);
        if (kind & 2)
            region->noCollision = palette[(kind >> 2) & 3];
        place(in, *region);
    }

    for (int n = 0; n < 4 && !in.empty(); ++n)
    {
        const float x = in.coordinate();
        const float y = in.coordinate();
        checkPoint(a, x, y);
        checkPoint(b, x, y);
    }
    checkHits(a, b);
    a.render();
    b.render();
    checkFit(a);
    checkFit(b);
    checkHits(a, b);
    return 0;
}
