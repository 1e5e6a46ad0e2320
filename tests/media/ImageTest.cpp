/*
 * Exercises Image's loading, colour keying, sheet cutting, drawing, surface ownership and pixel
 * filters against the display mode VideoFixture opens. The png helper writes pictures into a
 * per-test TempDir. An Image loads them and draws onto the fixture's screen, and pixelRgb checks
 * the result, or GFX::getPixel reads the frame surfaces directly. A surface from plainSurface
 * belongs to the test unless it is handed to an Image as an unshared frame, which the Image then
 * frees. A shared surface must outlive the Image and is freed by the test afterwards.
 */
#include "Image.h"

#include "GFX.h"
#include "PngFile.h"
#include "StdoutCapture.h"
#include "TempDir.h"
#include "VideoFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Pixels are written as 0xRRGGBBAA, so magenta is red and blue at full value with alpha FF; the
// alpha byte is the last one.
const Uint32 MAGENTA_PX = 0xFF00FFFF;
const Uint32 RED_PX = 0xFF0000FF;
const Uint32 GREEN_PX = 0x00FF00FF;
const Uint32 BLACK_PX = 0x000000FF;

// Turns a Colour into a tuple so gtest can compare all four channels at once and print them on
// failure.
std::tuple<int, int, int, int> parts(const Colour& c)
{
    return std::make_tuple(c.r, c.g, c.b, c.a);
}

// Turns an SDL_Rect into (x, y, w, h) so lists of cut cells compare against the literal tables in
// the sheet tests.
std::tuple<int, int, int, int> rect(const SDL_Rect& r)
{
    return std::make_tuple(r.x, r.y, r.w, r.h);
}

// Each test gets a fresh TempDir and the screen that VideoFixture set up, so pictures and drawn
// pixels do not leak between tests.
class ImageTest : public VideoFixture
{
protected:
    // Writes a PNG whose pixels come from colourAt(x, y) as 0xRRGGBBAA.
    std::string png(const std::string& name, int w, int h, const std::function<Uint32(int, int)>& colourAt,
                    bool withAlpha = false)
    {
        // Pixels are pushed row by row, y outer and x inner, so entry y * w + x holds pixel (x,
        // y), the order writePng is given them in.
        std::vector<Uint32> pixels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels.push_back(colourAt(x, y));
        const std::string path = dir.file(name);
        // EXPECT rather than ASSERT, so a failed write still returns the path and the following
        // load reports the failure.
        EXPECT_TRUE(writePng(path, w, h, pixels, withAlpha));
        return path;
    }

    // A 10 x 10 magenta field with a red 4 x 4 square at (3, 3) and one black
    // pixel at (4, 4) inside it.
    std::string keyedSquare()
    {
        // Pixel (0, 0) is magenta, and the keyed loads expect the key to become magenta, so the
        // corner colour is what gets hidden. The red square spans x and y 3 to 6.
        return png("square.png", 10, 10, [](int x, int y) {
            if (x == 4 && y == 4)
                return BLACK_PX;
            return x >= 3 && x < 7 && y >= 3 && y < 7 ? RED_PX : MAGENTA_PX;
        });
    }

    // A display-format surface filled with one colour.
    SDL_Surface* plainSurface(int w, int h, Uint8 r, Uint8 g, Uint8 b)
    {
        // The masks come from the screen but the alpha mask is 0, so the surface has no alpha
        // channel. The caller owns it and must free it, or hand it to an Image as an unshared
        // frame.
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, screen->format->Rmask, screen->format->Gmask,
                                              screen->format->Bmask, 0);
        fill(r, g, b, s);
        return s;
    }

    TempDir dir;
};
} // namespace

// No VideoFixture here, so no video mode exists. image.screen stays null and every load fails at
// the display-format conversion rather than at opening the file.
TEST(ImageNoVideo, LoadWithoutAModeFailsConversionAndAppendsNothing)
{
    TempDir dir;
    // Written with writePng directly, as the fixture's png helper is not available without the
    // fixture.
    ASSERT_TRUE(writePng(dir.file("a.png"), 2, 2, std::vector<Uint32>(4, RED_PX), false));
    Image image;
    EXPECT_EQ(image.screen, nullptr);
    EXPECT_EQ(image.loadImage(dir.file("a.png")), TEXTURE_CONVERSION_ERROR);
    EXPECT_EQ(image.loadImageKeyed(dir.file("a.png")), TEXTURE_CONVERSION_ERROR);
    EXPECT_EQ(image.loadImageSheet(dir.file("a.png"), 2, 1), TEXTURE_CONVERSION_ERROR);
    // A failed sheet load must neither append a frame nor switch on sheet mode.
    EXPECT_TRUE(image.frames.empty());
    EXPECT_FALSE(image.sheetMode);
}

