#include "StateTitle.h"

#include "Effect.h"
#include "GameFixture.h"
#include "GameStateId.h"
#include "SoundSystem.h"
#include "StdoutCapture.h"
#include "TempDir.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// The frame (counted from 1 after init) in which each phase begins, with no
// input: the first logo fades in over 32 frames, is clear for 64 and fades
// out over 32, ending in frame 127; every later logo takes 128 frames.
const int PHASE_START[5] = {0, 127, 255, 383, 511};
// The title has faded in.
const int TITLE_CLEAR = 511 + 32;

class StateTitleTest : public GameFixture
{
protected:
    size_t plays(SoundId id) { return SoundSystem::getInstance().slots[id].instances.size(); }
    double titleShown() { return matchOnScreen("images/Title_Background.png", 0, 0, false, 0, {0, 300, 800, 60}); }
    double plateShown(int tolerance = 0)
    {
        return matchOnScreen("images/Title_PressStart.png", 320, 368, true, tolerance);
    }
};

TEST_F(StateTitleTest, InitLoadsTheSoundsAndStartsTheFadeFromBlack)
{
    StateTitle title;
    begin(title);
    EXPECT_NE(SoundSystem::getInstance().slots[SOUND_KILL].chunk, nullptr);
    EXPECT_EQ(title.phase, 0);
    EXPECT_EQ(title.counter, 0);
    EXPECT_EQ(title.blinkStep, 5);
    EXPECT_FALSE(title.startPressed);
    EXPECT_EQ(title.pressStart.image.getAlpha(), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 20);
    EXPECT_TRUE(title.music.isPlaying());
    EXPECT_EQ(Effect::getInstance().alpha, 255);
    EXPECT_EQ(Effect::getInstance().direction, -1);
    EXPECT_EQ(Effect::getInstance().speed, 8);
}

TEST_F(StateTitleTest, TheLogosFollowEachOtherWithTheirClapsAndTheTitleWaits)
{
    StateTitle title;
    begin(title);
    Effect& effect = Effect::getInstance();
    std::vector<int> phaseAt(1, 0);
    std::vector<int> volumeAt(1, 20);
    for (int n = 1; n <= TITLE_CLEAR + 300; ++n)
    {
        frame(title);
        phaseAt.push_back(title.phase);
        volumeAt.push_back(Mix_VolumeMusic(-1));
        if (n == 31)
        {
            // Asked for every frame of the first fade-in, the clap sounds once.
            EXPECT_GT(effect.alpha, 0);
            EXPECT_EQ(plays(SOUND_THUNDER1), 1u);
        }
        if (n == 32)
        {
            EXPECT_EQ(effect.alpha, 0);
            EXPECT_EQ(title.counter, 1);
            EXPECT_EQ(matchOnScreen("images/Corvane.png"), 1.0);
        }
        if (n == 95)
        {
            // The 64th clear frame starts the fade-out.
            EXPECT_EQ(effect.alpha, 0);
            EXPECT_EQ(effect.direction, 1);
        }
        if (n == 126)
        {
            EXPECT_EQ(plays(SOUND_THUNDER2), 0u);
        }
        if (n == PHASE_START[1])
        {
            EXPECT_EQ(plays(SOUND_THUNDER2), 1u);
        }
        if (n == PHASE_START[2] - 1)
        {
            EXPECT_EQ(plays(SOUND_THUNDER3), 0u);
        }
        if (n == PHASE_START[2])
        {
            EXPECT_EQ(plays(SOUND_THUNDER3), 1u);
        }
        if (n == PHASE_START[1] + 32)
        {
            EXPECT_EQ(matchOnScreen("images/Vantor.png"), 1.0);
        }
        if (n == PHASE_START[2] + 32)
        {
            EXPECT_EQ(matchOnScreen("images/Tesk1.png"), 1.0);
        }
        if (n == PHASE_START[3] + 32)
        {
            EXPECT_EQ(matchOnScreen("images/Tesk2.png"), 1.0);
        }
        if (n == PHASE_START[4])
        {
            EXPECT_TRUE(effect.rain);
            EXPECT_EQ(title.pressStart.image.getAlpha(), 5);
        }
        if (n == TITLE_CLEAR)
        {
            EXPECT_EQ(effect.alpha, 0);
        }
    }
    for (int phase = 0; phase < 5; ++phase)
    {
        const int end = phase < 4 ? PHASE_START[phase + 1] : TITLE_CLEAR + 300;
        for (int n = std::max(PHASE_START[phase], 1); n < end; ++n)
            ASSERT_EQ(phaseAt[n], phase) << "frame " << n;
    }
    // The fourth logo comes without a clap, and nothing more plays.
    EXPECT_EQ(plays(SOUND_THUNDER1), 1u);
    EXPECT_EQ(plays(SOUND_THUNDER2), 1u);
    EXPECT_EQ(plays(SOUND_THUNDER3), 1u);
    EXPECT_EQ(plays(SOUND_THUNDER4), 0u);
    // The music swells by 2 a frame to 100 within the first logo, and stays.
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(volumeAt[n], 20 + 2 * n) << "frame " << n;
    for (size_t n = 40; n < volumeAt.size(); ++n)
        ASSERT_EQ(volumeAt[n], 100) << "frame " << n;
    // Still waiting for START, with the rain falling.
    EXPECT_EQ(title.phase, 4);
    EXPECT_FALSE(title.needsChange);
    EXPECT_TRUE(effect.rain);
    EXPECT_GT(titleShown(), 0.8);
}

