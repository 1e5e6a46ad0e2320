// The pictures of the data folder: sizes, cell layout, keying and the places
// where the game draws them.
#include "DataFolder.h"
#include "Picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
bool nearKey(std::uint32_t c)
{
    const int r = c >> 16, g = (c >> 8) & 255, b = c & 255;
    return c != KEY && r >= 190 && b >= 190 && g <= 70;
}

// Full-screen pictures: opaque 800 x 480, no key colour anywhere, since the
// game draws them without a key and clears nothing beneath.
TEST(Images, FullScreenPicturesAreOpaque)
{
    const std::vector<std::string> files = {
        "images/Corvane.png",  "images/Vantor.png",   "images/Tesk1.png",    "images/Tesk2.png",
        "images/Title_Background.png", "images/Story.png", "images/Credits1.png", "images/Credits2.png",
        "images/Credits3.png", "images/Credits4.png", "images/Credits5.png", "images/Textures/Surface.png"};
    for (const std::string& f : files)
    {
        SCOPED_TRACE(f);
        const Picture p(DataFolder::path(f));
        ASSERT_TRUE(p.loaded());
        EXPECT_EQ(p.width(), 800);
        EXPECT_EQ(p.height(), 480);
        EXPECT_FALSE(p.hasAlphaChannel());
        EXPECT_FALSE(p.hasColourKey());
        int keyed = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                keyed += p.at(x, y) == KEY;
        EXPECT_EQ(keyed, 0);
    }
}

struct Sheet
{
    const char* file;
    int cellW, cellH, cells;
    // Feet on the bottom row: the first column of the figure's 60-pixel
    // stand within a cell, or -1 where the pose leaves the ground.
    int standX;
};

// Keyed pictures and sheets: the exact size the engine cuts, the key at
// (0, 0), no near-key fringe and something drawn in every cell.
TEST(Images, KeyedSheetsHaveTheirCells)
{
    const std::vector<Sheet> sheets = {
        {"images/Hero_StandingLeft.png", 180, 144, 4, 60},    {"images/Hero_StandingRight.png", 180, 144, 4, 60},
        {"images/Hero_WalkingLeft.png", 180, 144, 8, 60},     {"images/Hero_WalkingRight.png", 180, 144, 8, 60},
        {"images/Hero_JumpingLeft.png", 180, 144, 4, -1},     {"images/Hero_JumpingRight.png", 180, 144, 4, -1},
        {"images/Hero_FallingLeft.png", 180, 144, 4, -1},     {"images/Hero_FallingRight.png", 180, 144, 4, -1},
        {"images/Hero_AttackLeft.png", 240, 144, 8, 90},      {"images/Hero_AttackRight.png", 240, 144, 8, 90},
        {"images/Hero_AttackJumpLeft.png", 240, 144, 8, -1},  {"images/Hero_AttackJumpRight.png", 240, 144, 8, -1},
        {"images/Hero_Pain.png", 180, 144, 2, 60},            {"images/Umbrella_Impact.png", 64, 80, 1, -1},
        {"images/Monster_WalkingLeft.png", 64, 62, 4, 2},     {"images/Monster_WalkingRight.png", 64, 62, 4, 2},
        {"images/Monster_Idle.png", 64, 62, 12, 2},           {"images/Monster_Dead.png", 64, 62, 2, -1},
        {"images/Items.png", 40, 40, 6, -1},                  {"images/Bling.png", 40, 40, 4, -1},
        {"images/Health.png", 16, 16, 1, -1},                 {"images/NumberSheet.png", 16, 20, 10, -1},
        {"images/Title_Logo.png", 800, 480, 1, -1},           {"images/Textures/Wall1.png", 64, 64, 1, -1},
        {"images/Textures/Wall2.png", 64, 64, 1, -1}};
    for (const Sheet& s : sheets)
    {
        SCOPED_TRACE(s.file);
        const Picture p(DataFolder::path(s.file));
        ASSERT_TRUE(p.loaded());
        EXPECT_EQ(p.width(), s.cellW * s.cells);
        EXPECT_EQ(p.height(), s.cellH);
        EXPECT_FALSE(p.hasAlphaChannel());
        int fringe = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                fringe += nearKey(p.at(x, y));
        EXPECT_EQ(fringe, 0) << "pixels close to the key colour would show as a pink seam";
        for (int cell = 0; cell < s.cells; ++cell)
        {
            SCOPED_TRACE("cell " + std::to_string(cell));
            int drawn = 0, feet = 0;
            for (int y = 0; y < s.cellH; ++y)
                for (int x = 0; x < s.cellW; ++x)
                    drawn += p.at(cell * s.cellW + x, y) != KEY;
            EXPECT_GT(drawn, s.cellW * s.cellH / 50);
            if (s.standX >= 0)
            {
                for (int x = s.standX; x < s.standX + 60; ++x)
                    feet += p.at(cell * s.cellW + x, s.cellH - 1) != KEY;
                EXPECT_GT(feet, 0) << "the feet belong on the bottom row";
            }
        }
    }
}