TEST_F(ImageTest, StartsEmpty)
{
    Image image;
    // The default key has alpha 0, which the other tests treat as no key set; keyed loads later
    // set alpha 255.
    EXPECT_EQ(parts(image.colourKey), std::make_tuple(255, 255, 255, 0));
    // An Image takes the current screen at construction, which is what the float form of
    // renderImage draws to.
    EXPECT_EQ(image.screen, screen);
    EXPECT_EQ(image.alpha, 255);
    EXPECT_EQ(image.scale.x, 1.0f);
    EXPECT_EQ(image.scale.y, 1.0f);
    EXPECT_EQ(image.angle, 0.0f);
    EXPECT_EQ(image.size(), 0u);
    EXPECT_EQ(image.getWidth(), 0u);
    EXPECT_EQ(image.getHeight(), 0u);
    // Nothing to draw, lock or write into.
    image.renderImage(0, screen, 0, 0);
    // Drawing, locking, writing a pixel and filtering an image with no frames must all return
    // without touching anything.
    image.lock();
    image.setPixel(0, 0, 1, 2, 3);
    image.unlock();
    image.toGreyscale();
}

TEST_F(ImageTest, MissingFilesGiveCode11AndAppendNothing)
{
    Image image;
    const std::string missing = dir.file("none/missing.png");
    EXPECT_EQ(image.loadImage(missing), UNABLE_TO_OPEN_FILE);
    EXPECT_EQ(image.loadImageKeyed(missing), UNABLE_TO_OPEN_FILE);
    EXPECT_EQ(image.loadImageSheet(missing, 2, 2), UNABLE_TO_OPEN_FILE);
    EXPECT_EQ(image.loadImageSheetKeyed(missing, 2, 2), UNABLE_TO_OPEN_FILE);
    // A file that exists but decodes as no picture gives the same code as a missing one.
    dir.write("broken.png", "not a picture");
    EXPECT_EQ(image.loadImage(dir.file("broken.png")), UNABLE_TO_OPEN_FILE);
    EXPECT_TRUE(image.frames.empty());
    EXPECT_FALSE(image.sheetMode);
}

TEST_F(ImageTest, LoadsAppendFramesInTheDisplayFormat)
{
    Image image;
    // Each successful load appends one frame. The opaque green 6 x 4 picture is frame 0 and the 3
    // x 2 translucent one is frame 1.
    ASSERT_EQ(image.loadImage(png("a.png", 6, 4, [](int, int) { return GREEN_PX; })), 0);
    ASSERT_EQ(image.loadImage(png("b.png", 3, 2, [](int, int) { return 0x11223380; }, true)), 0);
    ASSERT_EQ(image.size(), 2u);
    EXPECT_FALSE(image.sheetMode);
    // Width and height come from frame 0, so the second, smaller picture does not change them.
    EXPECT_EQ(image.getWidth(), 6u);
    EXPECT_EQ(image.getHeight(), 4u);
    EXPECT_FALSE(image.getSurfaceSharing(-1));

    SDL_Surface* opaque = image.frames[0].surface;
    SDL_Surface* translucent = image.frames[1].surface;
    // An opaque picture is converted to the screen's depth without an alpha mask. A picture with
    // alpha keeps its mask, and its channel values survive exactly: 0x11, 0x22, 0x33, 0x80.
    EXPECT_EQ(opaque->format->BitsPerPixel, screen->format->BitsPerPixel);
    EXPECT_EQ(opaque->format->Amask, 0u);
    EXPECT_NE(translucent->format->Amask, 0u);
    EXPECT_EQ(parts(GFX::getPixel(translucent, 2, 1)), std::make_tuple(0x11, 0x22, 0x33, 0x80));
}

TEST_F(ImageTest, KeyedLoadWithoutAlphaHidesTheCornerColour)
{
    Image image;
    ASSERT_EQ(image.loadImageKeyed(keyedSquare()), 0);
    // The key is read from the picture's corner, magenta here, and the surface gets
    // SDL_SRCCOLORKEY.
    EXPECT_EQ(parts(image.colourKey), std::make_tuple(255, 0, 255, 255));
    EXPECT_TRUE(image.frames[0].surface->flags & SDL_SRCCOLORKEY);

    fill(0, 0, 255);
    image.renderImage(0, screen, 100, 50);
    // Drawn at (100, 50), the magenta corners (100, 50) and (109, 59) let the blue background
    // through. The red square starts at (103, 53), and the black pixel at (104, 54) stays black,
    // so only the key colour is hidden.
    EXPECT_EQ(pixelRgb(screen, 100, 50), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixelRgb(screen, 109, 59), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixelRgb(screen, 103, 53), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 104, 54), (Rgb{0, 0, 0}));
}

TEST_F(ImageTest, KeyedLoadWithAlphaKeepsKeyingOffAndBlends)
{
    Image image;
    const std::string path = png(
        "alpha.png", 3, 1, [](int x, int) { return x == 0 ? 0xFF000000 : x == 1 ? 0xFF0000FF : 0xFF000080; }, true);
    ASSERT_EQ(image.loadImageKeyed(path), 0);
    EXPECT_EQ(image.colourKey.a, 0);
    // A picture with its own alpha is left unkeyed: the key keeps alpha 0 and the surface has no
    // SDL_SRCCOLORKEY.
    EXPECT_FALSE(image.frames[0].surface->flags & SDL_SRCCOLORKEY);

    fill(0, 0, 200);
    image.renderImage(0, screen, 10, 10);
    EXPECT_EQ(pixelRgb(screen, 10, 10), (Rgb{0, 0, 200}));
    EXPECT_EQ(pixelRgb(screen, 11, 10), (Rgb{255, 0, 0}));
    // Half-alpha red over blue 200 gives about 255 * 128 / 255 = 128 red and 200 * 127 / 255 = 100
    // blue, hence the near-comparison.
    EXPECT_TRUE(rgbNear(pixelRgb(screen, 12, 10), Rgb{128, 0, 100}));
}

