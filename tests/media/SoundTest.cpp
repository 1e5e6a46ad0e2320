/*
 * Exercises Sound and the module-level audio functions against the mixer device that AudioTest
 * opens. Each test loads a sample through the fixture's file helper and starts plays with
 * play(loops, index): a loops value of -2 takes defaultLoops, and an index of -1 names no existing
 * play. It then checks the Sound's instances list against what SDL_mixer reports for the recorded
 * channels. Finished plays are dropped from instances at the next play, so an index is stable only
 * until then. Other tests hand a channel to another chunk or close the device, and check that the
 * Sound then leaves that channel alone.
 */
#include "Sound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <set>

#include "Audio.h"
#include "AudioFixture.h"

namespace {

using SoundTest = AudioTest;

// Checks the device's fixed format, that the master volume reaches individual channels (sampled at
// channel 3), and that stopAllSounds ends every play of a Sound.
TEST_F(SoundTest, DeviceOpensWithFixedSettingsAndMasterVolume)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    EXPECT_EQ(frequency, 22050);
    EXPECT_EQ(format, AUDIO_S16LSB);
    EXPECT_EQ(channels, 2);
    EXPECT_TRUE(isAudioOpen());

    setMasterVolume(50);
    EXPECT_EQ(getMasterVolume(), 50);
    // Passing -1 as the volume only queries, so this reads back what setMasterVolume stored on
    // channel 3.
    EXPECT_EQ(Mix_Volume(3, -1), 50);

    Sound s;
    ASSERT_EQ(s.load(file("long.wav")), NO_ERRORS);
    s.play(-2, -1);
    s.play(-2, -1);
    stopAllSounds();
    EXPECT_FALSE(s.isPlaying(0));
    EXPECT_FALSE(s.isPlaying(1));

    // With the device closed the mixer's channel table is gone; none of these
    // may reach it.
    closeAudio();
    EXPECT_FALSE(isAudioOpen());
    setMasterVolume(10);
    // With the device closed the master volume reads as 0, not the 10 just set.
    EXPECT_EQ(getMasterVolume(), 0);
    stopAllSounds();
}

TEST_F(SoundTest, LoadFailuresLeaveTheSoundEmpty)
{
    // A default Sound has no chunk, allows overlapping plays and plays once (0 extra loops).
    Sound s;
    EXPECT_EQ(s.chunk, nullptr);
    EXPECT_TRUE(s.multiPlay);
    EXPECT_EQ(s.defaultLoops, 0);

    ASSERT_EQ(s.load(file("long.wav")), NO_ERRORS);
    ASSERT_NE(s.chunk, nullptr);
    s.play(-2, -1);
    // The channel is kept so it can be checked after the failed loads below have released the
    // chunk.
    const int channel = s.instances.at(0).channel;

    // Each name fails to load and, whatever the cause, is reported as FILE_NOT_FOUND; each failure
    // also clears the chunk and every recorded play.
    for (const char* name : {"missing.wav", "junk.wav", "nodir/short.wav"})
    {
        EXPECT_EQ(s.load(file(name)), FILE_NOT_FOUND) << name;
        EXPECT_EQ(s.chunk, nullptr) << name;
        EXPECT_TRUE(s.instances.empty()) << name;
    }
    // The earlier sample was stopped before it was released.
    EXPECT_EQ(Mix_Playing(channel), 0);

    // An empty sound plays nothing and records nothing.
    s.play(-2, -1);
    EXPECT_TRUE(s.instances.empty());
}

TEST_F(SoundTest, OverlappingPlaysAreTrackedAndFinishedOnesDropped)
{
    Sound s;
    ASSERT_EQ(s.load(file("short.wav")), NO_ERRORS);
    s.play(-2, -1);
    s.play(-2, -1);
    s.play(-2, -1);
    // Three plays at once must each record an instance, and the set shows they got three different
    // channels.
    ASSERT_EQ(s.instances.size(), 3u);
    std::set<int> channels;
    for (const SoundInstance& i : s.instances)
        channels.insert(i.channel);
    EXPECT_EQ(channels.size(), 3u);
    EXPECT_TRUE(s.isPlaying(2));

    // Once all three have ended, the next play drops the finished instances first, so only the new
    // play is left, at index 0.
    ASSERT_TRUE(waitUntil([&] { return !s.isPlaying(0) && !s.isPlaying(1) && !s.isPlaying(2); }));
    s.play(-2, -1);
    EXPECT_EQ(s.instances.size(), 1u);
    EXPECT_TRUE(s.isPlaying(0));
}

