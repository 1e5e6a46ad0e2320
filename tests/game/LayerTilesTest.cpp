// Wide layers drawn through tiles: the same pixels as the picture drawn
// whole, wherever it lies against the screen, and no tiles for pictures
// they could not draw alike.
#include "Environment.h"
#include "GameSupport.h"
#include "Image.h"
#include "LayerTiles.h"
#include "VideoFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace GameSupport;

namespace
{
const Uint32 MAGENTA_KEY = 0xFF00FF;

// A keyed picture of runs of colour and of key of random lengths, wider and
// taller than a tile but not a multiple of one.
SDL_Surface* makePicture(int w, int h, unsigned seed)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    std::mt19937 random(seed);
    Uint32* pixels = static_cast<Uint32*>(s->pixels);
    Uint32 colour = MAGENTA_KEY;
    for (int i = 0; i < w * h; ++i)
    {
        if (random() % 23 == 0)
            colour = random() % 3 == 0 ? MAGENTA_KEY : (random() & 0xFFFFFF);
        pixels[i] = colour;
    }
    return s;
}

class LayerTilesTest : public VideoFixture
{
protected:
    void SetUp() override
    {
        VideoFixture::SetUp();
        image.frames.push_back(ImageFrame{makePicture(700, 600, 7), false});
        ASSERT_EQ(image.setTransparentColour(0, Colour{255, 0, 255, 255}), NO_ERRORS);
        whole = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 480, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        tiled = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 480, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    }
    void TearDown() override
    {
        SDL_FreeSurface(whole);
        SDL_FreeSurface(tiled);
        VideoFixture::TearDown();
    }

    static bool samePixels(SDL_Surface* a, SDL_Surface* b)
    {
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                            static_cast<Uint8*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w * 4)) != 0)
                return false;
        return true;
    }

    Image image;
    SDL_Surface* whole = nullptr;
    SDL_Surface* tiled = nullptr;
};

TEST_F(LayerTilesTest, DrawTheSamePixelsAsThePictureWherePlaced)
{
    LayerTiles tiles;
    ASSERT_TRUE(tiles.build(image));
    EXPECT_EQ(tiles.count(), 9);
    ASSERT_TRUE(tiles.drawsAlike(image));

    const struct
    {
        int x, y;
    } places[] = {{0, 0}, {-300, -200}, {250, 130}, {-690, -590}, {799, 479}, {-700, 0}, {-5000, -40000}, {40000, 0}};
    for (const auto& at : places)
    {
        SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y);
        fill(30, 60, 90, whole);
        fill(30, 60, 90, tiled);
        image.renderImage(0, whole, at.x, at.y);
        tiles.render(tiled, at.x, at.y);
        EXPECT_TRUE(samePixels(whole, tiled));
    }

    // A clip rectangle on the screen holds for the tiles too.
    const SDL_Rect clip = {100, 50, 300, 200};
    fill(0, 0, 0, whole);
    fill(0, 0, 0, tiled);
    SDL_SetClipRect(whole, &clip);
    SDL_SetClipRect(tiled, &clip);
    image.renderImage(0, whole, -120, -80);
    tiles.render(tiled, -120, -80);
    EXPECT_TRUE(samePixels(whole, tiled));
}

TEST_F(LayerTilesTest, GiveWayWhenThePictureWouldDrawOtherwise)
{
    LayerTiles tiles;
    ASSERT_TRUE(tiles.build(image));
    image.setAlpha(128);
    EXPECT_FALSE(tiles.drawsAlike(image));
    image.setAlpha(255);
    image.scale = Vector2df{2.0f, 2.0f};
    EXPECT_FALSE(tiles.drawsAlike(image));
    image.scale = Vector2df{1.0f, 1.0f};
    image.angle = 90.0f;
    EXPECT_FALSE(tiles.drawsAlike(image));
    image.angle = 0.0f;
    ASSERT_EQ(image.setTransparentColour(0, Colour{0, 0, 0, 255}), NO_ERRORS);
    EXPECT_FALSE(tiles.drawsAlike(image));
    image.clear();
    EXPECT_FALSE(tiles.drawsAlike(image));

    // Pictures the tiles would not draw alike are not cut at all.
    Image unkeyed;
    unkeyed.frames.push_back(ImageFrame{makePicture(300, 300, 1), false});
    EXPECT_FALSE(tiles.build(unkeyed));
    EXPECT_EQ(tiles.count(), 0);

    Image twoFrames;
    for (int f = 0; f < 2; ++f)
    {
        twoFrames.frames.push_back(ImageFrame{makePicture(300, 300, 2), false});
        twoFrames.setTransparentColour(static_cast<uint>(f), Colour{255, 0, 255, 255});
    }
    EXPECT_FALSE(tiles.build(twoFrames));

    Image withAlpha;
    withAlpha.frames.push_back(ImageFrame{
        SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, 300, 300, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), false});
    EXPECT_FALSE(tiles.build(withAlpha));

    EXPECT_FALSE(tiles.build(Image()));
    EXPECT_FALSE(tiles.drawsAlike(Image()));
}

// The level draws its front layer through tiles in both parts, and the
// screen shows what drawing the layer whole shows.
TEST_F(LayerTilesTest, LevelFrontLayerDrawsAsTheLayerItself)
{
    WorkingDirectory enter(dataFolder());
    Environment& world = Environment::getInstance();
    ASSERT_EQ(world.loadLevel(), NO_ERRORS);
    for (int part = 0; part < 2; ++part)
    {
        if (part == 1)
        {
            world.currentPart = world.previousPart;
            ASSERT_EQ(world.loadPart(), NO_ERRORS);
        }
        for (const float x : {0.0f, -1234.0f, -3000.0f})
        {
            world.layer0.position = Vector2df{x, -700.0f};
            world.layer0.screen = whole;
            fill(0, 0, 0, whole);
            world.renderFront();
            fill(0, 0, 0, tiled);
            world.layer0.render(tiled);
            EXPECT_TRUE(samePixels(whole, tiled)) << "part " << world.currentPart << " at " << x;
        }
    }
    world.layer0.screen = screen;
}

} // namespace