TEST_F(ImageTest, KeyedImagesStayRleAcceleratedAndReadable)
{
    Image image;
    ASSERT_EQ(image.loadImageKeyed(keyedSquare()), 0);
    image.renderImage(0, screen, 0, 0);
    // A second draw with image alpha set must keep the keyed surface RLE accelerated, and its
    // pixels must still read back correctly through GFX::getPixel.
    image.setAlpha(128);
    image.renderImage(0, screen, 0, 0);
    SDL_Surface* s = image.frames[0].surface;
    EXPECT_TRUE(s->flags & SDL_RLEACCEL);
    EXPECT_EQ(parts(GFX::getPixel(s, 3, 3)), std::make_tuple(255, 0, 0, 255));
    // A drawn image can still be keyed anew.
    EXPECT_EQ(image.setTransparentColour(0, Vector2di{3, 3}), 0);
    EXPECT_EQ(parts(image.colourKey), std::make_tuple(255, 0, 0, 255));
    EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
}

TEST_F(ImageTest, TransparentColourErrorsLeaveTheKey)
{
    Image image;
    // With no frames, index 0 is out of range for both the colour and the position form.
    EXPECT_EQ(image.setTransparentColour(0, Colour(1, 2, 3, 255)), INDEX_OUT_OF_BOUNDS);
    EXPECT_EQ(image.setTransparentColour(0, Vector2di{0, 0}), INDEX_OUT_OF_BOUNDS);
    // The second field marks the frame shared, so the Image never tries to free the null surface.
    image.frames.push_back(ImageFrame{nullptr, true});
    // A null surface makes keying fail, and a failed call leaves colourKey at its default.
    EXPECT_EQ(image.setTransparentColour(0, Colour(1, 2, 3, 255)), SDL_SETCOLORKEY_FAILED);
    EXPECT_EQ(parts(image.colourKey), std::make_tuple(255, 255, 255, 0));

    // A null frame draws nothing and measures 0.
    image.renderImage(0, screen, 0, 0);
    EXPECT_EQ(image.getWidth(), 0u);
    // A null sheet surface is reported as a keying failure, not as an out-of-range error.
    EXPECT_EQ(image.loadImageSheetKeyed(nullptr, 2, 2, 0, 0), SDL_SETCOLORKEY_FAILED);
}

