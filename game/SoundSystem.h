#ifndef SOUNDSYSTEM_H
#define SOUNDSYSTEM_H

#include "Sound.h"

// A sound effect of the game, named by the slot of its first file. Steps,
// attacks and jumps have four recorded variants in the slots that follow.
// The underlying type is fixed so that any int is a valid value; ids that
// name no sound play nothing.
enum SoundId : int
{
    SOUND_STEP = 0,
    SOUND_LAND = 4,
    SOUND_ATTACK = 5,
    SOUND_JUMP = 9,
    SOUND_ITEM = 13,
    SOUND_THUNDER1 = 14,
    SOUND_THUNDER2 = 15,
    SOUND_THUNDER3 = 16,
    SOUND_THUNDER4 = 17,
    SOUND_PAIN = 18,
    SOUND_KILL = 19
};

// Every sound effect of the game, played by id. There is one for the whole
// program, made on first use and never deleted: its samples must outlive
// every state that plays them, and it must not free them after the audio
// device has closed at shutdown.
class SoundSystem
{
public:
    static const int SLOT_COUNT = 24;

    static SoundSystem& getInstance();

    SoundSystem();
    virtual ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Loads slots 0 to 19 from "sounds/"; a file that fails to load leaves
    // its slot empty, and without an audio device every slot stays empty.
    void loadSounds();
    // Plays the sound of the id over whatever is playing; a thunder clap
    // that is still sounding is not started again.
    void play(SoundId id);

    // Slots 0 to 19 hold the files, 20 to 23 stay empty.
    Sound slots[SLOT_COUNT];
};

#endif
