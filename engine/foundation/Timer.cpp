#include "Timer.h"

#include "FloatToInt.h"

Timer::Timer()
    : mode(MILLI_SECONDS), startTicks(0), pausedTicks(0), offset(0), paused(false), started(false),
      scaler(1.0f)
{
}

float Timer::calcScaler(const int& mode) const
{
    switch (mode)
    {
    case SECONDS: return 1000.0f;
    case MINUTES: return 60000.0f;
    case HOURS: return 3600000.0f;
    case CUSTOM: return 1000.0f;
    case DECI_SECONDS: return 100.0f;
    case FPS15: return 1000.0f / 15.0f;
    case FPS30: return 1000.0f / 30.0f;
    case FPS50: return 20.0f;
    case FPS60: return 1000.0f / 60.0f;
    case CENTI_SECONDS: return 10.0f;
    case MILLI_SECONDS: return 1.0f;
    default: return 1000.0f;
    }
}

void Timer::setMode(const int& newMode)
{
    mode = newMode;
    scaler = calcScaler(newMode);
}

void Timer::setScaler(float milliseconds)
{
    // A period of zero or less would divide by zero when the timer is read.
    if (milliseconds > 0.0f)
        scaler = milliseconds;
}

void Timer::start()
{
    started = true;
    paused = false;
    startTicks = SDL_GetTicks();
}

void Timer::stop()
{
    started = false;
    paused = false;
}

void Timer::pause()
{
    if (started && !paused)
    {
        paused = true;
        pausedTicks = SDL_GetTicks() - startTicks;
    }
}

void Timer::unpause()
{
    if (paused)
    {
        paused = false;
        startTicks = SDL_GetTicks() - pausedTicks;
        pausedTicks = 0;
    }
}

Uint32 Timer::getTicks() const
{
    if (!started)
        return 0;
    if (paused)
        return pausedTicks;
    // Unsigned arithmetic keeps the difference right across a counter wrap.
    return SDL_GetTicks() - startTicks + static_cast<Uint32>(offset);
}

int Timer::getScaledTicks() const
{
    const Sint32 ticks = static_cast<Sint32>(getTicks());
    // A tiny period (the field is open to its owner) gives more units than an
    // int holds: the count stops at the end of the range.
    return FloatToInt::clamped(static_cast<float>(ticks) / scaler);
}
