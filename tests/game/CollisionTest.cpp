// Hit boxes against each other and against the colour-coded mask, and the
// camera's limits and dead zone.
#include "Camera.h"
#include "CollisionMask.h"
#include "GameSupport.h"
#include "HitRegion.h"

#include <gtest/gtest.h>

using namespace GameSupport;

namespace
{
// Gives the cases plain x, y, w, h so they can be written as brace lists.
struct Box
{
    int x, y, w, h;
};

struct OverlapCase
{
    Box a, b;
    bool overlaps;
};

void setBox(HitRegion& r, const Box& b)
{
    r.setRegion(b.x, b.y, b.w, b.h);
}

// Also demands full opacity, so a transparent pixel of the right hue still fails.
bool isColour(const Colour& c, int r, int g, int b)
{
    return c.r == r && c.g == g && c.b == b && c.a == 255;
}
}

TEST(HitRegion, OverlapNeedsSharedPixels)
{
    // A box at x 0 with width 10 covers columns 0 to 9, so a box starting at 10 only touches it. A
    // box with zero width or height overlaps nothing, even when it lies inside another.
    const OverlapCase cases[] = {
        {{0, 0, 10, 10}, {10, 0, 10, 10}, false}, // edges only touch
        {{0, 0, 10, 10}, {9, 0, 10, 10}, true},
        {{0, 0, 10, 10}, {0, 10, 10, 10}, false},
        {{0, 0, 10, 10}, {0, 9, 10, 10}, true},
        {{0, 0, 10, 10}, {2, 2, 3, 3}, true}, // inside
        {{5, 5, 0, 10}, {0, 0, 20, 20}, false}, // no width: nothing
        {{0, 0, 20, 20}, {5, 5, 10, 0}, false}, // no height: nothing
        {{5, 5, 0, 0}, {5, 5, 0, 0}, false},
    };
    for (const OverlapCase& c : cases)
    {
        HitRegion a, b;
        setBox(a, c.a);
        setBox(b, c.b);
        EXPECT_EQ(a.overlaps(b), c.overlaps) << c.a.x << "," << c.a.y << " " << c.a.w << "x" << c.a.h << " / "
                                             << c.b.x << "," << c.b.y << " " << c.b.w << "x" << c.b.h;
        // Checking the reverse order shows the result does not depend on which box asks.
        EXPECT_EQ(b.overlaps(a), c.overlaps);
    }
}

TEST(HitRegion, ProbesClampToTheLastColumnAndRowOnly)
{
    // The box below is 60x24 at the origin, so probes past it clamp to column 59 and row 23. Probe
    // (100,5) reads the red column. Probe (30,24) reads the white row. Probe (60,24) reads
    // (59,23), which stays red because the white row stops at x 58.
    auto mask = makeMask(200, 100);
    paint(*mask, 59, 0, 1, 100, RED_PAINT);   // the box's last column
    paint(*mask, 0, 23, 59, 1, WHITE_PAINT);  // its last row
    paint(*mask, 0, 0, 1, 1, BLACK_PAINT);    // left of the box, above it
    HitRegion feet;
    feet.setRegion(0, 0, 60, 24);
    EXPECT_TRUE(isColour(feet.getPixel(*mask, 100, 5), 255, 0, 0));
    EXPECT_TRUE(isColour(feet.getPixel(*mask, 30, 24), 255, 255, 255));
    EXPECT_TRUE(isColour(feet.getPixel(*mask, 60, 24), 255, 0, 0));
    feet.setPosition(1, 1);
    EXPECT_TRUE(isColour(feet.getPixel(*mask, -1, -1), 0, 0, 0)) << "negative offsets are used as they come";
    // The centre falls on no painted pixel, so this expects the colour makeMask leaves unpainted.
    EXPECT_TRUE(isColour(feet.getCentrePixel(*mask), 0, 0, 255));
}

