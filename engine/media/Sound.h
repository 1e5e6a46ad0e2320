#ifndef SOUND_H
#define SOUND_H

#include <SDL_mixer.h>

#include <functional>
#include <vector>

#include "ErrorCodes.h"
#include "Types.h"

// One play of a sample: the mixer channel it was started on and the loop
// count it was started with.
struct SoundInstance
{
    int channel;
    int loops;
};

// A short sample played on mixer channels. Overlapping plays are tracked as
// instances, addressed by their index in the list (oldest first); an index is
// only meaningful until the next play drops the finished ones.
//
// SDL_mixer hands a finished channel to the next sound of any kind, so an
// instance counts as live only while its channel is playing (or paused) and
// still holds this sample; nothing here touches the channel of an instance
// that is not live.
class Sound
{
public:
    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    ErrorCode load(CRstring file);
    void unload();

    // loops -2 means defaultLoops; a negative instance starts a new play,
    // otherwise that instance is resumed or restarted.
    void play(int loops, const int& instance);

    // -1 asks about instance 0.
    bool isPlaying(const int& instance) const;
    bool isPaused(const int& instance) const;

    // A negative instance acts on every instance.
    void stop(const int& instance);
    void pause(const int& instance);
    // A negative instance acts on instance 0.
    void togglePause(const int& instance);

    // A negative instance sets every instance.
    void setVolume(const int& volume, const int& instance);
    // An index outside the list reads instance 0; -1 without a live instance.
    int getVolume(const int& instance) const;

    Mix_Chunk* chunk;
    bool multiPlay;
    int defaultLoops;
    std::vector<SoundInstance> instances;

private:
    bool isLive(const SoundInstance& instance) const;
    bool isLivePaused(const SoundInstance& instance) const;
    void halt(const SoundInstance& instance) const;
    // Runs the action on every instance for a negative index, else on that
    // instance when it exists.
    void forAddressed(const int& instance, const std::function<void(const SoundInstance&)>& action) const;
    // Plays the sample again from its start on the instance's channel, or on a
    // free one when another sample has taken that channel meanwhile.
    void restart(SoundInstance& instance);
    // The instance that the queries address, or null.
    const SoundInstance* queried(const int& instance) const;
};

#endif
