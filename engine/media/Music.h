#ifndef MUSIC_H
#define MUSIC_H

#include <SDL_mixer.h>

#include "ErrorCodes.h"
#include "Types.h"

// One streamed piece of music. SDL_mixer plays a single piece at a time, so
// the queries and pause act on whatever music is playing; halting and
// resuming act only while the piece playing is this object's own, so that a
// piece being freed cannot stop another object's music.
class Music
{
public:
    Music();
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    ErrorCode loadMusic(CRstring file);
    void freeMusic();

    void play();
    void pause();
    void stop();
    void playPause();
    void fadeIn(const int& ms);
    void fadeOut(const int& ms);

    // Endless when on, else a single play.
    void setLooping(const bool& on);
    void setLoops(const int& n);
    // SDL_mixer's range 0..128.
    void setVolume(const int& volume);
    void setPosition(const int& ms);

    bool isPlaying() const;
    bool isPaused() const;

    Mix_Music* music;
    // SDL_mixer's play count: -1 endless, 1 (or 0) once, n > 1 that many times.
    int loops;

private:
    // Whether the piece SDL_mixer was last told to play is this one.
    bool isCurrent() const;
    void start(const int& fadeMs);
    void halt();
};

#endif
