#include "Raycast.h"

#include "GFX.h"
#include "PngFile.h"
#include "TempDir.h"
#include "TrigTable.h"
#include "VideoFixture.h"
#include "WorkingDirectory.h"
#include "VirtualPad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// The backdrop colour, the colour the screen is filled with first, and
// the plain wall colours.
const Rgb BACKDROP{10, 20, 30};
const Rgb FILL{1, 2, 3};
const Uint32 RED_WALL = 0xC8643200; // (200, 100, 50)
const Uint32 GREEN_WALL = 0x00C80000;

typedef std::function<Uint32(int x, int y)> Texels;

bool writePicture(const std::string& path, int w, int h, const Texels& texel, bool withAlpha)
{
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>(y) * w + x] = texel(x, y);
    return writePng(path, w, h, pixels, withAlpha);
}

Texels plain(Uint32 rgb)
{
    return [rgb](int, int) { return rgb | 0xFF; };
}

// Red tells the texel column, green the row: (4 x, 4 y, 0).
Uint32 coordinateTexel(int x, int y)
{
    return static_cast<Uint32>(x * 4) << 24 | static_cast<Uint32>(y * 4) << 16 | 0xFF;
}

class RaycastTest : public VideoFixture
{
protected:
    void SetUp() override
    {
        VideoFixture::SetUp();
        fs::create_directories(dir.file("images/Textures"));
        fs::create_directories(dir.file("font"));
        ASSERT_TRUE(writePicture(dir.file("images/Textures/Surface.png"), 800, 480,
                                 plain(Uint32(BACKDROP.r) << 24 | Uint32(BACKDROP.g) << 16 | Uint32(BACKDROP.b) << 8),
                                 false));
        cwd = std::make_unique<WorkingDirectory>(dir.path());
        ray = std::make_unique<Raycast>();
    }

    void TearDown() override
    {
        ray.reset();
        cwd.reset();
        VideoFixture::TearDown();
    }

    void addTexture(const std::string& name, const Texels& texel, bool withAlpha = false)
    {
        ASSERT_TRUE(writePicture(dir.file(name), 64, 64, texel, withAlpha));
        ASSERT_EQ(ray->loadImage(dir.file(name)), NO_ERRORS);
    }

    void place(float x, float y, float lx, float ly)
    {
        ray->eyeX = x;
        ray->eyeY = y;
        ray->lookX = lx;
        ray->lookY = ly;
        // Perpendicular to the view, as long and on the same side as at the
        // start.
        ray->cameraPlaneX = ly * 0.74f;
        ray->cameraPlaneY = -lx * 0.74f;
    }

    void renderFrame()
    {
        fill(FILL.r, FILL.g, FILL.b);
        ray->render(screen);
    }

    // The first and last rows of column x that differ from the backdrop.
    std::pair<int, int> wallRows(int x)
    {
        int first = -1, last = -1;
        for (int y = 0; y < videoHeight; ++y)
            if (pixelRgb(screen, x, y) != BACKDROP)
            {
                if (first < 0)
                    first = y;
                last = y;
            }
        return {first, last};
    }

    TempDir dir;
    std::unique_ptr<WorkingDirectory> cwd;
    std::unique_ptr<Raycast> ray;
};

TEST_F(RaycastTest, InitPlacesTheViewerAndSizesTheBuffer)
{
    ray->init(0, 0, 800, 480);
    EXPECT_EQ(ray->eyeX, 22.0f);
    EXPECT_EQ(ray->eyeY, 12.0f);
    EXPECT_EQ(Raycast::tileMap[22][12], 0);
    EXPECT_EQ(ray->lookX, -1.0f);
    EXPECT_EQ(ray->lookY, 0.0f);
    EXPECT_EQ(ray->cameraPlaneX, 0.0f);
    EXPECT_FLOAT_EQ(ray->cameraPlaneY, 0.74f);
    EXPECT_EQ(ray->shownValue, 0.0f);
    ASSERT_EQ(ray->columns.size(), 800u);
    EXPECT_EQ(ray->columns[799].size(), 480u);
    EXPECT_EQ(ray->background.image.size(), 1u);
    // No font in this folder: nothing to print with, and nothing breaks.
    EXPECT_EQ(ray->text.font, nullptr);

    // A second init keeps one backdrop and a buffer of the new size.
    ray->init(10, 20, 30, 40);
    EXPECT_EQ(ray->background.image.size(), 1u);
    EXPECT_EQ(ray->background.x, 10);
    EXPECT_EQ(ray->background.y, 20);
    ASSERT_EQ(ray->columns.size(), 30u);
    EXPECT_EQ(ray->columns[0].size(), 40u);
}

