#ifndef TIMER_H
#define TIMER_H

#include <SDL.h>

// Units a Timer can count in; the value is also the number of units per
// second where that makes sense.
enum TimerMode
{
    SECONDS = 1,
    MINUTES = 2,
    HOURS = 3,
    CUSTOM = 4,
    DECI_SECONDS = 10,
    FPS15 = 15,
    FPS30 = 30,
    FPS50 = 50,
    FPS60 = 60,
    CENTI_SECONDS = 100,
    MILLI_SECONDS = 1000
};

// A stopwatch over SDL's millisecond tick counter. It is only ever read:
// there are no callbacks.
class Timer
{
public:
    Timer();

    float calcScaler(const int& mode) const;
    void setMode(const int& mode);
    // Sets the milliseconds per unit directly (used with CUSTOM).
    void setScaler(float milliseconds);

    void start();
    void stop();
    void pause();
    void unpause();

    // Elapsed milliseconds.
    Uint32 getTicks() const;
    // Whole units of the current mode elapsed since the start.
    int getScaledTicks() const;

    int mode;
    Uint32 startTicks;
    Uint32 pausedTicks;
    Sint32 offset;
    bool paused;
    bool started;
    float scaler;
};

#endif