TEST_F(ImageTest, SheetCellsAreCutRowByRow)
{
    struct Case
    {
        int w, h;
        uint xTiles, yTiles;
        int skip, num;
        std::vector<std::tuple<int, int, int, int>> cells;
    };
    // Each case gives picture size, tiles across and down, skip and num, then the cells expected
    // in order. Num 0 takes every cell after the skipped ones; skip 4 on four cells leaves none.
    const Case cases[] = {
        {256, 64, 4, 1, 0, 0, {{0, 0, 64, 64}, {64, 0, 64, 64}, {128, 0, 64, 64}, {192, 0, 64, 64}}},
        {256, 64, 4, 1, 1, 2, {{64, 0, 64, 64}, {128, 0, 64, 64}}},
        // The last column belongs to no cell.
        {100, 10, 3, 1, 0, 0, {{0, 0, 33, 10}, {33, 0, 33, 10}, {66, 0, 33, 10}}},
        {20, 20, 2, 2, 0, 0, {{0, 0, 10, 10}, {10, 0, 10, 10}, {0, 10, 10, 10}, {10, 10, 10, 10}}},
        // Positions past the last cell are zero rectangles.
        {20, 20, 2, 2, 3, 3, {{10, 10, 10, 10}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {20, 20, 2, 2, 4, 0, {}},
    };
    for (const Case& c : cases)
    {
        SDL_Surface* sheet = plainSurface(c.w, c.h, 0, 0, 0);
        Image image;
        // Cutting a caller's surface switches on sheet mode and leaves the surface with the
        // caller.
        ASSERT_EQ(image.loadImageSheet(sheet, c.xTiles, c.yTiles, c.skip, c.num), 0);
        EXPECT_TRUE(image.sheetMode);
        std::vector<std::tuple<int, int, int, int>> cells;
        for (const SDL_Rect& r : image.clipAreas)
            cells.push_back(rect(r));
        EXPECT_EQ(cells, c.cells) << c.w << "x" << c.h << " skip " << c.skip << " num " << c.num;
        // In sheet mode size() counts clip areas, not frames, and getWidth reports the first
        // cell's width.
        EXPECT_EQ(image.size(), c.cells.size());
        EXPECT_EQ(image.getWidth(), c.cells.empty() ? 0u : static_cast<uint>(std::get<2>(c.cells[0])));
        // The image is cleared before the sheet surface is freed.
        image.clear();
        SDL_FreeSurface(sheet);
    }
}

TEST_F(ImageTest, BadCutsAreRefusedWithCode7)
{
    Image image;
    // With no frames there is nothing to cut, so even a valid-looking cut is refused.
    EXPECT_EQ(image.setClipAreas(2, 2, 0, 0), INDEX_OUT_OF_BOUNDS);
    SDL_Surface* sheet = plainSurface(40, 20, 0, 0, 0);
    ASSERT_EQ(image.loadImageSheet(sheet, 4, 2, 0, 0), 0);
    // The refused cuts are zero columns, zero rows, a skip of 9 past the eight cells, a negative
    // skip and a negative num.
    for (const auto& [x, y, skip, num] :
         {std::make_tuple(0u, 2u, 0, 0), std::make_tuple(4u, 0u, 0, 0), std::make_tuple(4u, 2u, 9, 0),
          std::make_tuple(4u, 2u, -1, 0), std::make_tuple(4u, 2u, 0, -2)})
    {
        EXPECT_EQ(image.setClipAreas(x, y, skip, num), INDEX_OUT_OF_BOUNDS) << x << " " << y << " " << skip;
        // A refused cut keeps the previous list whole. Cell 7 of a 4 x 2 cut of 40 x 20 is still
        // the 10 x 10 cell at (30, 10).
        EXPECT_EQ(image.size(), 8u);
        EXPECT_EQ(rect(image.clipAreas[7]), std::make_tuple(30, 10, 10, 10));
    }
    image.clear();
    SDL_FreeSurface(sheet);
}

TEST_F(ImageTest, CutsBeyondWhatThePictureHoldsAreRefused)
{
    // Cells are at least one pixel, so a 40 x 20 picture holds at most 800
    // positions: more tiles or more positions are refused without growing
    // the list.
    SDL_Surface* sheet = plainSurface(40, 20, 0, 0, 0);
    Image image;
    ASSERT_EQ(image.loadImageSheet(sheet, 40, 20, 0, 0), 0);
    EXPECT_EQ(image.size(), 800u);
    // Num 800 on an eight-cell cut is accepted: eight real cells followed by 792 zero rectangles.
    ASSERT_EQ(image.setClipAreas(4, 2, 0, 800), 0);
    EXPECT_EQ(image.size(), 800u);
    ASSERT_EQ(image.setClipAreas(4, 2, 0, 0), 0);
    // The cases are 41 columns on 40 pixels, 21 rows on 20, num 801 and INT_MAX. UINT_MAX squared
    // overflows, and 65536 * 65536 is 2^32, which wraps to 0 in 32 bits.
    for (const auto& [x, y, skip, num] :
         {std::make_tuple(41u, 1u, 0, 0), std::make_tuple(1u, 21u, 0, 0), std::make_tuple(4u, 2u, 0, 801),
          std::make_tuple(4u, 2u, 0, INT_MAX), std::make_tuple(UINT_MAX, UINT_MAX, 0, 0),
          std::make_tuple(65536u, 65536u, 0, 0)})
    {
        EXPECT_EQ(image.setClipAreas(x, y, skip, num), INDEX_OUT_OF_BOUNDS) << x << " " << y << " " << num;
        EXPECT_EQ(image.size(), 8u);
    }
    image.clear();
    SDL_FreeSurface(sheet);
}

TEST_F(ImageTest, EmptyCellsAndCellsWithoutASheetDrawNothing)
{
    // Cells 1 and 2 lie past the last cell of the sheet: zero rectangles.
    SDL_Surface* sheet = plainSurface(20, 20, 255, 0, 0);
    Image image;
    // Skip 3 with num 3 gives cells [cell 3, zero, zero], so index 2 is a zero rectangle.
    ASSERT_EQ(image.loadImageSheet(sheet, 2, 2, 3, 3), 0);
    fill(0, 0, 255);
    for (const float zoom : {1.0f, 2.0f})
    {
        // Each empty cell is drawn twice: once plainly, and once zoomed to 2 and turned 30
        // degrees, which takes the scaled path. Neither may draw anything.
        image.scale = Vector2df(zoom, zoom);
        image.angle = zoom == 1.0f ? 0.0f : 30.0f;
        image.renderImage(2, screen, 10, 10);
    }
    EXPECT_EQ(pixelRgb(screen, 10, 10), (Rgb{0, 0, 255}));
    image.clear();
    SDL_FreeSurface(sheet);

    // Cells set by hand on an image without frames have nothing to cut from.
    Image bare;
    // Sheet mode with clip areas but no frame: size queries return 0 and drawing does nothing.
    bare.sheetMode = true;
    bare.clipAreas.push_back(SDL_Rect{0, 0, 4, 4});
    EXPECT_EQ(bare.getWidth(), 0u);
    EXPECT_EQ(bare.getHeight(), 0u);
    bare.renderImage(0, screen, 0, 0);
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 0, 255}));
}