TEST_F(RaycastTest, WalkingStopsBeforeWallsAndSlidesAlongThem)
{
    ray->init(0, 0, 800, 480);
    VirtualPad pad;
    VirtualPadPlayer& player = pad.players[0];

    player.up = 1;
    ray->handleInput(&pad);
    EXPECT_FLOAT_EQ(ray->eyeX, 21.8f);
    EXPECT_FLOAT_EQ(ray->eyeY, 12.0f);

    // Walking on into the wall: the last position is free, the next step
    // would enter the outer wall.
    for (int i = 0; i < 200; ++i)
        ray->handleInput(&pad);
    EXPECT_EQ(Raycast::tileMap[int(ray->eyeX)][12], 0);
    EXPECT_EQ(Raycast::tileMap[int(ray->eyeX - 0.2f)][12], 1);
    EXPECT_FLOAT_EQ(ray->eyeY, 12.0f);

    // Backwards (down) to the other side of the map.
    player.up = 0;
    player.down = 2;
    for (int i = 0; i < 200; ++i)
        ray->handleInput(&pad);
    EXPECT_EQ(Raycast::tileMap[int(ray->eyeX)][12], 0);
    EXPECT_EQ(Raycast::tileMap[int(ray->eyeX + 0.2f)][12], 1);

    // Walking diagonally into the wall keeps the blocked axis and moves the
    // other one.
    player.down = 0;
    player.up = 1;
    place(1.1f, 12.0f, -0.70710677f, 0.70710677f);
    ray->handleInput(&pad);
    EXPECT_FLOAT_EQ(ray->eyeX, 1.1f);
    EXPECT_FLOAT_EQ(ray->eyeY, 12.0f + 0.70710677f * 0.2f);
}

TEST_F(RaycastTest, TurningRotatesViewAndPlaneByTableSteps)
{
    ray->init(0, 0, 800, 480);
    VirtualPad pad;
    VirtualPadPlayer& player = pad.players[0];

    player.right = 1;
    ray->handleInput(&pad);
    const float s = TrigTable::lutSin(253), c = TrigTable::lutCos(253);
    EXPECT_FLOAT_EQ(ray->lookX, -c);
    EXPECT_FLOAT_EQ(ray->lookY, -s);
    EXPECT_FLOAT_EQ(ray->cameraPlaneX, -0.74f * s);
    EXPECT_FLOAT_EQ(ray->cameraPlaneY, 0.74f * c);
    EXPECT_GT(ray->lookY, 0.0f);

    // 256 calls in all: three whole turns.
    for (int i = 1; i < 256; ++i)
        ray->handleInput(&pad);
    EXPECT_NEAR(ray->lookX, -1.0f, 1e-3);
    EXPECT_NEAR(ray->lookY, 0.0f, 1e-3);
    EXPECT_NEAR(ray->cameraPlaneX, 0.0f, 1e-3);
    EXPECT_NEAR(ray->cameraPlaneY, 0.74f, 1e-3);

    // Left alone turns the other way; left and right together cancel out.
    ray->init(0, 0, 800, 480);
    player.right = 0;
    player.left = 1;
    ray->handleInput(&pad);
    EXPECT_LT(ray->lookY, 0.0f);
    ray->init(0, 0, 800, 480);
    player.right = 1;
    for (int i = 0; i < 100; ++i)
        ray->handleInput(&pad);
    EXPECT_NEAR(ray->lookX, -1.0f, 1e-3);
    EXPECT_NEAR(ray->lookY, 0.0f, 1e-3);
    EXPECT_EQ(ray->eyeX, 22.0f);

    // Without a pad nothing moves.
    ray->handleInput(nullptr);
    EXPECT_EQ(ray->eyeX, 22.0f);
}

