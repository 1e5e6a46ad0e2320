#include "Music.h"

namespace {

// The piece that was last started. SDL_mixer has no query for it and plays
// only one piece at a time, so this mirrors that single process-wide slot.
Mix_Music* startedPiece = nullptr;

}

Music::Music() : music(nullptr), loops(-1)
{
}

Music::~Music()
{
    freeMusic();
}

ErrorCode Music::loadMusic(CRstring file)
{
    freeMusic();
    music = Mix_LoadMUS(file.c_str());
    return music == nullptr ? FILE_NOT_FOUND : NO_ERRORS;
}

void Music::freeMusic()
{
    if (music == nullptr)
        return;
    if (isCurrent())
    {
        halt();
        startedPiece = nullptr;
    }
    Mix_FreeMusic(music);
    music = nullptr;
}

bool Music::isCurrent() const
{
    return music != nullptr && music == startedPiece;
}

void Music::start(const int& fadeMs)
{
    if (music == nullptr)
        return;
    if (isCurrent() && isPaused())
    {
        Mix_ResumeMusic();
        return;
    }
    const int result = fadeMs < 0 ? Mix_PlayMusic(music, loops) : Mix_FadeInMusic(music, loops, fadeMs);
    if (result == 0)
        startedPiece = music;
}

void Music::play()
{
    start(-1);
}

void Music::fadeIn(const int& ms)
{
    start(ms < 0 ? 0 : ms);
}

void Music::pause()
{
    if (isPlaying())
        Mix_PauseMusic();
}

void Music::stop()
{
    if (isCurrent() && isPlaying())
        halt();
}

void Music::halt()
{
    // Halting paused music leaves SDL_mixer's paused flag set: the next play
    // would only "resume" the halted piece and every later piece would count
    // as paused.
    if (isPaused())
        Mix_ResumeMusic();
    Mix_HaltMusic();
}

void Music::playPause()
{
    if (isPaused())
        play();
    else if (isPlaying())
        pause();
}

void Music::fadeOut(const int& ms)
{
    // A fade-out ends in a halt, so it too is kept to this object's piece.
    if (isCurrent())
        Mix_FadeOutMusic(ms);
}

void Music::setLooping(const bool& on)
{
    loops = on ? -1 : 1;
}

void Music::setLoops(const int& n)
{
    loops = n;
}

void Music::setVolume(const int& volume)
{
    Mix_VolumeMusic(volume);
}

void Music::setPosition(const int& ms)
{
    Mix_RewindMusic();
    Mix_SetMusicPosition(ms * 0.001);
}

bool Music::isPlaying() const
{
    return Mix_PlayingMusic() == 1;
}

bool Music::isPaused() const
{
    return Mix_PausedMusic() != 0;
}
