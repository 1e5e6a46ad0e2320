/*
 * Checks how MyGame starts and switches screens: the window it opens, the command-line option for
 * full screen, the screen built for each state id, and the exit on an unknown id. The game keeps
 * its current screen in `state`, and `stateManagement` (also reached through `stateLoop`) replaces
 * it with the screen named by that screen's `nextState`. Each test needs the data folder as its
 * working directory, which `SetUp` provides.
 */
#include "MyGame.h"

#include "Application.h"
#include "Effect.h"
#include "GFX.h"
#include "GameStateId.h"
#include "StateCredits.h"
#include "StateLevel.h"
#include "StateStory.h"
#include "StateTitle.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <unistd.h>

namespace {

class MyGameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The game loads its files by paths relative to the working directory, so the test runs
        // from the data folder named by VANTOR_DATA_DIR; a failed ASSERT here stops the test
        // before the body runs.
        const char* data = std::getenv("VANTOR_DATA_DIR");
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(chdir(data), 0);
    }
};

TEST_F(MyGameTest, StartsUpAsLumbrookInAnEightHundredByFourHundredEightyWindow)
{
    MyGame game;
    EXPECT_EQ(getApplicationName(), "Lumbrook");
    ASSERT_EQ(game.startUp(), 0);
    char* caption = nullptr;
    SDL_WM_GetCaption(&caption, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_STREQ(caption, "Lumbrook");
    SDL_Surface* screen = GFX::getVideoSurface();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, 800);
    EXPECT_EQ(screen->h, 480);
    // Before the first loop pass, the screen only asks for a change to the title.
    EXPECT_EQ(game.state->nextState, static_cast<uint>(StateId::TITLE));
    EXPECT_TRUE(game.state->needsChange);

    // The first pass builds the title and runs its init, but no frame.
    ASSERT_TRUE(game.stateLoop());
    // `stateLoop` has replaced the screen, so the dynamic type shows which screen the factory
    // built; the new screen shares the game's input object.
    StateTitle* title = dynamic_cast<StateTitle*>(game.state);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->needsChange);
    EXPECT_EQ(title->input, game.input);
    EXPECT_EQ(Effect::getInstance().alpha, 255);
    // Passing -1 to Mix_VolumeMusic only reads the music volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), 20);
}

TEST_F(MyGameTest, TheFullScreenOptionOpensAFullScreenMode)
{
    MyGame game;
    char name[] = "lumbrook";
    char option[] = "-F";
    // The array ends with a null entry as `main` receives it, and the count of 2 leaves that entry
    // out.
    char* argv[] = {name, option, nullptr};
    ASSERT_EQ(game.handleArguments(2, argv), 0);
    ASSERT_EQ(game.startUp(), 0);
    SDL_Surface* screen = GFX::getVideoSurface();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->flags & SDL_FULLSCREEN, 0u);
    EXPECT_EQ(screen->w, 800);
    EXPECT_EQ(screen->h, 480);
}

TEST_F(MyGameTest, TheFactoryBuildsTheScreenOfEachId)
{
    MyGame game;
    ASSERT_EQ(game.startUp(), 0);
    struct Case
    {
        uint id;
        const std::type_info& type;
    };
    const Case cases[] = {{StateId::TITLE, typeid(StateTitle)},   {StateId::STORY, typeid(StateStory)},
                          {StateId::LEVEL, typeid(StateLevel)},   {StateId::CREDITS, typeid(StateCredits)},
                          {StateId::BASE, typeid(BaseState)}};
    for (const Case& c : cases)
    {
        // `stateManagement` builds the screen named by the current screen's `nextState`, so each
        // case sets it on whichever screen the previous case left in place.
        game.state->nextState = c.id;
        game.stateManagement();
        ASSERT_NE(game.state, nullptr);
        // `typeid` on the dereferenced pointer gives the dynamic type, so a BASE id must produce a
        // plain BaseState and not a subclass.
        EXPECT_EQ(typeid(*game.state), c.type) << "id " << c.id;
    }
}

TEST_F(MyGameTest, AnUnknownStateIdEndsTheProgramWithItsErrorLine)
{
    // The block runs in a child process, which must exit with code 9 after printing the error; the
    // pattern escapes the dots and parentheses of the message.
    EXPECT_EXIT(
        {
            // The line goes to standard output; the check reads standard error.
            dup2(STDERR_FILENO, STDOUT_FILENO);
            MyGame game;
            game.state->nextState = 6;
            game.stateManagement();
        },
        testing::ExitedWithCode(9), "Vantor says: The State was undefined\\. check stateManagement\\(\\)\\.");
}

} // namespace