TEST_F(SoundTest, LoopCountsAndTheDefault)
{
    Sound s;
    ASSERT_EQ(s.load(file("short.wav")), NO_ERRORS);
    // With defaultLoops at 3, loops -2 becomes 3, while 0 and -1 (loop for ever) are stored as
    // given.
    s.defaultLoops = 3;
    s.play(-2, -1);
    s.play(0, -1);
    s.play(-1, -1);
    ASSERT_EQ(s.instances.size(), 3u);
    EXPECT_EQ(s.instances[0].loops, 3);
    EXPECT_EQ(s.instances[1].loops, 0);
    EXPECT_EQ(s.instances[2].loops, -1);
    // Played once, the 60 ms sample ends; looping for ever it does not.
    ASSERT_TRUE(waitUntil([&] { return !s.isPlaying(1); }));
    // 300 ms spans several lengths of the sample, so only the endlessly looping play can still be
    // sounding.
    SDL_Delay(300);
    EXPECT_TRUE(s.isPlaying(2));
}

TEST_F(SoundTest, WithoutMultiPlayOnePlayIsRestartedOnItsChannel)
{
    Sound s;
    ASSERT_EQ(s.load(file("short.wav")), NO_ERRORS);
    // With multiPlay off, every unindexed play goes to instance 0 and restarts it instead of
    // adding one.
    s.multiPlay = false;
    s.play(-2, -1);
    s.play(-2, -1);
    s.play(-2, -1);
    ASSERT_EQ(s.instances.size(), 1u);
    const int channel = s.instances[0].channel;

    // After the single play has ended, a new play restarts instance 0 on the channel it already
    // had.
    ASSERT_TRUE(waitUntil([&] { return !s.isPlaying(0); }));
    s.play(-2, -1);
    ASSERT_EQ(s.instances.size(), 1u);
    EXPECT_EQ(s.instances[0].channel, channel);
    EXPECT_TRUE(s.isPlaying(0));
}

TEST_F(SoundTest, QueriesFollowTheIndexRules)
{
    Sound s;
    ASSERT_EQ(s.load(file("long.wav")), NO_ERRORS);
    EXPECT_FALSE(s.isPlaying(-1));
    EXPECT_FALSE(s.isPaused(-1));
    // Before any play, getVolume has no channel to read and returns -1.
    EXPECT_EQ(s.getVolume(0), -1);

    s.play(-2, -1);
    s.play(-2, -1);
    s.pause(0);
    // Only instance 0 is paused, yet index -1 reports true: -1 asks whether any play is paused or
    // playing.
    EXPECT_TRUE(s.isPaused(-1));
    EXPECT_TRUE(s.isPaused(0));
    EXPECT_FALSE(s.isPaused(1));
    EXPECT_TRUE(s.isPlaying(-1));
    EXPECT_TRUE(s.isPlaying(1));
    // 2 and 7 lie past the two plays and -2 is a negative index other than -1; all of them read as
    // false.
    for (int outside : {2, 7, -2})
    {
        EXPECT_FALSE(s.isPlaying(outside)) << outside;
        EXPECT_FALSE(s.isPaused(outside)) << outside;
    }
}

TEST_F(SoundTest, PauseToggleAndStop)
{
    Sound s;
    ASSERT_EQ(s.load(file("long.wav")), NO_ERRORS);
    s.play(-2, -1);
    s.play(-2, -1);
    const int channel0 = s.instances[0].channel;

    s.togglePause(0);
    EXPECT_TRUE(s.isPaused(0));
    EXPECT_FALSE(s.isPaused(1));
    s.togglePause(0);
    EXPECT_FALSE(s.isPaused(0));
    EXPECT_TRUE(s.isPlaying(0));
    s.togglePause(-1); // instance 0
    EXPECT_TRUE(s.isPaused(0));
    // An index past the list leaves every play as it was.
    s.togglePause(5); // nothing there
    EXPECT_TRUE(s.isPaused(0));

    // A paused play that is stopped must not leave its channel flagged as
    // paused for whoever uses the channel next.
    s.stop(0);
    EXPECT_EQ(Mix_Playing(channel0), 0);
    EXPECT_EQ(Mix_Paused(channel0), 0);
    EXPECT_TRUE(s.isPlaying(1));

    // With instance 0 stopped, pause(-1) and stop(-1) reach every remaining play; Mix_Paused(-1)
    // counts paused channels across the mixer, so 0 means none is left paused.
    s.pause(-1);
    EXPECT_TRUE(s.isPaused(1));
    s.stop(-1);
    EXPECT_FALSE(s.isPlaying(1));
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SoundTest, IndexedPlayResumesOrRestartsTheAddressedInstance)
{
    Sound s;
    ASSERT_EQ(s.load(file("long.wav")), NO_ERRORS);
    s.play(-2, -1);
    s.play(-2, -1);
    const int channel0 = s.instances[0].channel;
    const int channel1 = s.instances[1].channel;

    s.pause(1);
    // An indexed play on a paused instance resumes it.
    s.play(-2, 1);
    EXPECT_FALSE(s.isPaused(1));
    EXPECT_TRUE(s.isPlaying(1));

    // The index is the one the caller knew before the finished play was
    // dropped: instance 0 is restarted, not the play that followed it.
    s.stop(0);
    s.play(-2, 0);
    ASSERT_EQ(s.instances.size(), 2u);
    EXPECT_EQ(s.instances[0].channel, channel0);
    EXPECT_TRUE(s.isPlaying(0));

    s.stop(0);
    // Index 1 still names the play on channel1 here; the finished instance 0 is dropped at this
    // play, leaving a single entry.
    s.play(-2, 1);
    ASSERT_EQ(s.instances.size(), 1u);
    EXPECT_EQ(s.instances[0].channel, channel1);

    // An index past the list neither starts nor records a play.
    s.play(-2, 4); // beyond the list
    EXPECT_EQ(s.instances.size(), 1u);
}

