// The game played in a real X server, as a player meets it: keys from the
// keyboard, pictures on the screen. Run under xvfb-run (see the test list).
#include "GameWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Generous limits: the game runs at most about 29 frames a second, and the
// title alone takes about 19 seconds of logos before it takes START.
const int START_MS = 30000;
const int SCREEN_MS = 90000;
const int EXIT_MS = 30000;

// A screen counts as shown when nearly all of its picture is there; the
// tolerance takes in the rain and the colour depth of the X server.
const int TOLERANCE = 12;
const double SHOWN = 0.9;

std::string data(const std::string& file)
{
    return std::string(std::getenv("VANTOR_DATA_DIR")) + "/" + file;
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
    Shot logo = Pictures::load(data("images/Corvane.png"));
    ASSERT_TRUE(logo);
    ASSERT_TRUE(window.waitForScreen(
        "splash", [&](SDL_Surface* s) { return Pictures::match(s, logo.get(), 0, 0, TOLERANCE) > SHOWN; },
        SCREEN_MS))
        << game.errors();

    // The title: its picture and logo under the rain, and the press-start
    // plate in its place when it blinks bright.
    Shot title = Pictures::compose(data("images/Title_Background.png"), data("images/Title_Logo.png"), 0, 0);
    Shot plate = Pictures::load(data("images/Title_PressStart.png"));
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
    window.holdKey("Return");

    // The story, left with A.
    Shot story = Pictures::load(data("images/Story.png"));
    ASSERT_TRUE(story);
    ASSERT_TRUE(window.waitForScreen(
        "story", [&](SDL_Surface* s) { return Pictures::match(s, story.get(), 0, 0, TOLERANCE) > SHOWN; },
        SCREEN_MS))
        << game.errors();
    window.holdKey("x");

    // The level screen comes here: a screenshot of it, and walking out at
    // its right edge (keyDown, waitForScreen, keyUp) to reach the credits.

    // The first credits page, which is not the title.
    Shot credits = Pictures::load(data("images/Credits1.png"));
    ASSERT_TRUE(credits);
    Shot creditsShot = window.waitForScreen(
        "credits", [&](SDL_Surface* s) { return Pictures::match(s, credits.get(), 0, 0, TOLERANCE) > SHOWN; },
        SCREEN_MS);
    ASSERT_TRUE(creditsShot) << game.errors();
    EXPECT_LT(Pictures::match(creditsShot.get(), title.get(), 0, 0, TOLERANCE), 0.3);

    // SELECT ends the game.
    window.holdKey("Shift_R");
    ASSERT_TRUE(game.waitForExit(EXIT_MS)) << game.output();
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    EXPECT_EQ(game.output(), "Vantor says: No command line args provided.\n"
                             "Vantor says: No errors detected.\n"
                             "Vantor says: Shutting Down.\n"
                             "Vantor says: Goodbye! ^_^\n");
}

} // namespace