TEST_F(ImageTest, SheetDrawsTheChosenCellOnly)
{
    // Four 8 x 8 cells: red, green, blue, white.
    const Uint32 colours[] = {RED_PX, GREEN_PX, 0x0000FFFF, 0xFFFFFFFF};
    Image image;
    // Cells are 32 / 4 = 8 pixels wide, and the colour of column x is colours[x / 8], so cell 2 is
    // blue.
    ASSERT_EQ(image.loadImageSheet(png("sheet.png", 32, 8, [&](int x, int) { return colours[x / 8]; }), 4, 1), 0);
    ASSERT_EQ(image.size(), 4u);
    EXPECT_EQ(image.getWidth(), 8u);
    EXPECT_EQ(image.getHeight(), 8u);

    fill(0, 0, 0);
    image.renderImage(2, screen, 50, 60);
    // Cell 2 drawn at (50, 60) covers 50 to 57 and 60 to 67; (58, 60) and (50, 68) lie just
    // outside it and stay black.
    EXPECT_EQ(pixelRgb(screen, 50, 60), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixelRgb(screen, 57, 67), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixelRgb(screen, 58, 60), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 50, 68), (Rgb{0, 0, 0}));

    // One past the last cell, or alpha 0, draws nothing.
    fill(0, 0, 0);
    image.renderImage(4, screen, 0, 0);
    // With image alpha 0 the draw is skipped, even for a valid cell.
    image.alpha = 0;
    image.renderImage(0, screen, 0, 0);
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 0, 0}));
}

TEST_F(ImageTest, KeyedSheetFromAFileKeysBeforeCutting)
{
    Image image;
    // A 20 x 10 magenta sheet with one green pixel at column 5 of each 10 x 10 cell.
    const std::string path = png("keyed.png", 20, 10, [](int x, int y) {
        return (x % 10 == 5 && y == 5) ? GREEN_PX : MAGENTA_PX;
    });
    ASSERT_EQ(image.loadImageSheetKeyed(path, 2, 1), 0);
    EXPECT_EQ(parts(image.colourKey), std::make_tuple(255, 0, 255, 255));
    fill(0, 0, 0);
    // Cell 1 drawn at (0, 0) shows the sheet's pixel (15, 5) at (5, 5). Its magenta shows nothing,
    // because the key taken from the whole sheet applies to every cell.
    image.renderImage(1, screen, 0, 0);
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 5, 5), (Rgb{0, 255, 0}));
}

TEST_F(ImageTest, FloatFormDrawsToTheStoredScreenTruncated)
{
    Image image;
    ASSERT_EQ(image.loadImage(png("dot.png", 1, 1, [](int, int) { return RED_PX; })), 0);
    fill(0, 0, 0);
    // The float form draws to the stored screen. The coordinates are truncated toward zero, so
    // 10.9 becomes 10 and -0.5 becomes 0.
    image.renderImage(0, 10.9f, -0.5f);
    EXPECT_EQ(pixelRgb(screen, 10, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 11, 0), (Rgb{0, 0, 0}));
    // Indices -1 and 1 are out of range for a single frame, so neither draws.
    image.renderImage(-1, 20.0f, 0.0f);
    image.renderImage(1, 20.0f, 0.0f);
    EXPECT_EQ(pixelRgb(screen, 20, 0), (Rgb{0, 0, 0}));
}

TEST_F(ImageTest, PositionsBeyondTheIntRangeDrawNothing)
{
    Image image;
    ASSERT_EQ(image.loadImage(png("dot.png", 1, 1, [](int, int) { return RED_PX; })), 0);
    fill(0, 0, 0);
    // 2^32 would land on 0 if it went through an int.
    for (const float x : {4294967296.0f, -4294967296.0f, 3e9f, 1e38f, NAN})
        image.renderImage(0, x, 0.0f);
    image.renderImage(0, 0.0f, 4294967296.0f);
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 0, 0}));

    // A zoomed draw near the end of the range is moved without overflowing.
    image.scale = Vector2df(0.5f, 0.5f);
    // At scale 0.5 the centring shift is added to INT_MAX and INT_MIN; the draw must stay off the
    // screen.
    image.renderImage(0, screen, INT_MAX, INT_MIN);
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 0, 0}));
}

