/*
 * Checks how Hud draws on the fixture's screen by comparing it with the data folder's pictures.
 * digitAt matches each cell of NumberSheet.png against the screen while skipping key-coloured
 * pixels; shownScore reads seven such digits at 16-pixel steps from (651, 36); iconAt matches the
 * health picture at y 35. The tests cover the shared instance's starting values, how the score is
 * shown, one icon per point of health, addHealth, and a folder that has no pictures.
 */
#include "Hud.h"

#include "GameFixture.h"
#include "StdoutCapture.h"
#include "TempDir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

class HudTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        sheet = IMG_Load("images/NumberSheet.png");
        ASSERT_NE(sheet, nullptr);
    }
    void TearDown() override
    {
        SDL_FreeSurface(sheet);
        GameFixture::TearDown();
    }

    // The digit whose cell of the number sheet the screen shows at (x, y),
    // or -1 when no cell matches.
    int digitAt(int x, int y)
    {
        // The sheet holds ten cells of equal width, with digit d starting at column d × w.
        const int w = sheet->w / 10;
        const Rgb key = pixelRgb(sheet, 0, 0);
        for (int d = 0; d < 10; ++d)
        {
            bool same = true;
            for (int cy = 0; cy < sheet->h && same; ++cy)
                for (int cx = 0; cx < w && same; ++cx)
                {
                    const Rgb expected = pixelRgb(sheet, d * w + cx, cy);
                    // Key pixels are skipped, so the background around a drawn digit does not
                    // matter; the other pixels must match exactly.
                    if (expected != key)
                        same = pixelRgb(screen, x + cx, y + cy) == expected;
                }
            // Digits are tried from 0 upward, and the first cell that matches wins.
            if (same)
                return d;
        }
        return -1;
    }

    // The seven score digits as shown.
    std::string shownScore()
    {
        std::string digits;
        for (int i = 0; i < 7; ++i)
        {
            const int d = digitAt(651 + 16 * i, 36);
            digits += d < 0 ? '?' : static_cast<char>('0' + d);
        }
        return digits;
    }

    double iconAt(int x)
    {
        return matchOnScreen("images/Health.png", x, 35, true);
    }

    SDL_Surface* sheet = nullptr;
};

TEST_F(HudTest, ANewHudShowsFullHealthThreeLivesAndNoScore)
{
    Hud& hud = Hud::getInstance();
    EXPECT_EQ(&hud, &Hud::getInstance());
    EXPECT_EQ(hud.health, 5);
    EXPECT_EQ(hud.lives, 3);
    EXPECT_EQ(hud.score, 0);
    fill(0, 0, 0);
    hud.render();

    // Icons sit at 80 + 17 × i, that is 80, 97, 114, 131 and 148; a sixth place at 165 must stay
    // mostly unmatched.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(iconAt(80 + 17 * i), 1.0) << "icon " << i;
    EXPECT_LT(iconAt(80 + 17 * 5), 0.5);
    // The lives count is drawn as one digit at (73, 64).
    EXPECT_EQ(digitAt(73, 64), 3);
    EXPECT_EQ(shownScore(), "0000000");
    // Both frames are drawn at their places, partly under the digits and
    // icons.
    EXPECT_GT(matchOnScreen("images/HUD2.png", 629, 23, true), 0.75);
    EXPECT_GT(matchOnScreen("images/HUD.png", 8, 8, true), 0.75);
}

TEST_F(HudTest, TheScoreShowsAsSevenDigits)
{
    Hud hud;
    const std::pair<int, std::string> cases[] = {
        {1230, "0001230"}, {9, "0000009"}, {4567890, "4567890"}, {9999999, "9999999"},
        // Beyond the seven digits the most they can hold is shown.
        {10000000, "9999999"}, {123456789, "9999999"}};
    for (const auto& [score, shown] : cases)
    {
        hud.score = score;
        fill(0, 0, 0);
        hud.render();
        EXPECT_EQ(shownScore(), shown) << score;
    }
}

TEST_F(HudTest, HealthIconsFollowTheHealth)
{
    Hud hud;
    // Both 0 and -2 show no icons, and 3 shows the first three.
    for (int health : {0, -2, 1, 3})
    {
        hud.health = health;
        fill(0, 0, 0);
        hud.render();
        for (int i = 0; i < 5; ++i)
        {
            if (i < health)
                EXPECT_EQ(iconAt(80 + 17 * i), 1.0) << "health " << health << " icon " << i;
            else
                EXPECT_LT(iconAt(80 + 17 * i), 0.5) << "health " << health << " icon " << i;
        }
    }
    // After drawing health 3, the icon's position is left at the last one drawn: 80 + 17 × 2 =
    // 114.
    EXPECT_EQ(hud.healthIcon.position.x, 80.0f + 17.0f * 2);
}

TEST_F(HudTest, HealthGainsStopAtFiveAndLossesHaveNoFloor)
{
    struct Case
    {
        int health;
        int change;
        int after;
    };
    // Each case gives the starting health, the change passed to addHealth and the health expected
    // afterwards.
    const Case cases[] = {{5, 1, 5}, {5, -1, 4}, {4, 1, 5}, {0, -1, -1}, {3, 2, 5}, {4, 3, 7}, {6, -1, 6}, {5, -5, 0}};
    Hud hud;
    for (const Case& c : cases)
    {
        hud.health = c.health;
        hud.addHealth(c.change);
        EXPECT_EQ(hud.health, c.after) << c.health << " + " << c.change;
    }
}

TEST_F(HudTest, MissingPicturesAreReportedAndDrawNothing)
{
    TempDir empty;
    // An empty temporary directory gives the constructor no pictures to open; GameFixture's
    // TearDown returns to the saved directory.
    ASSERT_EQ(chdir(empty.path().c_str()), 0);
    // Only the constructor's output is captured, since the error is printed while the pictures
    // load.
    StdoutCapture capture;
    Hud hud;
    const std::string printed = capture.finish();
    EXPECT_NE(printed.find("Vantor says: Unable to open file."), std::string::npos) << printed;
    fill(1, 2, 3);
    hud.render();
    // Every eighth pixel in both directions must still hold the 1, 2, 3 fill.
    for (int y = 0; y < 480; y += 8)
        for (int x = 0; x < 800; x += 8)
            ASSERT_EQ(pixelRgb(screen, x, y), (Rgb{1, 2, 3}));
}

} // namespace