TEST_F(StateTitleTest, ThePressStartPlateBlinksWithoutWrapping)
{
    StateTitle title;
    begin(title);
    for (int n = 1; n < PHASE_START[4]; ++n)
        frame(title);
    ASSERT_EQ(title.phase, 3);
    // Phase 4 begins in the next frame and the plate alpha steps from there.
    std::vector<int> alphas;
    for (int n = 0; n < 230; ++n)
    {
        frame(title);
        alphas.push_back(title.pressStart.image.getAlpha());
    }
    for (size_t i = 0; i < alphas.size(); ++i)
    {
        // 5, 10, ..., 255 (51 frames), 250, ..., 0 (51 frames), 5, ...
        const int t = static_cast<int>(i % 102);
        const int expected = t < 51 ? 5 * (t + 1) : 255 - 5 * (t - 50);
        ASSERT_EQ(alphas[i], expected) << "title frame " << i;
    }
}

TEST_F(StateTitleTest, TheTitleShowsItsPictureLogoAndPlate)
{
    StateTitle title;
    begin(title);
    // The plate is fully opaque in the 51st title frame; by then the title
    // has faded in.
    for (int n = 1; n <= PHASE_START[4] + 50; ++n)
        frame(title);
    ASSERT_EQ(title.pressStart.image.getAlpha(), 255);
    ASSERT_EQ(Effect::getInstance().alpha, 0);
    // The rain falls behind the plate, so it shows whole.
    EXPECT_EQ(plateShown(), 1.0);
    EXPECT_GT(matchOnScreen("images/Title_Logo.png", 0, 0, true), 0.97);
    EXPECT_GT(titleShown(), 0.8);

    // At a low alpha the plate is only faintly there.
    for (int n = 0; n < 45; ++n)
        frame(title);
    ASSERT_EQ(title.pressStart.image.getAlpha(), 30);
    EXPECT_LT(plateShown(8), 0.5);
}

TEST_F(StateTitleTest, StartIsTakenOnlyOnTheClearTitleAndLeadsToTheStory)
{
    StateTitle title;
    begin(title);
    Effect& effect = Effect::getInstance();
    // START pressed during the first logo and held.
    for (int n = 1; n <= 10; ++n)
        frame(title);
    press(SDLK_RETURN);
    for (int n = 11; n <= TITLE_CLEAR; ++n)
    {
        frame(title);
        ASSERT_FALSE(title.startPressed) << "frame " << n;
    }
    ASSERT_EQ(effect.alpha, 0);

    // The first title frame that begins with the overlay clear takes it.
    frame(title);
    EXPECT_TRUE(title.startPressed);
    EXPECT_EQ(effect.alpha, 4);
    EXPECT_EQ(effect.direction, 1);
    EXPECT_EQ(title.flashAlpha, 75);
    EXPECT_EQ(Mix_VolumeMusic(-1), 25);
    EXPECT_EQ(plays(SOUND_THUNDER4), 1u);

    const int flashes[] = {150, 225, 255, 255, 255};
    for (int flash : flashes)
    {
        frame(title);
        EXPECT_EQ(title.flashAlpha, flash);
        EXPECT_EQ(title.flash.colour.a, flash);
        EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    }
    // The screen is white under the rising black overlay.
    const Rgb shown = pixelRgb(screen, 400, 100);
    EXPECT_GT(shown.r, 200);
    EXPECT_EQ(shown.r, shown.b);

    // The story is asked for in the frame the overlay turns opaque, the 63rd
    // after the frame of START; START is not taken again meanwhile.
    const int more = framesUntil(title, 100, [&] { return title.needsChange; });
    EXPECT_EQ(more, 63 - 5);
    EXPECT_EQ(effect.alpha, 255);
    EXPECT_EQ(title.nextState, static_cast<uint>(StateId::STORY));
    EXPECT_EQ(plays(SOUND_THUNDER4), 1u);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(StateTitleTest, StartPressedWhileTheTitleFadesInWaitsForTheClearOverlay)
{
    StateTitle title;
    begin(title);
    for (int n = 1; n <= PHASE_START[4] + 5; ++n)
        frame(title);
    press(SDLK_RETURN);
    release(SDLK_RETURN);
    frame(title);
    // A press and release within one poll leave START released.
    EXPECT_FALSE(title.startPressed);
    press(SDLK_RETURN);
    const int n = framesUntil(title, 100, [&] { return title.startPressed; });
    EXPECT_EQ(PHASE_START[4] + 6 + n, TITLE_CLEAR + 1);
}

TEST_F(StateTitleTest, MissingPicturesAndMusicAreReportedAndTheScreenGoesOn)
{
    // Only the sounds are there: every picture and the music are missing.
    char* data = std::getenv("VANTOR_DATA_DIR");
    ASSERT_NE(data, nullptr);
    TempDir dir;
    ASSERT_EQ(symlink((std::string(data) + "/sounds").c_str(), dir.file("sounds").c_str()), 0);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    StdoutCapture capture;
    StateTitle title;
    begin(title);
    for (int n = 1; n <= TITLE_CLEAR + 60; ++n)
        frame(title);
    const std::string printed = capture.finish();
    EXPECT_NE(printed.find("Vantor says: Unable to open file."), std::string::npos) << printed;
    EXPECT_NE(printed.find("Vantor says: File not found."), std::string::npos) << printed;
    EXPECT_EQ(title.phase, 4);
    press(SDLK_RETURN);
    EXPECT_EQ(framesUntil(title, 100, [&] { return title.needsChange; }), 64);
}

} // namespace
