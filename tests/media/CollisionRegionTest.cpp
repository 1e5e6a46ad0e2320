#include "CollisionRegion.h"

#include "GFX.h"
#include "Image.h"
#include "Rectangle.h"
#include "VideoFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
std::tuple<int, int, int, int> parts(const Colour& c)
{
    return std::make_tuple(c.r, c.g, c.b, c.a);
}

std::tuple<int, int, int, int> parts(const NamedColour& n)
{
    Colour c;
    c.setColour(n);
    return parts(c);
}

std::pair<float, float> pair(const Vector2df& v)
{
    return {v.x, v.y};
}

// Regions built here are boxes without pictures unless a test adds one.
void box(CollisionRegion& r, float x, float y, float w, float h)
{
    r.position = Vector2df(x, y);
    r.size = Vector2df(w, h);
}

class CollisionRegionTest : public VideoFixture
{
protected:
    // A w x h white picture in the display format with the listed pixels in
    // red, owned by the image it is put into.
    SDL_Surface* picture(int w, int h, const std::vector<std::pair<int, int>>& solid)
    {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, screen->format->Rmask, screen->format->Gmask,
                                              screen->format->Bmask, 0);
        fill(255, 255, 255, s);
        Colour red;
        red.setColour(RED);
        for (const auto& p : solid)
            GFX::setPixel(s, p.first, p.second, red);
        return s;
    }

    Image* imageOf(SDL_Surface* s)
    {
        Image* image = new Image();
        image->frames.push_back(ImageFrame{s, false});
        return image;
    }
};
} // namespace

TEST(CollisionRegionBoxes, BoxHitsAndEdgeContacts)
{
    struct Case
    {
        float bx, by;
        bool hit;
    };
    // Two 10 x 10 boxes, A at the origin; contacts exactly at an edge miss.
    const Case cases[] = {
        {10.0f, 0.0f, false}, {9.5f, 0.0f, true},  {-10.0f, 0.0f, false}, {-9.5f, 0.0f, true},
        {0.0f, 10.0f, false}, {0.0f, 9.9f, true},  {9.9f, 9.9f, true},    {10.0f, 9.0f, false},
        {0.0f, -10.0f, false}, {3.0f, 3.0f, true},
    };
    CollisionRegion a;
    CollisionRegion b;
    box(a, 0.0f, 0.0f, 10.0f, 10.0f);
    for (const Case& c : cases)
    {
        box(b, c.bx, c.by, 10.0f, 10.0f);
        // Without pictures the boxes are solid, so pixel tests agree.
        EXPECT_EQ(a.hitTest(b, false), c.hit) << c.bx << ", " << c.by;
        EXPECT_EQ(a.hitTest(b, true), c.hit) << c.bx << ", " << c.by;
        EXPECT_EQ(b.hitTest(a, false), c.hit) << c.bx << ", " << c.by;
    }
    // The explicit positions take the place of the stored ones; offsets shift the boxes.
    EXPECT_TRUE(a.hitTest(b, Vector2df(0, 0), Vector2df(5, 5), false));
    b.offset = Vector2df(-1.0f, 0.0f);
    EXPECT_TRUE(a.hitTest(b, Vector2df(0, 0), Vector2df(10, 0), false));
    EXPECT_TRUE(a.hitTest(b, Vector2df(0, 0), Vector2df(10, 0), true));
}

TEST(CollisionRegionBoxes, EmptyBoxIsNeverSolid)
{
    CollisionRegion empty;
    CollisionRegion cover;
    box(cover, -5.0f, -5.0f, 10.0f, 10.0f);
    EXPECT_EQ(parts(empty.noCollision), parts(WHITE));
    EXPECT_EQ(parts(empty.getCollisionColour(0.0f, 0.0f, false)), parts(WHITE));
    EXPECT_FALSE(empty.hitTest(cover, true));
    // Boxes alone: a box covering the empty one's corner still counts.
    EXPECT_TRUE(empty.hitTest(cover, false));
    EXPECT_TRUE(cover.hitTest(empty, false));
}