// SDL places blits with 16-bit positions: a picture 2^16 away must not wrap
// back onto the screen, drawn plainly or zoomed.
TEST_F(ImageTest, PositionsBeyondSixteenBitsDoNotWrapBackOntoTheScreen)
{
    Image image;
    ASSERT_EQ(image.loadImage(png("dot.png", 1, 1, [](int, int) { return RED_PX; })), 0);
    fill(0, 0, 0);
    const struct
    {
        int x, y;
    } places[] = {{65546, 10}, {10, 65546}, {-65526, 10}, {32778, 10}};
    for (const float zoom : {1.0f, 2.0f})
    {
        image.scale = Vector2df(zoom, zoom);
        for (const auto& at : places)
            image.renderImage(0, screen, at.x, at.y);
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(pixelRgb(screen, x, y), (Rgb{0, 0, 0})) << x << "," << y;
    // The same picture in range still lands where it is put.
    image.scale = Vector2df(1.0f, 1.0f);
    image.renderImage(0, screen, 10, 10);
    EXPECT_EQ(pixelRgb(screen, 10, 10), (Rgb{255, 0, 0}));
}

TEST_F(ImageTest, SharedSurfacesOutliveTheImageAndOwnedOnesDoNot)
{
    SDL_Surface* shared = plainSurface(8, 8, 1, 2, 3);
    SDL_Surface* owned = plainSurface(8, 8, 1, 2, 3);
    // The extra reference keeps the surface alive after the Image frees it once, so its refcount
    // can be checked.
    ++owned->refcount; // so that the test can watch it being released
    {
        Image image;
        image.frames.push_back(ImageFrame{owned, false});
        // Frame 0 is owned; the sheet load appends the caller's surface as frame 1, marked shared.
        ASSERT_EQ(image.loadImageSheet(shared, 2, 2, 0, 0), 0);
        // With -1 the answer is true here, although frame 0 is owned.
        EXPECT_TRUE(image.getSurfaceSharing(-1));
        EXPECT_FALSE(image.getSurfaceSharing(0));
        EXPECT_TRUE(image.getSurfaceSharing(1));

        // Moving hands the frames over; the source frees nothing afterwards.
        Image moved(std::move(image));
        EXPECT_TRUE(image.frames.empty());
        EXPECT_EQ(image.size(), 0u);
        Image target;
        target = std::move(moved);
        EXPECT_EQ(target.frames.size(), 2u);
        EXPECT_TRUE(target.sheetMode);
    }
    // Back to 1 means the owned frame was freed once. The shared surface stays at 1 and is freed
    // by the test.
    EXPECT_EQ(owned->refcount, 1);
    EXPECT_EQ(shared->refcount, 1);
    SDL_FreeSurface(owned);

    Image only;
    ASSERT_EQ(only.loadImageSheet(shared, 1, 1, 0, 0), 0);
    // clear drops the cells and sheet mode but does not free a shared surface.
    only.clear();
    EXPECT_FALSE(only.sheetMode);
    EXPECT_TRUE(only.clipAreas.empty());
    EXPECT_EQ(shared->refcount, 1);
    SDL_FreeSurface(shared);
}

TEST_F(ImageTest, SharingOutOfRangePrintsAndChangesNothing)
{
    Image image;
    SDL_Surface* a = plainSurface(2, 2, 0, 0, 0);
    SDL_Surface* b = plainSurface(2, 2, 0, 0, 0);
    image.frames.push_back(ImageFrame{a, false});
    image.frames.push_back(ImageFrame{b, false});

    StdoutCapture out;
    // Index 5 of two frames is refused with a message on stdout and changes no flag; a get past
    // the end answers false with its own message.
    image.setSurfaceSharing(true, 5);
    EXPECT_FALSE(image.getSurfaceSharing(2));
    EXPECT_EQ(out.finish(), "Error: Trying to access out of bounds index in Image::setSurfaceSharing(5)\n"
                            "Error: Trying to access out of bounds index in Image::getSurfaceSharing(2)\n");
    EXPECT_FALSE(image.getSurfaceSharing(-1));

    // With -1 the flag is set on every frame.
    image.setSurfaceSharing(true, -1);
    EXPECT_TRUE(image.getSurfaceSharing(0));
    EXPECT_TRUE(image.getSurfaceSharing(1));
    image.setSurfaceSharing(false, 1);
    EXPECT_FALSE(image.getSurfaceSharing(1));
    // Frame a stays shared, so the test frees it itself after clear.
    image.clear(); // frees b only
    SDL_FreeSurface(a);
}

TEST_F(ImageTest, ZoomKeepsThePictureCentred)
{
    Image image;
    ASSERT_EQ(image.loadImageKeyed(keyedSquare()), 0);
    // Scaling 10 x 10 by 2 gives 20 x 20, shifted by (10 - 20) / 2 = -5 to stay centred, so it is
    // drawn at (95, 95).
    image.scale = Vector2df(2.0f, 2.0f);
    fill(0, 0, 255);
    image.renderImage(0, screen, 100, 100);
    // 20 x 20 drawn at (95, 95): the red square now covers 101..108.
    EXPECT_EQ(pixelRgb(screen, 101, 101), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 108, 108), (Rgb{255, 0, 0}));
    // Screen 100 maps to source pixel (100 - 95) / 2 = 2 and screen 109 to pixel 7; both are
    // magenta and keyed, so blue shows.
    EXPECT_EQ(pixelRgb(screen, 100, 100), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixelRgb(screen, 109, 109), (Rgb{0, 0, 255}));
    // The genuine black pixel is kept, doubled.
    EXPECT_EQ(pixelRgb(screen, 103, 103), (Rgb{0, 0, 0}));
    // Source pixel 4 doubles to offsets 8 and 9, giving screen 103 and 104. Black survives scaling
    // because only the key colour is transparent.
    EXPECT_EQ(pixelRgb(screen, 104, 104), (Rgb{0, 0, 0}));
}

