/*
 * Wraps SDL_mixer's device and channel calls. Each channel call does nothing, or returns 0, while
 * the device is closed.
 */
#include "Audio.h"

#include <SDL_mixer.h>

int openAudio()
{
    return Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512);
}

void closeAudio()
{
    Mix_CloseAudio();
}

void setMasterVolume(const int& volume)
{
    if (isAudioOpen())
        Mix_Volume(-1, volume);
}

int getMasterVolume()
{
    if (!isAudioOpen())
        return 0;
    return Mix_Volume(-1, -1);
}

void stopAllSounds()
{
    if (isAudioOpen())
        Mix_HaltChannel(-1);
}

bool isAudioOpen()
{
    // Mix_QuerySpec returns 0 while no device is open.
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}