TEST_F(RaycastTest, WallHeightFallsWithDistance)
{
    ray->init(0, 0, 800, 480);
    addTexture("red.png", plain(RED_WALL));
    struct Case
    {
        float eyeX;
        int top;
        int bottom;
    } cases[] = {{2.0f, 0, 479}, {5.0f, 180, 299}, {22.0f, 229, 250}};
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.eyeX);
        place(k.eyeX, 12.0f, -1.0f, 0.0f);
        renderFrame();
        const std::pair<int, int> rows = wallRows(400);
        EXPECT_EQ(rows.first, k.top);
        EXPECT_EQ(rows.second, k.bottom);
        EXPECT_EQ(pixelRgb(screen, 400, (k.top + k.bottom) / 2), (Rgb{200, 100, 50}));
    }

    // Right against the wall the strip simply fills the viewport.
    place(1.0005f, 12.0f, -1.0f, 0.0f);
    renderFrame();
    EXPECT_EQ(wallRows(400), std::make_pair(0, 479));
}

TEST_F(RaycastTest, TextureColumnsAndRowsFollowTheHit)
{
    ray->init(0, 0, 800, 480);
    addTexture("grid.png", coordinateTexel);
    // Faces along the first axis (side 1) are halved.
    struct Case
    {
        float x, y, lx, ly;
        int tx;
        bool halved;
    } cases[] = {
        {2.0f, 12.25f, -1.0f, 0.0f, 16, false},  // rayX < 0: as it lies
        {21.0f, 12.25f, 1.0f, 0.0f, 47, false},  // rayX > 0: mirrored
        {12.25f, 2.0f, 0.0f, -1.0f, 47, true},   // rayY < 0: mirrored
        {12.25f, 21.0f, 0.0f, 1.0f, 16, true},   // rayY > 0: as it lies
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
        place(k.x, k.y, k.lx, k.ly);
        renderFrame();
        const int tx = k.halved ? k.tx * 4 / 2 : k.tx * 4;
        const std::pair<int, int> rows = wallRows(400);
        ASSERT_GE(rows.first, 0);
        EXPECT_EQ(pixelRgb(screen, 400, 240).r, tx);
    }

    // A wall at distance 1 spreads the 64 texture rows over 480 screen rows.
    place(2.0f, 12.25f, -1.0f, 0.0f);
    renderFrame();
    for (int row : {0, 7, 8, 240, 479})
        EXPECT_EQ(pixelRgb(screen, 400, row).g, row * 64 / 480 * 4) << row;

    // The same flat wall from the left to the right edge: the camera spans
    // the viewport, so the outer columns see 0.74 cells to either side.
    EXPECT_EQ(pixelRgb(screen, 0, 240).r, 32 * 4);   // 12.25 - 0.74 = 11.51
    EXPECT_EQ(pixelRgb(screen, 799, 240).r, 63 * 4); // 12.25 + 0.738 = 12.988
    EXPECT_EQ(wallRows(0), std::make_pair(0, 479));
    EXPECT_EQ(wallRows(799), std::make_pair(0, 479));
}

TEST_F(RaycastTest, TexelRules)
{
    ray->init(0, 0, 800, 480);
    // Upper half of the texture transparent: the backdrop shows there.
    addTexture("half.png", [](int, int y) { return y < 32 ? 0xFFFFFF00u : 0xC86432FFu; }, true);
    place(2.0f, 12.0f, -1.0f, 0.0f);
    renderFrame();
    EXPECT_EQ(pixelRgb(screen, 400, 100), BACKDROP);
    EXPECT_EQ(pixelRgb(screen, 400, 239), BACKDROP);
    EXPECT_EQ(pixelRgb(screen, 400, 240), (Rgb{200, 100, 50}));
    EXPECT_EQ(ray->columns[400][100].a, 0);

    // A side-1 face stores the texel halved, alpha kept.
    place(12.5f, 21.0f, 0.0f, 1.0f);
    renderFrame();
    const Colour& stored = ray->columns[400][300];
    EXPECT_EQ(stored.r, 100);
    EXPECT_EQ(stored.g, 50);
    EXPECT_EQ(stored.b, 25);
    EXPECT_EQ(stored.a, 255);
    EXPECT_EQ(pixelRgb(screen, 400, 300), (Rgb{100, 50, 25}));
}

