#include "SoundSystem.h"

#include "Audio.h"
#include "LoadReport.h"

#include <cstdlib>

namespace {

// The file of each loaded slot, in slot order.
const char* const soundFiles[] = {
    "sounds/Step1.ogg",    "sounds/Step2.ogg",    "sounds/Step3.ogg",    "sounds/Step4.ogg",
    "sounds/Land.ogg",     "sounds/Attack1.ogg",  "sounds/Attack2.ogg",  "sounds/Attack3.ogg",
    "sounds/Attack4.ogg",  "sounds/Jump1.ogg",    "sounds/Jump2.ogg",    "sounds/Jump3.ogg",
    "sounds/Jump4.ogg",    "sounds/Item.ogg",     "sounds/Thunder1.ogg", "sounds/Thunder2.ogg",
    "sounds/Thunder3.ogg", "sounds/Thunder4.ogg", "sounds/Pain.ogg",     "sounds/Kill.ogg"};

const int LOADED_SLOTS = sizeof(soundFiles) / sizeof(soundFiles[0]);

} // namespace

SoundSystem& SoundSystem::getInstance()
{
    // Never deleted: its samples would otherwise be freed after the audio
    // device and SDL have shut down.
    static SoundSystem* instance = new SoundSystem();
    return *instance;
}

SoundSystem::SoundSystem()
{
}

SoundSystem::~SoundSystem()
{
}

void SoundSystem::loadSounds()
{
    // Without an audio device no sample can load: one line says so, rather
    // than one per sound, and the slots stay empty.
    if (!isAudioOpen())
    {
        LoadReport::print("Vantor says: No audio device could be opened; the game plays without sound.");
        return;
    }
    // A file that fails to load is reported and leaves its slot empty; an
    // empty slot plays nothing.
    for (int slot = 0; slot < LOADED_SLOTS; ++slot)
        LoadReport::checkFile(slots[slot].load(soundFiles[slot]), soundFiles[slot]);
}

void SoundSystem::play(SoundId id)
{
    int slot = -1;
    switch (id)
    {
    case SOUND_STEP:
    case SOUND_ATTACK:
    case SOUND_JUMP:
        slot = id + std::rand() % 4;
        break;
    case SOUND_LAND:
    case SOUND_ITEM:
    case SOUND_PAIN:
    case SOUND_KILL:
        slot = id;
        break;
    case SOUND_THUNDER1:
    case SOUND_THUNDER2:
    case SOUND_THUNDER3:
    case SOUND_THUNDER4:
        // A clap is never started over itself: screens ask for it every
        // frame for as long as they want it heard.
        if (slots[id].isPlaying(-1))
            return;
        slot = id;
        break;
    default:
        return;
    }
    // A new instance on a free channel, so an earlier play is not cut off.
    slots[slot].play(-2, -1);
}