TEST_F(ImageTest, RotationHidesTheNewCornersButNotBlackPixels)
{
    Image image;
    // A 10 x 4 red bar with a black pixel, keyed on the magenta corner.
    const std::string path = png("bar.png", 10, 4, [](int x, int y) {
        if (x == 0 && y == 0)
            return MAGENTA_PX;
        return x == 6 && y == 2 ? BLACK_PX : RED_PX;
    });
    ASSERT_EQ(image.loadImageKeyed(path), 0);
    // At 45 degrees the bounding box grows. Its new corners must show the background, not a fill
    // colour, and no blended in-between colours may appear.
    image.angle = 45.0f;
    fill(0, 0, 255);
    image.renderImage(0, screen, 200, 200);
    // The bounding box of the rotated bar is larger; its corners stay clear.
    int red = 0;
    int black = 0;
    for (int y = 190; y < 215; ++y)
    {
        for (int x = 190; x < 220; ++x)
        {
            const Rgb p = pixelRgb(screen, x, y);
            red += p == (Rgb{255, 0, 0});
            black += p == (Rgb{0, 0, 0});
            // Every pixel in the window must be red, black or the blue background; any other
            // colour would be a filled corner or a smoothed edge.
            EXPECT_TRUE(p == (Rgb{255, 0, 0}) || p == (Rgb{0, 0, 0}) || p == (Rgb{0, 0, 255})) << x << "," << y;
        }
    }
    EXPECT_GT(red, 25);
    EXPECT_GE(black, 1);
    EXPECT_EQ(pixelRgb(screen, 200, 200), (Rgb{0, 0, 255}));
}

TEST_F(ImageTest, ZoomedCellOfASheet)
{
    const Uint32 colours[] = {RED_PX, GREEN_PX};
    Image image;
    ASSERT_EQ(image.loadImageSheet(png("two.png", 8, 4, [&](int x, int) { return colours[x / 4]; }), 2, 1), 0);
    // Cell 1 is 4 x 4 and green. Scaled (2, 1) it becomes 8 x 4, shifted by (4 - 8) / 2 = -2
    // horizontally, so it is drawn at (18, 20).
    image.scale = Vector2df(2.0f, 1.0f);
    fill(0, 0, 255);
    image.renderImage(1, screen, 20, 20);
    // 8 x 4 at (18, 20), all green.
    EXPECT_EQ(pixelRgb(screen, 18, 20), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixelRgb(screen, 25, 23), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixelRgb(screen, 26, 20), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixelRgb(screen, 17, 20), (Rgb{0, 0, 255}));
}

TEST_F(ImageTest, ZoomTooLargeForSdlDrawsNothing)
{
    Image image;
    ASSERT_EQ(image.loadImage(png("wide.png", 200, 2, [](int, int) { return RED_PX; })), 0);
    // 200 pixels scaled 200 times is 40000 wide; the draw is dropped and the screen is left
    // untouched.
    image.scale = Vector2df(200.0f, 1.0f);
    fill(0, 0, 255);
    image.renderImage(0, screen, 0, 0);
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 0, 255}));
}

TEST_F(ImageTest, FiltersRewriteEveryFrame)
{
    Image image;
    // Pixel 1 of frame 0 starts as (0x10, 0x20, 0x30), and frame 1 as (0x40, 0x50, 0x60). Each
    // filter must reach both frames.
    ASSERT_EQ(image.loadImage(png("p.png", 2, 1, [](int x, int) { return x ? 0x102030FF : 0xFFFFFFFF; })), 0);
    ASSERT_EQ(image.loadImage(png("q.png", 1, 1, [](int, int) { return 0x405060FF; })), 0);

    image.swapRG();
    EXPECT_EQ(parts(GFX::getPixel(image.frames[0].surface, 1, 0)), std::make_tuple(0x20, 0x10, 0x30, 255));
    EXPECT_EQ(parts(GFX::getPixel(image.frames[1].surface, 0, 0)), std::make_tuple(0x50, 0x40, 0x60, 255));
    image.swapRB();
    // Traced: swapRG gives (20, 10, 30), swapRB gives (30, 10, 20), swapGB gives (30, 20, 10), and
    // the negative gives 255 minus each: (CF, DF, EF). White pixel 0 turns black.
    EXPECT_EQ(parts(GFX::getPixel(image.frames[0].surface, 1, 0)), std::make_tuple(0x30, 0x10, 0x20, 255));
    image.swapGB();
    EXPECT_EQ(parts(GFX::getPixel(image.frames[0].surface, 1, 0)), std::make_tuple(0x30, 0x20, 0x10, 255));
    image.toNegative();
    EXPECT_EQ(parts(GFX::getPixel(image.frames[0].surface, 1, 0)), std::make_tuple(0xCF, 0xDF, 0xEF, 255));
    EXPECT_EQ(parts(GFX::getPixel(image.frames[0].surface, 0, 0)), std::make_tuple(0, 0, 0, 255));
    image.toGreyscale();
    // The expected grey is (207 + 223 + 239) * 0.33 = 220.77, truncated to 220, the same
    // arithmetic the filter is checked against.
    const int grey = static_cast<int>((0xCF + 0xDF + 0xEF) * 0.33f);
    EXPECT_EQ(parts(GFX::getPixel(image.frames[0].surface, 1, 0)), std::make_tuple(grey, grey, grey, 255));
}