TEST_F(RaycastTest, EachWallValueUsesItsOwnTexture)
{
    ray->init(0, 0, 800, 480);
    addTexture("red.png", plain(RED_WALL));
    // Looking at the inner wall of value 2 at (8, 15), distance 1.
    place(10.0f, 15.5f, -1.0f, 0.0f);
    ASSERT_EQ(Raycast::tileMap[8][15], 2);

    // Only the texture of value 1 is loaded: the inner wall is left out.
    renderFrame();
    EXPECT_EQ(wallRows(400).first, -1);

    addTexture("green.png", plain(GREEN_WALL));
    renderFrame();
    EXPECT_EQ(pixelRgb(screen, 400, 240), (Rgb{0, 200, 0}));
    EXPECT_EQ(wallRows(400), std::make_pair(0, 479));
}

TEST_F(RaycastTest, ViewportAwayFromTheOrigin)
{
    ray->init(100, 40, 400, 240);
    addTexture("grid.png", coordinateTexel);
    place(2.0f, 12.25f, -1.0f, 0.0f);
    renderFrame();

    // Distance 1 fills the viewport's 240 rows; the middle column looks
    // straight ahead and the first one 0.74 cells to the side.
    EXPECT_EQ(pixelRgb(screen, 300, 39), FILL);
    EXPECT_EQ(pixelRgb(screen, 300, 40), (Rgb{16 * 4, 0, 0}));
    EXPECT_EQ(pixelRgb(screen, 300, 279), (Rgb{16 * 4, 63 * 4, 0}));
    EXPECT_EQ(pixelRgb(screen, 300, 280), BACKDROP);
    EXPECT_EQ(pixelRgb(screen, 100, 160).r, 32 * 4);
    // Nothing is drawn beside the viewport but the backdrop, which starts
    // at its corner.
    EXPECT_EQ(pixelRgb(screen, 99, 160), FILL);
    EXPECT_EQ(pixelRgb(screen, 500, 160), BACKDROP);
}

TEST_F(RaycastTest, BufferIsDrawnInRunsOfOneColour)
{
    ray->init(10, 20, 4, 6);
    fill(FILL.r, FILL.g, FILL.b);
    const Colour a(200, 0, 0, 255), b(0, 0, 200, 255), half(255, 255, 255, 128);
    for (int j = 0; j < 6; ++j)
    {
        ray->setBufferPixel(Vector2di{10, 20 + j}, a);                  // one run
        ray->setBufferPixel(Vector2di{11, 20 + j}, j % 2 == 0 ? a : b); // single pixels
        if (j != 2 && j != 3)
            ray->setBufferPixel(Vector2di{12, 20 + j}, b);              // a gap of cleared entries
        ray->setBufferPixel(Vector2di{13, 20 + j}, half);               // a blended run
    }
    // Outside the viewport: ignored.
    ray->setBufferPixel(Vector2di{14, 20}, a);
    ray->setBufferPixel(Vector2di{10, 26}, a);
    ray->setBufferPixel(Vector2di{9, 19}, a);
    ray->drawBuffer(screen);

    const Rgb red{200, 0, 0}, blue{0, 0, 200};
    for (int j = 0; j < 6; ++j)
    {
        SCOPED_TRACE(j);
        EXPECT_EQ(pixelRgb(screen, 10, 20 + j), red);
        EXPECT_EQ(pixelRgb(screen, 11, 20 + j), j % 2 == 0 ? red : blue);
        EXPECT_EQ(pixelRgb(screen, 12, 20 + j), (j == 2 || j == 3) ? FILL : blue);
        EXPECT_TRUE(rgbNear(pixelRgb(screen, 13, 20 + j), Rgb{128, 128, 129}, 2));
    }
    // The pixels around the viewport are untouched.
    for (int x = 9; x <= 14; ++x)
    {
        EXPECT_EQ(pixelRgb(screen, x, 19), FILL);
        EXPECT_EQ(pixelRgb(screen, x, 26), FILL);
    }
    EXPECT_EQ(pixelRgb(screen, 9, 22), FILL);
    EXPECT_EQ(pixelRgb(screen, 14, 22), FILL);

    // Clearing empties every entry: drawing then changes nothing.
    ray->clearBuffer();
    fill(FILL.r, FILL.g, FILL.b);
    ray->drawBuffer(screen);
    EXPECT_EQ(pixelRgb(screen, 10, 20), FILL);
}

