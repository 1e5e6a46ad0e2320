// The game played in a real X server, as a player meets it: keys from the
// keyboard, pictures on the screen. Run under xvfb-run (see the test list).
#include "GameWindow.h"
#include "VideoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Generous limits: the game runs at most about 29 frames a second, and the
// title alone takes about 19 seconds of logos before it takes START; on a
// busy machine every frame and every screenshot takes longer. Every wait
// ends as soon as its screen shows.
const int START_MS = 60000;
const int SCREEN_MS = 180000;
const int EXIT_MS = 60000;

// A screen counts as shown when nearly all of its picture is there; the
// tolerance takes in the rain and the colour depth of the X server.
const int TOLERANCE = 12;
const double SHOWN = 0.9;

// The share of the screen's pixels in an area (every fourth in both
// directions) that show the picture lying at (x, y); the picture's key
// colour and the points it does not cover are left out.
double areaMatch(SDL_Surface* shot, SDL_Surface* picture, int x, int y, const SDL_Rect& area, int tolerance)
{
    if (shot == nullptr || picture == nullptr)
        return 0.0;
    const Rgb key = pixelRgb(picture, 0, 0);
    int sampled = 0, matched = 0;
    for (int sy = area.y; sy < area.y + area.h && sy < shot->h; sy += 4)
        for (int sx = area.x; sx < area.x + area.w && sx < shot->w; sx += 4)
        {
            const int px = sx - x, py = sy - y;
            if (px < 0 || py < 0 || px >= picture->w || py >= picture->h)
                continue;
            const Rgb expected = pixelRgb(picture, px, py);
            if (expected == key)
                continue;
            ++sampled;
            matched += Pictures::similar(pixelRgb(shot, sx, sy), expected, tolerance);
        }
    return sampled == 0 ? 0.0 : static_cast<double>(matched) / sampled;
}

// The share of sampled screen pixels that are near white.
double whiteShare(SDL_Surface* shot)
{
    int sampled = 0, white = 0;
    for (int y = 0; y < shot->h; y += 8)
        for (int x = 0; x < shot->w; x += 8)
        {
            ++sampled;
            white += Pictures::similar(pixelRgb(shot, x, y), Rgb{255, 255, 255}, 60);
        }
    return static_cast<double>(white) / sampled;
}

// The mean of all channels over sampled points (every eighth in both
// directions), 0 to 255.
double brightness(SDL_Surface* shot)
{
    long sum = 0, sampled = 0;
    for (int y = 0; y < shot->h; y += 8)
        for (int x = 0; x < shot->w; x += 8)
        {
            const Rgb c = pixelRgb(shot, x, y);
            sum += c.r + c.g + c.b;
            sampled += 3;
        }
    return static_cast<double>(sum) / sampled;
}

// The white flash covers the whole screen, over everything the level draws,
// and the black fade-out then darkens it. So the flash shows either as a
// mostly white screen (its first frames) or as one even, neutral grey well
// above black: the opaque white under the partly opaque black, which only
// the flash gives (without it the level shows through the fade). The white
// lasts a few frames, the grey some forty, which a screenshot on a busy
// machine does not miss.
bool flashShows(SDL_Surface* shot)
{
    if (whiteShare(shot) > 0.6)
        return true;
    const Rgb first = pixelRgb(shot, 0, 0);
    if (first.r < 64 || !Pictures::similar(first, Rgb{first.r, first.r, first.r}, 4))
        return false;
    for (int y = 0; y < shot->h; y += 8)
        for (int x = 0; x < shot->w; x += 8)
            if (!Pictures::similar(pixelRgb(shot, x, y), first, 4))
                return false;
    return true;
}

class PlaythroughTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run this test in an X server (xvfb-run)";
        ASSERT_NE(std::getenv("VANTOR_DATA_DIR"), nullptr);
        ASSERT_TRUE(GameWindow::waitForServer(START_MS)) << "the X server does not answer";
    }
};