TEST_F(SoundTest, VolumePerInstance)
{
    Sound s;
    ASSERT_EQ(s.load(file("long.wav")), NO_ERRORS);
    s.play(-2, -1);
    s.play(-2, -1);
    // Volume is kept per play: setting instance 1 leaves instance 0 at MIX_MAX_VOLUME.
    s.setVolume(40, 1);
    EXPECT_EQ(s.getVolume(1), 40);
    EXPECT_EQ(s.getVolume(0), MIX_MAX_VOLUME);
    s.setVolume(30, 0);
    // getVolume with an index past the list (7) or -1 reads instance 0, whereas setVolume with an
    // index past the list (2) changes nothing and with -1 sets every play.
    EXPECT_EQ(s.getVolume(7), 30);
    EXPECT_EQ(s.getVolume(-1), 30);
    s.setVolume(5, 2);
    EXPECT_EQ(s.getVolume(0), 30);
    EXPECT_EQ(s.getVolume(1), 40);
    s.setVolume(20, -1);
    EXPECT_EQ(s.getVolume(0), 20);
    EXPECT_EQ(s.getVolume(1), 20);
}

TEST_F(SoundTest, AChannelTakenOverByAnotherSampleIsLeftAlone)
{
    Sound shortSound;
    ASSERT_EQ(shortSound.load(file("short.wav")), NO_ERRORS);
    shortSound.play(-2, -1);
    const int channel = shortSound.instances.at(0).channel;
    ASSERT_TRUE(waitUntil([&] { return Mix_Playing(channel) == 0; }));

    Sound other;
    ASSERT_EQ(other.load(file("long.wav")), NO_ERRORS);
    // Another chunk now plays on the channel the finished play used, and volume 77 marks it as set
    // by that other owner.
    ASSERT_EQ(Mix_PlayChannelTimed(channel, other.chunk, 0, -1), channel);
    Mix_Volume(channel, 77);

    // The Sound must see that the channel is no longer its own: its queries report nothing, and
    // its setters leave the other chunk's volume, pause state and playback untouched.
    EXPECT_FALSE(shortSound.isPlaying(0));
    EXPECT_FALSE(shortSound.isPaused(0));
    EXPECT_EQ(shortSound.getVolume(0), -1);
    shortSound.setVolume(10, -1);
    shortSound.pause(-1);
    shortSound.stop(-1);
    EXPECT_EQ(Mix_Volume(channel, -1), 77);
    EXPECT_EQ(Mix_Paused(channel), 0);
    EXPECT_NE(Mix_Playing(channel), 0);

    // Restarting the finished play takes a free channel instead.
    shortSound.multiPlay = false;
    shortSound.play(-2, -1);
    EXPECT_NE(shortSound.instances.at(0).channel, channel);
    EXPECT_TRUE(shortSound.isPlaying(0));
    // The other chunk still holds the original channel.
    EXPECT_EQ(Mix_GetChunk(channel), other.chunk);

    // Unloading releases only this Sound's plays, so the other chunk keeps sounding.
    shortSound.unload();
    EXPECT_NE(Mix_Playing(channel), 0);
}

TEST_F(SoundTest, UnloadStopsEveryPlay)
{
    Sound s;
    ASSERT_EQ(s.load(file("long.wav")), NO_ERRORS);
    s.play(-2, -1);
    s.play(-2, -1);
    s.pause(1);
    const int channel0 = s.instances[0].channel;
    const int channel1 = s.instances[1].channel;
    // Unload stops both plays, clears the paused flag left on channel1, and empties chunk and
    // list.
    s.unload();
    EXPECT_EQ(s.chunk, nullptr);
    EXPECT_TRUE(s.instances.empty());
    EXPECT_EQ(Mix_Playing(channel0), 0);
    EXPECT_EQ(Mix_Playing(channel1), 0);
    EXPECT_EQ(Mix_Paused(channel1), 0);
}

TEST_F(SoundTest, SoundOutlivingTheDeviceIsReleasedSafely)
{
    Sound s;
    ASSERT_EQ(s.load(file("long.wav")), NO_ERRORS);
    s.play(-2, -1);
    // With the device closed, each call below must run without reaching the mixer: the play reads
    // as not playing and its volume as -1.
    closeAudio();
    EXPECT_FALSE(s.isPlaying(0));
    EXPECT_EQ(s.getVolume(0), -1);
    s.play(-2, -1);
    s.stop(-1);
    s.togglePause(0);
    // The destructor runs with the device closed and must not touch channels.
}

} // namespace