// Wherever the viewport lies, the same view gives the same buffer, and the
// screen shows it only where the viewport meets the clip rectangle: the
// buffer's entry there (the backdrop where it is cleared), the fill colour
// everywhere else. A viewport 65536 pixels off, or at the ends of the int
// range, must neither wrap back onto the screen nor overflow on the way.
TEST_F(RaycastTest, ViewportIsCutToTheTargetWhereverItLies)
{
    ASSERT_EQ(ray->init(0, 0, 800, 480), NO_ERRORS);
    addTexture("grid.png", coordinateTexel);
    // At distance 2 the wall leaves backdrop rows above and below it.
    place(3.0f, 12.25f, -1.0f, 0.0f);
    renderFrame();
    const std::vector<std::vector<Colour>> frame = ray->columns;

    const SDL_Rect whole = {0, 0, 800, 480};
    struct Case
    {
        int x, y;
        SDL_Rect clip;
    } cases[] = {
        {0, 0, {100, 50, 200, 100}},
        {-400, -240, whole},
        {400, 240, {300, 200, 200, 100}},
        {65536, 0, whole},
        {65136, 0, whole}, // its right half would wrap onto the left edge
        {0, 65536, whole},
        {-65536, -65536, whole},
        {0, 1 << 30, whole},
        {INT_MAX - 799, INT_MAX - 479, whole},
        {INT_MIN, INT_MIN, whole},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
        ASSERT_EQ(ray->init(k.x, k.y, 800, 480), NO_ERRORS);
        place(3.0f, 12.25f, -1.0f, 0.0f);
        SDL_Rect clip = k.clip;
        fill(FILL.r, FILL.g, FILL.b);
        SDL_SetClipRect(screen, &clip);
        ray->render(screen);
        SDL_SetClipRect(screen, nullptr);

        bool sameFrame = true;
        for (std::size_t i = 0; i < frame.size(); ++i)
            for (std::size_t j = 0; j < frame[i].size(); ++j)
            {
                const Colour& a = frame[i][j];
                sameFrame = sameFrame && ray->columns[i][j].isEqual(a.r, a.g, a.b, a.a);
            }
        EXPECT_TRUE(sameFrame);

        long long wrong = 0;
        for (int y = 0; y < videoHeight; ++y)
            for (int x = 0; x < videoWidth; ++x)
            {
                const long long i = static_cast<long long>(x) - k.x;
                const long long j = static_cast<long long>(y) - k.y;
                const bool shown = i >= 0 && i < 800 && j >= 0 && j < 480 && x >= clip.x && x < clip.x + clip.w &&
                                   y >= clip.y && y < clip.y + clip.h;
                Rgb expected = FILL;
                if (shown)
                {
                    const Colour& c = ray->columns[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                    expected = c.a != 0 ? Rgb{c.r, c.g, c.b} : BACKDROP;
                }
                wrong += pixelRgb(screen, x, y) != expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The buffer holds one colour per viewport pixel: a viewport larger than the
// screen is refused, and the demo keeps the one it had.
TEST_F(RaycastTest, ViewportLargerThanTheScreenIsRefused)
{
    ASSERT_EQ(ray->init(10, 20, 30, 40), NO_ERRORS);
    struct Size
    {
        int w, h;
    } sizes[] = {{801, 480}, {800, 481}, {INT_MAX, 1}, {1, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const Size& k : sizes)
    {
        SCOPED_TRACE(testing::Message() << k.w << " x " << k.h);
        EXPECT_EQ(ray->init(0, 0, k.w, k.h), INDEX_OUT_OF_BOUNDS);
        EXPECT_EQ(ray->viewX, 10);
        EXPECT_EQ(ray->viewWidth, 30);
        EXPECT_EQ(ray->viewHeight, 40);
        ASSERT_EQ(ray->columns.size(), 30u);
        EXPECT_EQ(ray->columns[0].size(), 40u);
    }
    // The screen's own size, anywhere, and an empty viewport are fine.
    EXPECT_EQ(ray->init(INT_MAX, INT_MIN, 800, 480), NO_ERRORS);
    EXPECT_EQ(ray->columns.size(), 800u);
    EXPECT_EQ(ray->init(0, 0, -5, -5), NO_ERRORS);
    EXPECT_TRUE(ray->columns.empty());
}

TEST_F(RaycastTest, ValueIsPrintedOnlyWithItsFont)
{
    // Without its font the demo draws no number.
    ray->init(0, 0, 800, 480);
    ray->shownValue = 42.5f;
    renderFrame();
    for (int y = 60; y < 90; ++y)
        for (int x = 60; x < 160; ++x)
            ASSERT_EQ(pixelRgb(screen, x, y), BACKDROP) << x << ", " << y;

    fs::copy_file(MONO, dir.file("font/unispace.ttf"));
    ray->init(0, 0, 800, 480);
    ASSERT_NE(ray->text.font, nullptr);
    EXPECT_EQ(ray->text.fontSize, 15u);
    ray->shownValue = 42.5f;
    renderFrame();
    int lit = 0;
    for (int y = 60; y < 90; ++y)
        for (int x = 60; x < 160; ++x)
            lit += pixelRgb(screen, x, y) != BACKDROP;
    EXPECT_GT(lit, 20);
    // Nothing to the left of or above the text's start.
    for (int y = 0; y < 64; ++y)
        EXPECT_EQ(pixelRgb(screen, 63, y), BACKDROP);
}

TEST_F(RaycastTest, ViewerOutsideTheMapSeesNoWalls)
{
    ray->init(0, 0, 800, 480);
    addTexture("red.png", plain(RED_WALL));
    for (float x : {-5.0f, 30.0f, NAN})
    {
        place(x, 12.0f, -1.0f, 0.0f);
        renderFrame();
        EXPECT_EQ(wallRows(400).first, -1);
    }
    // From inside a wall cell the ray leaves it and finds the far wall,
    // 22.5 cells away.
    place(0.5f, 12.0f, 1.0f, 0.0f);
    renderFrame();
    EXPECT_EQ(wallRows(400), std::make_pair(230, 249));
}

// The demo's own files, as the build generates them, are all it needs.
TEST_F(RaycastTest, RunsOnTheGeneratedFiles)
{
    const char* data = std::getenv("VANTOR_DATA_DIR");
    if (data == nullptr || !fs::exists(std::string(data) + "/images/Textures/Surface.png"))
        GTEST_SKIP() << "no generated data folder";
    WorkingDirectory inData(data);
    ray->init(0, 0, 800, 480);
    EXPECT_EQ(ray->background.image.size(), 1u);
    EXPECT_NE(ray->text.font, nullptr);
    EXPECT_EQ(ray->loadImage("images/Textures/Wall1.png"), NO_ERRORS);
    EXPECT_EQ(ray->loadImage("images/Textures/Wall2.png"), NO_ERRORS);
    for (const ImageFrame& f : ray->textures.frames)
    {
        EXPECT_GE(f.surface->w, ray->textureSize);
        EXPECT_GE(f.surface->h, ray->textureSize);
    }
    // From the start the outer wall ahead is 21 cells away: a short strip
    // around the middle row, with the backdrop above and below it.
    fill(FILL.r, FILL.g, FILL.b);
    ray->render(screen);
    const Rgb sky = pixelRgb(screen, 400, 5);
    EXPECT_NE(sky, FILL);
    EXPECT_NE(pixelRgb(screen, 400, 240), pixelRgb(screen, 400, 200));
}

} // namespace