TEST_F(PlaythroughTest, KeysTakeTheGameFromTheLogosThroughTitleAndStoryToTheCredits)
{
    GameWindow window(VANTOR_LUMBROOK, std::getenv("VANTOR_DATA_DIR"), VANTOR_SHOT_DIR);
    ASSERT_TRUE(window.start(START_MS)) << window.process().output() << window.process().errors();
    Subprocess& game = window.process();

    // The first splash logo.
    Shot logo = Pictures::load(Pictures::dataFile("images/Corvane.png"));
    ASSERT_TRUE(logo);
    ASSERT_TRUE(window.waitForScreen(
        "splash", [&](SDL_Surface* s) { return Pictures::match(s, logo.get(), 0, 0, TOLERANCE) > SHOWN; },
        SCREEN_MS))
        << game.errors();

    // The title: its picture and logo under the rain, and the press-start
    // plate in its place when it blinks bright.
    Shot title = Pictures::compose(Pictures::dataFile("images/Title_Background.png"), Pictures::dataFile("images/Title_Logo.png"), 0, 0);
    Shot plate = Pictures::load(Pictures::dataFile("images/Title_PressStart.png"));
    ASSERT_TRUE(title && plate);
    Shot titleShot = window.waitForScreen(
        "title",
        [&](SDL_Surface* s) {
            return Pictures::match(s, title.get(), 0, 0, TOLERANCE) > 0.8 &&
                   Pictures::match(s, plate.get(), 320, 368, 40, true) > SHOWN;
        },
        SCREEN_MS);
    ASSERT_TRUE(titleShot) << game.errors();
    EXPECT_LT(Pictures::match(titleShot.get(), logo.get(), 0, 0, TOLERANCE), 0.2);
    // START held until the title takes it: its flash covers the title at
    // once, and the title does not come back.
    ASSERT_TRUE(window.holdKeyUntil(
        "Return", "start", [&](SDL_Surface* s) { return Pictures::match(s, title.get(), 0, 0, TOLERANCE) < 0.5; },
        SCREEN_MS))
        << game.errors();

    // The story, left with A.
    Shot story = Pictures::load(Pictures::dataFile("images/Story.png"));
    ASSERT_TRUE(story);
    ASSERT_TRUE(window.waitForScreen(
        "story", [&](SDL_Surface* s) { return Pictures::match(s, story.get(), 0, 0, TOLERANCE) > SHOWN; },
        SCREEN_MS))
        << game.errors();
    // A held until the story takes it and fades out; from then on the screen
    // stays darker than the story until the level fades in.
    const double storyBrightness = brightness(story.get());
    ASSERT_TRUE(window.holdKeyUntil(
        "x", "leaving", [&](SDL_Surface* s) { return brightness(s) < 0.9 * storyBrightness; }, SCREEN_MS))
        << game.errors();

    // The level: the hero stands at (420, 869) in the village; the camera
    // followed it down to 216 rows above its start (871), to (180, 655). The sky of the far layer shows above
    // the houses, the village's lane (main layer) and back layer at their
    // parallax places, the hero in the middle and the HUD at the top left.
    Shot far = Pictures::load(Pictures::dataFile("images/Level1_1_Far.png"));
    Shot back = Pictures::load(Pictures::dataFile("images/Level1_1_Back.png"));
    Shot main = Pictures::load(Pictures::dataFile("images/Level1_1_Main.png"));
    Shot hud = Pictures::load(Pictures::dataFile("images/HUD.png"));
    Shot heroSheet = Pictures::load(Pictures::dataFile("images/Hero_StandingRight.png"));
    ASSERT_TRUE(far && back && main && hud && heroSheet);
    const int camX = 180, camY = 871 - 216;
    const SDL_Rect sky = {300, 0, 320, 50};
    const SDL_Rect lane = {0, 360, 800, 40};
    const SDL_Rect hero = {420 - camX, 869 - camY, 180, 144};
    Shot levelShot = window.waitForScreen(
        "level",
        [&](SDL_Surface* s) {
            return areaMatch(s, far.get(), 0, 0, sky, TOLERANCE) > 0.8 &&
                   areaMatch(s, main.get(), -camX, -camY, lane, TOLERANCE) > 0.8 &&
                   Pictures::match(s, hud.get(), 8, 8, TOLERANCE, true) > 0.8;
        },
        SCREEN_MS);
    ASSERT_TRUE(levelShot) << game.errors();
    EXPECT_GT(areaMatch(levelShot.get(), back.get(), static_cast<int>(-camX * 0.7 + 180),
                        static_cast<int>(-camY * 0.7 - 160), {0, 100, 800, 120}, TOLERANCE),
              0.3)
        << "the back layer at its parallax place";
    // One of the standing poses (they differ little) at the hero's place.
    double heroMatch = 0.0;
    for (int pose = 0; pose < 4; ++pose)
        heroMatch = std::max(heroMatch, areaMatch(levelShot.get(), heroSheet.get(), hero.x - pose * 180, hero.y,
                                                  hero, TOLERANCE + 20));
    EXPECT_GT(heroMatch, 0.6) << "the hero near the middle of the screen";

    // Out at the left into the forest, and on along its floor to the cliff
    // at its left end, where the monster that walks there comes up to the
    // hero again and again: it wears the health down to nothing, the screen
    // flashes white and the level fades to the credits.
    Shot forestFar = Pictures::load(Pictures::dataFile("images/Level1_2_Far.png"));
    Shot forestMain = Pictures::load(Pictures::dataFile("images/Level1_2_Main.png"));
    ASSERT_TRUE(forestFar && forestMain);
    window.keyDown("Left");
    EXPECT_TRUE(window.waitForScreen(
        "forest", [&](SDL_Surface* s) { return areaMatch(s, forestFar.get(), 0, 0, sky, TOLERANCE) > 0.8; },
        SCREEN_MS));
    // The camera follows the hero to the part's left end, at x 180; the
    // hero entered at y 869, the camera 216 rows above it.
    EXPECT_TRUE(window.waitForScreen(
        "cliff",
        [&](SDL_Surface* s) { return areaMatch(s, forestMain.get(), -180, -(869 - 216), lane, TOLERANCE) > 0.8; },
        SCREEN_MS));
    window.keyUp("Left");
    Shot flash = window.waitForScreen("flash", flashShows, 2 * SCREEN_MS);
    EXPECT_TRUE(flash) << "no white flash as the health ran out";

    // The first credits page, which is not the title. Both are night skies
    // over dark ground, so some three in ten sampled points of the one lie
    // near the other's colours anyway; the title counts as shown only above
    // 0.8, so the credits must stay far below that.
    Shot credits = Pictures::load(Pictures::dataFile("images/Credits1.png"));
    ASSERT_TRUE(credits);
    Shot creditsShot = window.waitForScreen(
        "credits", [&](SDL_Surface* s) { return Pictures::match(s, credits.get(), 0, 0, TOLERANCE) > SHOWN; },
        SCREEN_MS);
    ASSERT_TRUE(creditsShot) << game.errors();
    EXPECT_LT(Pictures::match(creditsShot.get(), title.get(), 0, 0, TOLERANCE), 0.6);

    // SELECT, held until the game has ended.
    window.keyDown("Shift_R");
    const bool ended = game.waitForExit(EXIT_MS);
    window.keyUp("Shift_R");
    ASSERT_TRUE(ended) << game.output();
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    EXPECT_EQ(game.output(), "Vantor says: No command line args provided.\n"
                             "Vantor says: No errors detected.\n"
                             "Vantor says: Shutting Down.\n"
                             "Vantor says: Goodbye! ^_^\n");
}

} // namespace