TEST(CollisionRegionBoxes, ColourOfABoxWithoutAPicture)
{
    CollisionRegion r;
    box(r, 10.0f, 10.0f, 5.0f, 5.0f);
    r.offset = Vector2df(2.0f, 2.0f);
    // Absolute (3, 4) is box point (-9, -8).
    EXPECT_EQ(parts(r.getCollisionColour(3.0f, 4.0f, true)), parts(WHITE));
    EXPECT_EQ(parts(r.getCollisionColour(12.0f, 12.0f, true)), parts(BLACK));
    EXPECT_EQ(parts(r.getCollisionColour(16.9f, 16.9f, true)), parts(BLACK));
    EXPECT_EQ(parts(r.getCollisionColour(17.0f, 12.0f, true)), parts(WHITE));
    EXPECT_EQ(parts(r.getCollisionColour(4.9f, 0.0f, false)), parts(BLACK));
    EXPECT_EQ(parts(r.getCollisionColour(5.0f, 0.0f, false)), parts(WHITE));
    EXPECT_EQ(parts(r.getCollisionColour(-0.1f, 0.0f, false)), parts(WHITE));

    // Solid reads as white once white no longer means empty.
    r.noCollision.setColour(RED);
    EXPECT_EQ(parts(r.getCollisionColour(0.0f, 0.0f, false)), parts(WHITE));
    EXPECT_EQ(parts(r.getCollisionColour(-1.0f, 0.0f, false)), parts(RED));
    // Only all four components equal make white: an opaque-less white is not.
    r.noCollision = Colour(255, 255, 255, 0);
    EXPECT_EQ(parts(r.getCollisionColour(0.0f, 0.0f, false)), parts(WHITE));
}

TEST(CollisionRegionBoxes, DirectionOfContact)
{
    struct Case
    {
        float bx, by;
        int direction;
    };
    const Case cases[] = {
        {8.0f, 2.0f, SimpleDirection::RIGHT}, {2.0f, 8.0f, SimpleDirection::DOWN},
        {-8.0f, 2.0f, SimpleDirection::LEFT}, {2.0f, -8.0f, SimpleDirection::UP},
        {10.0f, 2.0f, SimpleDirection::NONE}, {20.0f, 20.0f, SimpleDirection::NONE},
        // Equal ratios go to the sides.
        {5.0f, 5.0f, SimpleDirection::RIGHT},
    };
    CollisionRegion a;
    CollisionRegion b;
    box(a, 0.0f, 0.0f, 10.0f, 10.0f);
    for (const Case& c : cases)
    {
        box(b, c.bx, c.by, 10.0f, 10.0f);
        EXPECT_EQ(a.directionTest(b, false).value, c.direction) << c.bx << ", " << c.by;
    }
    // Ratios are taken against the smaller box: a 2 x 20 post entering a wide
    // floor from above overlaps 2 x 3, a full-width contact of the post.
    CollisionRegion post;
    CollisionRegion floor;
    box(post, 50.0f, 0.0f, 2.0f, 20.0f);
    box(floor, 0.0f, 17.0f, 100.0f, 10.0f);
    EXPECT_EQ(floor.directionTest(post, false).value, SimpleDirection::UP);
    EXPECT_EQ(post.directionTest(floor, false).value, SimpleDirection::DOWN);
    EXPECT_EQ(post.directionTest(floor, Vector2df(50, 20), Vector2df(0, 17), false).value, SimpleDirection::UP);
}

TEST_F(CollisionRegionTest, PictureDecidesTheColour)
{
    CollisionRegion r;
    r.image = imageOf(picture(6, 4, {{2, 1}, {5, 3}}));
    r.position = Vector2df(100.0f, 50.0f);
    EXPECT_EQ(parts(r.getCollisionColour(2.0f, 1.0f, false)), parts(RED));
    EXPECT_EQ(parts(r.getCollisionColour(2.9f, 1.9f, false)), parts(RED));
    EXPECT_EQ(parts(r.getCollisionColour(3.0f, 1.0f, false)), parts(WHITE));
    EXPECT_EQ(parts(r.getCollisionColour(102.0f, 51.0f, true)), parts(RED));
    EXPECT_EQ(parts(r.getCollisionColour(6.0f, 0.0f, false)), parts(WHITE));

    // The offset is also where the box starts inside the picture.
    r.offset = Vector2df(2.0f, 1.0f);
    EXPECT_EQ(parts(r.getCollisionColour(0.0f, 0.0f, false)), parts(RED));
    EXPECT_EQ(parts(r.getCollisionColour(3.0f, 2.0f, false)), parts(RED));
    EXPECT_EQ(parts(r.getCollisionColour(105.0f, 53.0f, true)), parts(RED));

    // An explicit box reaching past the picture is empty out there.
    r.offset = Vector2df(0.0f, 0.0f);
    r.size = Vector2df(20.0f, 20.0f);
    EXPECT_EQ(parts(r.getCollisionColour(10.0f, 10.0f, false)), parts(WHITE));
    r.noCollision.setColour(BLUE);
    EXPECT_EQ(parts(r.getCollisionColour(10.0f, 10.0f, false)), parts(BLUE));
    EXPECT_EQ(parts(r.getCollisionColour(0.0f, 0.0f, false)), parts(WHITE));

    // A picture without frames has nothing solid and no size of its own.
    CollisionRegion bare;
    bare.image = new Image();
    bare.size = Vector2df(5.0f, 5.0f);
    EXPECT_EQ(parts(bare.getCollisionColour(1.0f, 1.0f, false)), parts(WHITE));
}

