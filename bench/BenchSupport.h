#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

// What the benchmarks share: a headless 32-bit screen, pictures written to
// temporary files for the engine to load, and ratios of two timed runs.
namespace BenchSupport
{
// Starts SDL's video under the dummy drivers with a 32-bit mode of that size;
// false when no mode could be set.
bool openScreen(int width, int height);
// Saves the surface as a BMP file under /tmp and gives the file's name.
std::string saveTemporaryPicture(SDL_Surface* surface);

// Runs both in turn in every iteration and reports the ratio of their total
// times (first over second) as the counter: load on the machine affects
// both alike.
template <typename First, typename Second>
void timeInTurns(benchmark::State& state, const char* counter, First first, Second second)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration firstTime{};
    Clock::duration secondTime{};
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        first();
        benchmark::ClobberMemory();
        const Clock::time_point middle = Clock::now();
        second();
        benchmark::ClobberMemory();
        firstTime += middle - start;
        secondTime += Clock::now() - middle;
    }
    if (secondTime.count() > 0)
        state.counters[counter] = static_cast<double>(firstTime.count()) / static_cast<double>(secondTime.count());
}
}

#endif