// Textures for walls are keyed on their pixel (0, 0): that colour must not
// recur, or keying would cut holes into the wall.
TEST(Images, WallTextureCornerColourIsUnique)
{
    for (const char* f : {"images/Textures/Wall1.png", "images/Textures/Wall2.png"})
    {
        SCOPED_TRACE(f);
        const Picture p(DataFolder::path(f));
        ASSERT_TRUE(p.loaded());
        int same = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                same += p.at(x, y) == p.at(0, 0);
        EXPECT_EQ(same, 1);
    }
}

// Sprites keyed on their own pixel (0, 0): it must be the key colour, or the
// picture would be drawn with a box around it.
TEST(Images, SpritesKeyedOnTheirCornerHaveTheKeyThere)
{
    for (const char* f : {"images/Title_Logo.png", "images/Title_PressStart.png", "images/HUD.png", "images/HUD2.png",
                          "images/Health.png", "images/NumberSheet.png", "images/Items.png", "images/Bling.png",
                          "images/Umbrella_Impact.png", "images/Hero_WalkingRight.png", "images/Monster_Idle.png"})
    {
        SCOPED_TRACE(f);
        const Picture p(DataFolder::path(f));
        ASSERT_TRUE(p.loaded());
        EXPECT_EQ(p.at(0, 0), KEY);
    }
}

// The hero stands in columns 60..119 of its frame (90..149 in the wider
// attack cells, which are drawn 30 pixels further left): the legs and boots,
// below the reach of the umbrella, stand over its middle.
TEST(Images, HeroIsCentredOnItsStand)
{
    const struct
    {
        const char* file;
        int cellW, cells, centre;
    } sheets[] = {{"images/Hero_StandingRight.png", 180, 4, 90}, {"images/Hero_WalkingLeft.png", 180, 8, 90},
                  {"images/Hero_FallingRight.png", 180, 4, 90},  {"images/Hero_AttackRight.png", 240, 8, 120},
                  {"images/Hero_AttackJumpLeft.png", 240, 8, 120}, {"images/Hero_Pain.png", 180, 2, 90}};
    for (const auto& s : sheets)
    {
        SCOPED_TRACE(s.file);
        const Picture p(DataFolder::path(s.file));
        ASSERT_TRUE(p.loaded());
        for (int cell = 0; cell < s.cells; ++cell)
        {
            double sum = 0;
            int n = 0;
            for (int y = 122; y < 144; ++y)
                for (int x = 0; x < s.cellW; ++x)
                    if (p.at(cell * s.cellW + x, y) != KEY)
                    {
                        sum += x;
                        ++n;
                    }
            ASSERT_GT(n, 0);
            EXPECT_NEAR(sum / n, s.centre, 12) << "cell " << cell;
        }
    }
}

// The game draws these at fixed places; each must fit on the 800 x 480
// screen there and lie under what is drawn on it.
TEST(Images, HudAndTitlePlatesFitWhereTheyAreDrawn)
{
    const struct
    {
        const char* file;
        int x, y;      // where it is drawn
        int coverW, coverH; // what it must lie under, from its corner
    } plates[] = {
        {"images/HUD.png", 8, 8, 80 + 4 * 17 + 16 - 8, 64 + 20 - 8}, // five health icons, lives digit
        {"images/HUD2.png", 629, 23, 747 + 16 - 629, 36 + 20 - 23},  // seven score digits
        {"images/Title_PressStart.png", 320, 368, 1, 1},
    };
    for (const auto& p : plates)
    {
        SCOPED_TRACE(p.file);
        const Picture pic(DataFolder::path(p.file));
        ASSERT_TRUE(pic.loaded());
        EXPECT_FALSE(pic.hasAlphaChannel());
        EXPECT_LE(p.x + pic.width(), 800);
        EXPECT_LE(p.y + pic.height(), 480);
        EXPECT_GE(pic.width(), p.coverW);
        EXPECT_GE(pic.height(), p.coverH);
    }
}
}