TEST_F(CollisionRegionTest, SheetTestsItsFirstCell)
{
    // Two 4 x 4 cells; the sheet keeps only the second as its cell 0.
    SDL_Surface* sheet = picture(8, 4, {{1, 1}, {5, 2}});
    CollisionRegion r;
    r.image = new Image();
    ASSERT_EQ(r.image->loadImageSheet(sheet, 2, 1, 1, 1), NO_ERRORS);
    EXPECT_EQ(parts(r.getCollisionColour(1.0f, 2.0f, false)), parts(RED));
    EXPECT_EQ(parts(r.getCollisionColour(1.0f, 1.0f, false)), parts(WHITE));
    // The box is the cell: the first cell's pixel beyond it is not reached.
    r.size = Vector2df(8.0f, 4.0f);
    r.offset = Vector2df(-4.0f, 0.0f);
    EXPECT_EQ(parts(r.getCollisionColour(5.0f, 1.0f, false)), parts(WHITE));

    r.size = Vector2df(0.0f, 0.0f);
    r.offset = Vector2df(0.0f, 0.0f);
    r.fitToImage();
    EXPECT_EQ(pair(r.offset), std::make_pair(1.0f, 2.0f));
    EXPECT_EQ(pair(r.size), std::make_pair(1.0f, 1.0f));
    SDL_FreeSurface(sheet);
}

TEST_F(CollisionRegionTest, PixelPerfectHitsNeedSolidPixelsOnBothSides)
{
    CollisionRegion a;
    CollisionRegion b;
    a.image = imageOf(picture(10, 10, {{9, 9}}));
    b.image = imageOf(picture(10, 10, {{0, 0}}));
    b.position = Vector2df(5.0f, 5.0f);
    EXPECT_TRUE(a.hitTest(b, false));
    EXPECT_FALSE(a.hitTest(b, true));
    EXPECT_EQ(a.directionTest(b, true).value, SimpleDirection::NONE);
    EXPECT_TRUE(a.hitTest(b, Vector2df(0, 0), Vector2df(9, 9), true));
    EXPECT_TRUE(b.hitTest(a, Vector2df(9, 9), Vector2df(0, 0), true));
    EXPECT_FALSE(a.hitTest(b, Vector2df(0, 0), Vector2df(9, 8), true));

    // Against a solid box without a picture only the picture's pixels count.
    CollisionRegion solid;
    box(solid, 8.0f, 8.0f, 5.0f, 5.0f);
    EXPECT_TRUE(a.hitTest(solid, true));
    box(solid, 0.0f, 0.0f, 9.0f, 9.0f);
    EXPECT_FALSE(a.hitTest(solid, true));
}

TEST_F(CollisionRegionTest, PixelTestsReadKeyedPicturesAfterTheyWereDrawn)
{
    // A keyed picture is RLE-encoded by its first blit and keeps no plain
    // pixels; the region must still read it.
    CollisionRegion a;
    a.image = imageOf(picture(10, 10, {{4, 4}}));
    Colour white;
    white.setColour(WHITE);
    ASSERT_EQ(a.image->setTransparentColour(0, white), NO_ERRORS);
    a.render();
    CollisionRegion b;
    box(b, 4.0f, 4.0f, 1.0f, 1.0f);
    EXPECT_TRUE(a.hitTest(b, true));
    a.fitToImage();
    EXPECT_EQ(pair(a.offset), std::make_pair(4.0f, 4.0f));
    EXPECT_EQ(pair(a.size), std::make_pair(1.0f, 1.0f));
}

