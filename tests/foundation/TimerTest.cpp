#include "Timer.h"

#include <SDL.h>
#include <climits>
#include <gtest/gtest.h>

namespace {

// Starts a timer as if it had been started the given milliseconds ago.
Timer startedAgo(Uint32 ms, int mode)
{
    Timer t;
    t.setMode(mode);
    t.start();
    t.startTicks -= ms;
    return t;
}

// Runs an action on the timer and reads it at once. The reading cannot exceed
// base plus the ticks that passed around both, however slow the machine is.
template <typename Action>
void expectReadingRightAfter(Timer& t, Action action, Uint32 base)
{
    const Uint32 before = SDL_GetTicks();
    action(t);
    const Uint32 reading = t.getTicks();
    const Uint32 window = SDL_GetTicks() - before;
    EXPECT_GE(reading, base);
    EXPECT_LE(reading, base + window);
}

TEST(Timer, NewTimerCountsMillisecondsAndReadsZero)
{
    Timer t;
    EXPECT_EQ(t.mode, MILLI_SECONDS);
    EXPECT_FLOAT_EQ(t.scaler, 1.0f);
    EXPECT_FALSE(t.started);
    EXPECT_FALSE(t.paused);
    EXPECT_EQ(t.getTicks(), 0u);
    EXPECT_EQ(t.getScaledTicks(), 0);
}

TEST(Timer, ScalerTable)
{
    Timer t;
    struct Case { int mode; float scaler; };
    const Case cases[] = {
        {SECONDS, 1000.0f}, {MINUTES, 60000.0f}, {HOURS, 3600000.0f}, {CUSTOM, 1000.0f},
        {DECI_SECONDS, 100.0f}, {FPS15, 66.666664f}, {FPS30, 33.333332f}, {FPS50, 20.0f},
        {FPS60, 16.666666f}, {CENTI_SECONDS, 10.0f}, {MILLI_SECONDS, 1.0f}, {7, 1000.0f}, {0, 1000.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.calcScaler(c.mode), c.scaler) << c.mode;
}

TEST(Timer, WholeUnitsOnly)
{
    EXPECT_EQ(startedAgo(33, FPS60).getScaledTicks(), 1);
    EXPECT_EQ(startedAgo(34, FPS60).getScaledTicks(), 2);
    EXPECT_EQ(startedAgo(200, FPS15).getScaledTicks(), 3);
    EXPECT_EQ(startedAgo(1999, SECONDS).getScaledTicks(), 1);
}

TEST(Timer, CustomScalerAndInvalidScalers)
{
    Timer t = startedAgo(120, CUSTOM);
    EXPECT_EQ(t.getScaledTicks(), 0); // CUSTOM without a period counts seconds
    t.setScaler(50.0f);
    EXPECT_EQ(t.mode, CUSTOM);
    EXPECT_EQ(t.getScaledTicks(), 2);
    t.setScaler(0.0f);
    t.setScaler(-3.0f);
    EXPECT_FLOAT_EQ(t.scaler, 50.0f);
}

TEST(Timer, PauseFreezesAndUnpauseSkipsThePausedTime)
{
    Timer t = startedAgo(500, MILLI_SECONDS);
    t.pause();
    const Uint32 frozen = t.getTicks();
    EXPECT_GE(frozen, 500u);
    SDL_Delay(20);
    EXPECT_EQ(t.getTicks(), frozen);
    expectReadingRightAfter(t, [](Timer& timer) { timer.unpause(); }, frozen);
    EXPECT_EQ(t.pausedTicks, 0u);
}

TEST(Timer, PauseAndUnpauseOutOfTurnChangeNothing)
{
    Timer stopped;
    stopped.pause();
    EXPECT_FALSE(stopped.paused);
    Timer running = startedAgo(100, MILLI_SECONDS);
    const Uint32 start = running.startTicks;
    running.unpause();
    EXPECT_EQ(running.startTicks, start);
    EXPECT_FALSE(running.paused);
}

TEST(Timer, StopReadsZeroAndStartCountsAgain)
{
    Timer t = startedAgo(300, MILLI_SECONDS);
    t.stop();
    EXPECT_EQ(t.getTicks(), 0u);
    expectReadingRightAfter(t, [](Timer& timer) { timer.start(); }, 0);
}

TEST(Timer, TinyPeriodsCountUpToTheEndOfTheIntRange)
{
    // More units than an int holds stop at the end of the range.
    Timer t = startedAgo(5000, MILLI_SECONDS);
    t.setScaler(1e-30f);
    EXPECT_EQ(t.getScaledTicks(), INT_MAX);
    t.setScaler(0.5f);
    EXPECT_GE(t.getScaledTicks(), 10000);
    // A negative reading (the offset is open to its owner) stops at the
    // other end.
    t.setScaler(1e-30f);
    t.offset = -10000;
    EXPECT_EQ(t.getScaledTicks(), INT_MIN);
}

TEST(Timer, StartOnAPausedTimerRunsFromZero)
{
    Timer t = startedAgo(300, MILLI_SECONDS);
    t.pause();
    expectReadingRightAfter(t, [](Timer& timer) { timer.start(); }, 0);
    EXPECT_FALSE(t.paused);
    EXPECT_TRUE(t.started);
}

} // namespace