TEST(CollisionMask, OutsideThePictureReadsWhite)
{
    auto mask = makeMask(50, 40);
    paint(*mask, 0, 0, 50, 40, BLACK_PAINT);
    EXPECT_TRUE(isColour(mask->colourAt(49, 39), 0, 0, 0));
    // Each point lies one pixel past an edge of the 50x40 picture.
    for (auto [x, y] : {std::pair{50, 0}, {0, 40}, {-1, 0}, {0, -1}})
    {
        EXPECT_TRUE(isColour(mask->colourAt(x, y), 255, 255, 255)) << x << "," << y;
        EXPECT_FALSE(mask->isBlack(x, y));
    }
    // A mask with no picture reads white everywhere, so touchesBlack finds nothing in it.
    const CollisionMask empty;
    EXPECT_TRUE(isColour(empty.colourAt(0, 0), 255, 255, 255)) << "a mask whose picture failed to load";
    HitRegion box;
    box.setRegion(0, 0, 10, 10);
    EXPECT_FALSE(box.touchesBlack(empty, 0, 0));
}

TEST(HitRegion, TouchesBlackScansOneColumnAndRowMore)
{
    auto mask = makeMask(200, 100);
    HitRegion feet;
    feet.setRegion(10, 10, 60, 24);
    // The box covers x 10 to 69 and y 10 to 33. The black pixel at (70,34) is one past both its
    // last column and its last row.
    paint(*mask, 70, 34, 1, 1, BLACK_PAINT); // just past the lower right corner
    EXPECT_TRUE(feet.touchesBlack(*mask, 0, 0));
    EXPECT_FALSE(feet.touchesBlack(*mask, 1, 0)) << "shifted away from it";

    auto column = makeMask(200, 100);
    paint(*column, 10, 50, 1, 1, BLACK_PAINT);
    HitRegion thin;
    // With width 0 the scan still covers column 10, rows 40 to 60, which takes in (10,50). With
    // width -1 the scan covers none.
    thin.setRegion(10, 40, 0, 20);
    EXPECT_TRUE(thin.touchesBlack(*column, 0, 0)) << "a box of width 0 still scans one column";
    thin.setRegion(10, 40, -1, 20);
    EXPECT_FALSE(thin.touchesBlack(*column, 0, 0));
}

TEST(Camera, MovesWithinLimitsAndKeepsTheDeadZone)
{
    // Camera is a single shared instance, so each step below starts from the one before. Move
    // clamps x to at least 180 and y to at least 0: 185 − 12 would be 173. setPosition does not
    // clamp, but the following move(0,0) does.
    Camera& camera = Camera::getInstance();
    EXPECT_EQ(camera.x, 180);
    EXPECT_EQ(camera.y, 0);
    camera.setPosition(185, 0);
    camera.move(-12, 0);
    EXPECT_EQ(camera.x, 180);
    camera.move(-12, -1);
    EXPECT_EQ(camera.x, 180);
    EXPECT_EQ(camera.y, 0);
    camera.setPosition(100, -5);
    EXPECT_EQ(camera.x, 100);
    EXPECT_EQ(camera.y, -5);
    camera.move(0, 0);
    EXPECT_EQ(camera.x, 180);
    EXPECT_EQ(camera.y, 0);

    // The game's calls in their order: the hero's size, then the margins.
    camera.setTrackedSize(180, 144);
    EXPECT_EQ(camera.deadZoneRight, 620);
    EXPECT_EQ(camera.deadZoneBottom, 336);
    // The margins come off the sizes left by setTrackedSize: bottom 336 − 120 = 216 and right 620
    // − 200 = 420. A second setTrackedSize then gives 420 − 180 = 240.
    camera.setLimits(120, 120, 200, 200);
    EXPECT_EQ(camera.deadZoneTop, 120);
    EXPECT_EQ(camera.deadZoneBottom, 216);
    EXPECT_EQ(camera.deadZoneLeft, 200);
    EXPECT_EQ(camera.deadZoneRight, 420);
    camera.setTrackedSize(180, 144);
    EXPECT_EQ(camera.deadZoneRight, 240) << "each call takes the size off again";
}