TEST_F(CollisionRegionTest, FitToImageShrinksTheBoxToSolidPixels)
{
    CollisionRegion r;
    r.fitToImage(); // no picture: nothing
    EXPECT_EQ(pair(r.size), std::make_pair(0.0f, 0.0f));

    r.image = imageOf(picture(12, 6, {{5, 2}, {9, 3}, {7, 2}}));
    r.fitToImage();
    EXPECT_EQ(pair(r.offset), std::make_pair(5.0f, 2.0f));
    EXPECT_EQ(pair(r.size), std::make_pair(5.0f, 2.0f));
    // The fitted box reads the picture from its own corner.
    EXPECT_EQ(parts(r.getCollisionColour(0.0f, 0.0f, false)), parts(RED));
    EXPECT_EQ(parts(r.getCollisionColour(4.0f, 1.0f, false)), parts(RED));

    // No solid pixel at all: a box that nothing lies in.
    CollisionRegion blank;
    blank.image = imageOf(picture(12, 6, {}));
    blank.fitToImage();
    EXPECT_EQ(pair(blank.offset), std::make_pair(12.0f, 6.0f));
    EXPECT_EQ(pair(blank.size), std::make_pair(-11.0f, -5.0f));
    CollisionRegion cover;
    box(cover, -100.0f, -100.0f, 300.0f, 300.0f);
    EXPECT_FALSE(blank.hitTest(cover, true));
    blank.render(); // a box with no extent gets no outline
    EXPECT_EQ(blank.outline, nullptr);

    // A picture without frames changes nothing.
    CollisionRegion bare;
    bare.image = new Image();
    bare.fitToImage();
    EXPECT_EQ(pair(bare.offset), std::make_pair(0.0f, 0.0f));
}

TEST_F(CollisionRegionTest, OutlineBorderAndDrawing)
{
    struct Case
    {
        float w, h;
        int border;
    };
    for (const Case& c : {Case{250.0f, 40.0f, 2}, Case{50.0f, 40.0f, 1}, Case{99.9f, 5.0f, 1}, Case{300.0f, 3.0f, 3}})
    {
        CollisionRegion r;
        r.size = Vector2df(c.w, c.h);
        r.render();
        ASSERT_NE(r.outline, nullptr) << c.w;
        EXPECT_EQ(r.outline->border, c.border) << c.w;
        EXPECT_EQ(r.outline->width, static_cast<int>(c.w));
        EXPECT_EQ(r.outline->height, static_cast<int>(c.h));
    }
    for (const Vector2df& size : {Vector2df(0, 40), Vector2df(40, 0), Vector2df(-3, 5)})
    {
        CollisionRegion r;
        r.size = size;
        r.render();
        EXPECT_EQ(r.outline, nullptr) << size.x << ", " << size.y;
    }

    // The picture at the position, the outline round the box, hollow inside.
    fill(0, 0, 0);
    CollisionRegion r;
    r.image = imageOf(picture(20, 20, {{10, 10}}));
    r.position = Vector2df(30.0f, 40.0f);
    r.offset = Vector2df(5.0f, 5.0f);
    r.size = Vector2df(10.0f, 10.0f);
    r.render();
    EXPECT_EQ(pixelRgb(screen, 30, 40), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixelRgb(screen, 40, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 35, 45), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixelRgb(screen, 44, 54), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixelRgb(screen, 36, 46), (Rgb{255, 255, 255}));

    // The outline follows later size changes but keeps its first border.
    fill(0, 0, 0);
    delete r.image;
    r.image = nullptr;
    r.size = Vector2df(250.0f, 20.0f);
    r.render();
    EXPECT_EQ(r.outline->border, 1);
    EXPECT_EQ(r.outline->width, 250);
    EXPECT_EQ(pixelRgb(screen, 35 + 249, 45), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixelRgb(screen, 35 + 248, 46), (Rgb{0, 0, 0}));
}

