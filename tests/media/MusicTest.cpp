#include "Music.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "Sound.h"

#include <cstdlib>

namespace {

using MusicTest = AudioTest;

TEST_F(MusicTest, LoadAndFailure)
{
    Music m;
    EXPECT_EQ(m.music, nullptr);
    EXPECT_EQ(m.loops, -1);
    ASSERT_EQ(m.loadMusic(file("long.wav")), NO_ERRORS);
    EXPECT_NE(m.music, nullptr);
    m.play();
    EXPECT_TRUE(m.isPlaying());

    EXPECT_EQ(m.loadMusic(file("missing.ogg")), FILE_NOT_FOUND);
    EXPECT_EQ(m.music, nullptr);
    EXPECT_FALSE(m.isPlaying());
    // An empty piece plays nothing.
    m.play();
    m.fadeIn(10);
    EXPECT_FALSE(m.isPlaying());
}

TEST_F(MusicTest, LoopSettings)
{
    Music m;
    m.setLooping(false);
    EXPECT_EQ(m.loops, 1);
    m.setLoops(4);
    EXPECT_EQ(m.loops, 4);
    m.setLooping(true);
    EXPECT_EQ(m.loops, -1);

    // Played once, the 60 ms piece ends; looping, it is still going later.
    ASSERT_EQ(m.loadMusic(file("short.wav")), NO_ERRORS);
    m.setLooping(false);
    m.play();
    EXPECT_TRUE(m.isPlaying());
    EXPECT_TRUE(waitUntil([&] { return !m.isPlaying(); }));

    m.setLooping(true);
    m.play();
    SDL_Delay(400);
    EXPECT_TRUE(m.isPlaying());
}

TEST_F(MusicTest, PauseResumeAndStop)
{
    Music m;
    ASSERT_EQ(m.loadMusic(file("long.wav")), NO_ERRORS);
    m.playPause(); // neither playing nor paused: nothing
    EXPECT_FALSE(m.isPlaying());

    m.play();
    m.playPause();
    EXPECT_TRUE(m.isPaused());
    m.playPause();
    EXPECT_FALSE(m.isPaused());
    EXPECT_TRUE(m.isPlaying());

    m.pause();
    m.play();
    EXPECT_FALSE(m.isPaused());
    EXPECT_TRUE(m.isPlaying());

    // Stopping paused music leaves the mixer neither paused nor playing, and
    // the piece starts again on the next play.
    m.pause();
    m.stop();
    EXPECT_FALSE(m.isPaused());
    EXPECT_FALSE(m.isPlaying());
    m.play();
    EXPECT_TRUE(m.isPlaying());
}

TEST_F(MusicTest, FreeingPausedMusicLeavesTheMixerIdle)
{
    Music m;
    ASSERT_EQ(m.loadMusic(file("long.wav")), NO_ERRORS);
    m.play();
    m.pause();
    ASSERT_TRUE(m.isPaused());
    m.freeMusic();
    EXPECT_EQ(m.music, nullptr);
    EXPECT_FALSE(m.isPaused());
    EXPECT_FALSE(m.isPlaying());
}

TEST_F(MusicTest, OnlyThePlayingPieceItselfHaltsTheMusic)
{
    Music playing;
    ASSERT_EQ(playing.loadMusic(file("long.wav")), NO_ERRORS);
    {
        Music idle;
        ASSERT_EQ(idle.loadMusic(file("short.wav")), NO_ERRORS);
        playing.play();
        idle.stop();
        idle.fadeOut(10);
        idle.freeMusic();
        ASSERT_EQ(idle.loadMusic(file("short.wav")), NO_ERRORS);
    }
    EXPECT_TRUE(playing.isPlaying());

    // A piece that took over from another is the one that plays.
    Music next;
    ASSERT_EQ(next.loadMusic(file("long.wav")), NO_ERRORS);
    next.play();
    playing.freeMusic();
    EXPECT_TRUE(next.isPlaying());
    next.stop();
    EXPECT_FALSE(next.isPlaying());
}

TEST_F(MusicTest, FadesVolumeAndPosition)
{
    Music m;
    ASSERT_EQ(m.loadMusic(file("long.wav")), NO_ERRORS);
    m.fadeIn(100);
    EXPECT_TRUE(m.isPlaying());
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);
    m.fadeOut(50);
    EXPECT_TRUE(waitUntil([&] { return !m.isPlaying(); }));

    m.setVolume(37);
    EXPECT_EQ(Mix_VolumeMusic(-1), 37);

    // WAV music cannot seek; the call must simply leave it playing.
    m.play();
    m.setPosition(1000);
    EXPECT_TRUE(m.isPlaying());
}

// Seeking needs a format that SDL_mixer can seek in: the game's own Ogg
// music from the generated data folder.
TEST_F(MusicTest, SetPositionSeeksInOggMusic)
{
    // The test main points VANTOR_DATA_DIR at the folder the build generated.
    const char* data = std::getenv("VANTOR_DATA_DIR");
    const std::string path = std::string(data != nullptr ? data : "") + "/Sounds/Rain.ogg";
    Sound whole;
    if (whole.load(path) != NO_ERRORS)
        GTEST_SKIP() << "no generated music at " << path;
    // The decoded sample tells the piece's length: 22050 frames of 4 bytes a second.
    const int lengthMs = static_cast<int>(whole.chunk->alen / (22050u * 4u / 1000u));
    whole.unload();
    ASSERT_GT(lengthMs, 4000);

    Music m;
    ASSERT_EQ(m.loadMusic(path), NO_ERRORS);
    m.setLooping(false);
    m.play();
    m.setPosition(lengthMs - 300);
    EXPECT_TRUE(waitUntil([&] { return !m.isPlaying(); }, 2500));

    // Played from the start the piece is still going after that time.
    m.play();
    m.setPosition(lengthMs - 300);
    m.setPosition(0);
    SDL_Delay(1000);
    EXPECT_TRUE(m.isPlaying());
}

} // namespace
