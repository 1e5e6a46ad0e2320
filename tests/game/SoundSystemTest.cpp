/*
 * Checks the SoundSystem singleton: nothing plays before `loadSounds`, sound ids map to ranges of
 * consecutive slots with one slot drawn at random, and thunder claps behave differently from other
 * sounds. It also covers the one-line reports printed for missing files, undecodable files and the
 * absence of an audio device. Each slot records its live plays as instances with their mixer
 * channels, and the tests read those records and the mixer's channels directly. Most tests first
 * call `loadSounds`, then halt channels with Mix_HaltChannel so that only the play under test is
 * live.
 */
#include "SoundSystem.h"

#include "Audio.h"
#include "DataFolderCopy.h"
#include "GameFixture.h"
#include "StdoutCapture.h"
#include "TempDir.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <set>
#include <unistd.h>

namespace {

class SoundSystemTest : public GameFixture
{
protected:
    // Every instance recorded on any slot.
    size_t totalInstances(const SoundSystem& sounds) const
    {
        size_t n = 0;
        // Counts every instance on every slot, so a result of zero means no call to `play` started
        // anything.
        for (const Sound& slot : sounds.slots)
            n += slot.instances.size();
        return n;
    }
};

TEST_F(SoundSystemTest, PlaysNothingBeforeItsSoundsAreLoaded)
{
    SoundSystem& sounds = SoundSystem::getInstance();
    EXPECT_EQ(&sounds, &SoundSystem::getInstance());
    // Ids 0 to 24 include ids with no sound, and none of them may play while no chunk is loaded.
    for (int id = 0; id <= 24; ++id)
        sounds.play(static_cast<SoundId>(id));
    EXPECT_EQ(totalInstances(sounds), 0u);
}

TEST_F(SoundSystemTest, LoadsTwentySlotsAndLeavesTheLastFourEmpty)
{
    SoundSystem& sounds = SoundSystem::getInstance();
    StdoutCapture capture;
    // A full load from the data folder prints nothing.
    sounds.loadSounds();
    EXPECT_EQ(capture.finish(), "");
    for (int slot = 0; slot < SoundSystem::SLOT_COUNT; ++slot)
        EXPECT_EQ(sounds.slots[slot].chunk != nullptr, slot < 20) << "slot " << slot;
}

TEST_F(SoundSystemTest, EachIdPlaysItsOwnSlotsAndIdsWithoutASoundPlayNothing)
{
    SoundSystem& sounds = SoundSystem::getInstance();
    sounds.loadSounds();
    struct Case
    {
        int id;
        int firstSlot;
        int slotCount; // 0: the id plays nothing
    };
    // Each case gives the slot range an id may draw from; for example, SOUND_STEP draws one of
    // slots 0 to 3, while ids with a count of 0, including -1, must start no slot.
    const Case cases[] = {{SOUND_STEP, 0, 4},  {1, 0, 0},           {2, 0, 0},          {3, 0, 0},
                          {SOUND_LAND, 4, 1},  {SOUND_ATTACK, 5, 4}, {6, 0, 0},          {SOUND_JUMP, 9, 4},
                          {12, 0, 0},          {SOUND_ITEM, 13, 1},  {SOUND_PAIN, 18, 1}, {SOUND_KILL, 19, 1},
                          {20, 0, 0},          {23, 0, 0},           {-1, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "id " << c.id);
        // Halting every channel first ensures that `isPlaying` sees only the play made by this
        // case.
        Mix_HaltChannel(-1);
        size_t before[SoundSystem::SLOT_COUNT];
        for (int s = 0; s < SoundSystem::SLOT_COUNT; ++s)
            before[s] = sounds.slots[s].instances.size();
        sounds.play(static_cast<SoundId>(c.id));
        int started = 0;
        for (int s = 0; s < SoundSystem::SLOT_COUNT; ++s)
        {
            // Finished plays are dropped at the next play of the same slot,
            // so a slot that started one holds exactly one live instance.
            if (sounds.slots[s].isPlaying(-1) || sounds.slots[s].instances.size() > before[s])
            {
                ++started;
                EXPECT_GE(s, c.firstSlot);
                EXPECT_LT(s, c.firstSlot + c.slotCount);
            }
        }
        // An id with sounds starts exactly one slot of its range, however many slots it has.
        EXPECT_EQ(started, c.slotCount == 0 ? 0 : 1);
    }
}

TEST_F(SoundSystemTest, VariantsAreDrawnAtRandomAndDoNotCutEachOtherOff)
{
    SoundSystem& sounds = SoundSystem::getInstance();
    sounds.loadSounds();
    // A fixed seed makes the draws repeatable, and 40 plays must reach each of the jump's slots 9
    // to 12.
    std::srand(3);
    std::set<int> slotsUsed;
    for (int i = 0; i < 40; ++i)
    {
        sounds.play(SOUND_JUMP);
        for (int s = 9; s <= 12; ++s)
            if (!sounds.slots[s].instances.empty())
                slotsUsed.insert(s);
        Mix_HaltChannel(-1);
    }
    EXPECT_EQ(slotsUsed, (std::set<int>{9, 10, 11, 12}));

    // A sound still playing sounds again over itself.
    sounds.play(SOUND_ITEM);
    // Two plays of the same slot while the first still sounds leave two instances on that slot.
    sounds.play(SOUND_ITEM);
    EXPECT_EQ(sounds.slots[SOUND_ITEM].instances.size(), 2u);
}

TEST_F(SoundSystemTest, AThunderClapIsNotStartedOverItselfButOverAnotherClap)
{
    SoundSystem& sounds = SoundSystem::getInstance();
    sounds.loadSounds();
    sounds.play(SOUND_THUNDER2);
    // A clap already playing is not started again, so the slot keeps one instance.
    sounds.play(SOUND_THUNDER2);
    EXPECT_EQ(sounds.slots[SOUND_THUNDER2].instances.size(), 1u);
    // A different clap starts even while another clap is playing.
    sounds.play(SOUND_THUNDER1);
    EXPECT_EQ(sounds.slots[SOUND_THUNDER1].instances.size(), 1u);
    EXPECT_TRUE(sounds.slots[SOUND_THUNDER1].isPlaying(-1));
    EXPECT_TRUE(sounds.slots[SOUND_THUNDER2].isPlaying(-1));
}

TEST_F(SoundSystemTest, AClapWhoseChannelWentToAnotherSoundCanSoundAgain)
{
    SoundSystem& sounds = SoundSystem::getInstance();
    sounds.loadSounds();
    sounds.play(SOUND_THUNDER3);
    ASSERT_EQ(sounds.slots[SOUND_THUNDER3].instances.size(), 1u);
    const int channel = sounds.slots[SOUND_THUNDER3].instances[0].channel;
    // The clap ends early and its channel, now free, takes the next sound.
    Mix_HaltChannel(channel);
    sounds.play(SOUND_LAND);
    ASSERT_EQ(sounds.slots[SOUND_LAND].instances.size(), 1u);
    ASSERT_EQ(sounds.slots[SOUND_LAND].instances[0].channel, channel);
    ASSERT_NE(Mix_Playing(channel), 0);

    // The clap's old instance records a channel that now plays another sound, so it does not count
    // as playing, and the new play gets a different channel.
    sounds.play(SOUND_THUNDER3);
    EXPECT_TRUE(sounds.slots[SOUND_THUNDER3].isPlaying(-1));
    EXPECT_NE(sounds.slots[SOUND_THUNDER3].instances.back().channel, channel);
}

TEST_F(SoundSystemTest, MissingSoundFilesAreReportedAndPlayNothing)
{
    TempDir empty;
    // An empty working directory makes every sound file missing.
    ASSERT_EQ(chdir(empty.path().c_str()), 0);
    SoundSystem& sounds = SoundSystem::getInstance();
    StdoutCapture capture;
    sounds.loadSounds();
    const std::string printed = capture.finish();
    // One line per sound, each naming its file.
    std::set<std::string> named;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
    {
        // Each line must start with this text, and the rest of the line is taken as the file name.
        const std::string start = "Vantor says: File not found. sounds/";
        EXPECT_EQ(line.compare(0, start.size(), start), 0) << line;
        named.insert(line.substr(start.size()));
    }
    // All 20 files are reported, each named once.
    EXPECT_EQ(named.size(), 20u) << printed;
    EXPECT_EQ(named.count("Step1.ogg"), 1u) << printed;
    EXPECT_EQ(named.count("Kill.ogg"), 1u) << printed;
    for (int id = 0; id < 20; ++id)
        sounds.play(static_cast<SoundId>(id));
    EXPECT_EQ(totalInstances(sounds), 0u);
}

TEST_F(SoundSystemTest, ACorruptSoundIsNotReportedAsMissing)
{
    // The data folder's sounds, one of them replaced by bytes that are no
    // sound at all.
    DataFolderCopy dir;
    // The replaced file contains bytes that cannot be decoded, so the load reports it as
    // unopenable and not as missing.
    dir.replace("sounds/Land.ogg", "OggS but not really a sound");
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    SoundSystem& sounds = SoundSystem::getInstance();
    StdoutCapture capture;
    sounds.loadSounds();
    const std::string printed = capture.finish();
    const std::string start = "Vantor says: Unable to open file.";
    EXPECT_EQ(printed.compare(0, start.size(), start), 0) << printed;
    const std::string end = " sounds/Land.ogg\n";
    ASSERT_GE(printed.size(), end.size());
    EXPECT_EQ(printed.substr(printed.size() - end.size()), end) << printed;
    // Only that file is reported, on a single line, and only its slot is left without a chunk.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_EQ(sounds.slots[SOUND_LAND].chunk, nullptr);
    EXPECT_NE(sounds.slots[SOUND_ITEM].chunk, nullptr);
}

TEST_F(SoundSystemTest, WithoutAnAudioDeviceOneLineSaysTheGamePlaysWithoutSound)
{
    // With the audio device closed, `loadSounds` prints one line, loads nothing, and every later
    // play starts nothing.
    closeAudio();
    SoundSystem& sounds = SoundSystem::getInstance();
    StdoutCapture capture;
    sounds.loadSounds();
    EXPECT_EQ(capture.finish(), "Vantor says: No audio device could be opened; the game plays without sound.\n");
    for (int id = 0; id < 20; ++id)
        sounds.play(static_cast<SoundId>(id));
    EXPECT_EQ(totalInstances(sounds), 0u);
}

} // namespace