TEST_F(CollisionRegionTest, PixelWalksEndFarFromTheOriginAndStayOnThePictures)
{
    // At 2^24 a float stepped by 1.0 no longer moves: the walk must still
    // end, and find the solid pixels.
    const float far = 16777216.0f;
    CollisionRegion a;
    a.image = imageOf(picture(4, 4, {{3, 3}}));
    a.position = Vector2df(far, far);
    CollisionRegion b;
    box(b, far, far, 8.0f, 8.0f);
    EXPECT_TRUE(a.hitTest(b, true));
    EXPECT_TRUE(b.hitTest(a, true));
    CollisionRegion empty;
    empty.image = imageOf(picture(4, 4, {}));
    empty.position = a.position;
    EXPECT_FALSE(empty.hitTest(b, true));
    EXPECT_FALSE(b.hitTest(empty, true));

    // Huge boxes: the walk covers only what lies on the one picture, so it
    // ends at once; two boxes without pictures meet at their first pixel.
    CollisionRegion wide;
    box(wide, -1e9f, -1e9f, 3e9f, 3e9f);
    empty.position = Vector2df(100.0f, 100.0f);
    EXPECT_FALSE(wide.hitTest(empty, true));
    a.position = Vector2df(100.0f, 100.0f);
    EXPECT_TRUE(wide.hitTest(a, true));
    CollisionRegion wider;
    box(wider, 0.0f, 0.0f, 3e9f, 3e9f);
    EXPECT_TRUE(wide.hitTest(wider, true));

    // An overlap one row high whose row, in float, rounds onto the lower
    // edge of one box: none of its 3.5e13 columns is solid on both, and the
    // walk ends without visiting them one by one.
    CollisionRegion row;
    box(row, 40.0f, -0.5f, 3.5e13f, 0.5f);
    CollisionRegion tall;
    box(tall, 40.0f, -3.6e-43f, std::numeric_limits<float>::infinity(), 4.4e9f);
    EXPECT_FALSE(row.hitTest(tall, true));
    EXPECT_FALSE(tall.hitTest(row, true));
    tall.position.y = -0.25f;
    EXPECT_TRUE(row.hitTest(tall, true));
    // A height that is not a number covers no row, from either side.
    tall.size.y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(row.hitTest(tall, true));
    EXPECT_FALSE(tall.hitTest(row, true));

    // A box not on a whole pixel reads the pixels its points truncate to:
    // the walk starts at the overlap's corner and steps by one.
    a.position = Vector2df(0.5f, 0.5f);
    box(b, 3.5f, 3.5f, 1.0f, 1.0f);
    EXPECT_TRUE(a.hitTest(b, true)); // reads pixel (3, 3)
    box(b, 3.0f, 3.0f, 1.0f, 1.0f);
    EXPECT_FALSE(a.hitTest(b, true)); // reads pixel (2, 2) only
}

TEST_F(CollisionRegionTest, HugeSizesAndPositionsDrawNothingAndDoNotOverflow)
{
    CollisionRegion r;
    r.image = imageOf(picture(4, 4, {}));
    for (const Vector2df& size : {Vector2df(3e9f, 10.0f), Vector2df(10.0f, -3e9f), Vector2df(1e38f, 1e38f)})
    {
        r.size = size;
        r.render();
    }
    fill(0, 0, 0);
    r.size = Vector2df(10.0f, 10.0f);
    r.position = Vector2df(3e9f, -3e9f);
    r.render();
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 0, 0}));
}

TEST_F(CollisionRegionTest, PointReadsOfADrawnKeyedPictureDoNotDecodeItEachTime)
{
    // After its first keyed blit SDL keeps the picture run-length encoded;
    // a point read decodes it once for good rather than for every read.
    CollisionRegion r;
    r.image = imageOf(picture(40, 30, {{5, 6}}));
    Colour white;
    white.setColour(WHITE);
    ASSERT_EQ(r.image->setTransparentColour(0, white), NO_ERRORS);
    r.image->renderImage(0, screen, 0, 0);
    SDL_Surface* s = r.image->frames[0].surface;
    ASSERT_TRUE(s->flags & SDL_RLEACCEL);
    EXPECT_EQ(parts(r.getCollisionColour(5.0f, 6.0f, false)), parts(RED));
    EXPECT_FALSE(s->flags & SDL_RLEACCEL);
    EXPECT_FALSE(SDL_MUSTLOCK(s));
    ASSERT_NE(s->pixels, nullptr);
    EXPECT_EQ(parts(r.getCollisionColour(1.0f, 1.0f, false)), parts(WHITE));

    // Drawn again it keeps its key and stays decoded.
    fill(0, 0, 255);
    r.image->renderImage(0, screen, 0, 0);
    EXPECT_EQ(pixelRgb(screen, 5, 6), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 1, 1), (Rgb{0, 0, 255}));
    EXPECT_FALSE(SDL_MUSTLOCK(s));
    EXPECT_EQ(parts(r.getCollisionColour(5.0f, 6.0f, false)), parts(RED));
}