TEST_F(ImageTest, FiltersKeepAlphaChannelsAndWorkOnDrawnKeyedImages)
{
    Image translucent;
    ASSERT_EQ(translucent.loadImage(png("t.png", 1, 1, [](int, int) { return 0x10203040; }, true)), 0);
    // 0x10203040 swaps red and blue to (0x30, 0x20, 0x10) while the alpha 0x40 is kept.
    translucent.swapRB();
    EXPECT_EQ(parts(GFX::getPixel(translucent.frames[0].surface, 0, 0)), std::make_tuple(0x30, 0x20, 0x10, 0x40));

    Image keyed;
    ASSERT_EQ(keyed.loadImageKeyed(keyedSquare()), 0);
    // Drawn first, so the filter must work on a surface that drawing has already prepared.
    keyed.renderImage(0, screen, 0, 0);
    keyed.swapRG();
    EXPECT_EQ(parts(GFX::getPixel(keyed.frames[0].surface, 3, 3)), std::make_tuple(0, 255, 0, 255));
    fill(0, 0, 255);
    keyed.renderImage(0, screen, 0, 0);
    EXPECT_EQ(pixelRgb(screen, 3, 3), (Rgb{0, 255, 0}));
    // The key stays magenta, so the swapped background (now cyan) shows.
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 255, 255}));
}

TEST_F(ImageTest, SetPixelWritesFrameZero)
{
    Image image;
    // An unshared frame, so the Image frees the plain surface when it is destroyed.
    image.frames.push_back(ImageFrame{plainSurface(4, 4, 0, 0, 0), false});
    image.lock();
    // The Colour, the RGBA and the RGB overloads each write one pixel of frame 0 between lock and
    // unlock.
    image.setPixel(1, 1, Colour(9, 8, 7, 255));
    image.setPixel(2, 1, 6, 5, 4, 255);
    image.setPixel(3, 1, 3, 2, 1);
    image.unlock();
    EXPECT_EQ(pixelRgb(image.frames[0].surface, 1, 1), (Rgb{9, 8, 7}));
    EXPECT_EQ(pixelRgb(image.frames[0].surface, 2, 1), (Rgb{6, 5, 4}));
    EXPECT_EQ(pixelRgb(image.frames[0].surface, 3, 1), (Rgb{3, 2, 1}));
}

TEST_F(ImageTest, KeyedSheetFromASurfaceKeysTheCallersSurface)
{
    SDL_Surface* sheet = plainSurface(20, 10, 255, 0, 255);
    SDL_Rect dot = {15, 5, 1, 1};
    SDL_FillRect(sheet, &dot, SDL_MapRGB(sheet->format, 0, 255, 0));
    {
        Image image;
        // Skip 1 with num 1 keeps only cell 1, the right half, whose green dot at sheet (15, 5)
        // shows at (5, 5).
        ASSERT_EQ(image.loadImageSheetKeyed(sheet, 2, 1, 1, 1), 0);
        EXPECT_EQ(image.size(), 1u);
        EXPECT_EQ(parts(image.colourKey), std::make_tuple(255, 0, 255, 255));
        fill(0, 0, 0);
        image.renderImage(0, screen, 0, 0);
        EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 0, 0}));
        EXPECT_EQ(pixelRgb(screen, 5, 5), (Rgb{0, 255, 0}));
    }
    // The key lands on the caller's own surface and stays after the Image is gone, while the
    // refcount is back to 1.
    EXPECT_TRUE(sheet->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(sheet->refcount, 1);
    SDL_FreeSurface(sheet);
}

TEST_F(ImageTest, ImageAlphaBlendsKeyedAndPlainFrames)
{
    Image image;
    ASSERT_EQ(image.loadImageKeyed(keyedSquare()), 0);
    image.setAlpha(128);
    EXPECT_EQ(image.getAlpha(), 128);
    fill(0, 0, 200);
    image.renderImage(0, screen, 0, 0);
    // Image alpha 128 blends the red square with blue 200 into about (128, 0, 100), while the
    // keyed corner still shows the background unchanged.
    EXPECT_TRUE(rgbNear(pixelRgb(screen, 3, 3), Rgb{128, 0, 100}));
    EXPECT_EQ(pixelRgb(screen, 0, 0), (Rgb{0, 0, 200}));

    Image plain;
    plain.frames.push_back(ImageFrame{plainSurface(2, 2, 200, 0, 0), false});
    plain.alpha = 64;
    fill(0, 0, 0);
    plain.renderImage(0, screen, 0, 0);
    // Alpha 64 over black scales red 200 to about 200 * 64 / 255 = 50.
    EXPECT_TRUE(rgbNear(pixelRgb(screen, 1, 1), Rgb{50, 0, 0}));
}
