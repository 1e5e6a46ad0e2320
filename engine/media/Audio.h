#ifndef AUDIO_H
#define AUDIO_H

// The audio device. SDL_mixer mixes in an audio thread of its own; every
// call below comes from the frame loop's thread only.

// Opens the device at 22050 Hz, 16-bit little-endian stereo with 512-sample
// chunks; returns SDL_mixer's result (0 or -1).
int openAudio();
void closeAudio();

// The volume of every mixer channel (0 to 128).
void setMasterVolume(const int& volume);
int getMasterVolume();

void stopAllSounds();

// Whether the device is open. SDL_mixer keeps its channel count after the
// device closes while the channel table is gone, so any channel call made
// then would read freed memory; Sound and Music ask this first.
bool isAudioOpen();

#endif
