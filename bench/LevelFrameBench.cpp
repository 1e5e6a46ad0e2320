// One frame of the level screen (input, update and render, without the
// frame timer's sleep) against the same drawing done as plain SDL blits:
// every blit onto the screen in a level frame is recorded, and replaying
// that list is the baseline. The ratio of the two is what the game's logic
// and drawing code add to SDL's own work.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <unistd.h>

#include "BenchSupport.h"
#include "Effect.h"
#include "GFX.h"
#include "StateLevel.h"
#include "VirtualPad.h"

namespace
{
using BlitFunction = int (*)(SDL_Surface*, SDL_Rect*, SDL_Surface*, SDL_Rect*);

struct RecordedBlit
{
    SDL_Surface* source;
    bool whole;
    SDL_Rect area;
    SDL_Rect at;
};

std::vector<RecordedBlit>* recording = nullptr;
SDL_Surface* recordedScreen = nullptr;

BlitFunction sdlBlit()
{
    static const BlitFunction real = reinterpret_cast<BlitFunction>(dlsym(RTLD_NEXT, "SDL_UpperBlit"));
    return real;
}
}

// SDL_BlitSurface is SDL_UpperBlit; this program's own definition comes
// first, notes the blits onto the screen while recording, and passes every
// call on to SDL's.
extern "C" int SDL_UpperBlit(SDL_Surface* src, SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect)
{
    if (recording != nullptr && dst == recordedScreen)
        recording->push_back({src, srcrect == nullptr, srcrect ? *srcrect : SDL_Rect{0, 0, 0, 0},
                              dstrect ? *dstrect : SDL_Rect{0, 0, 0, 0}});
    return sdlBlit()(src, srcrect, dst, dstrect);
}

namespace
{
// The level screen on the generated level, past its fade-in.
struct LevelScene
{
    LevelScene()
    {
        if (chdir(VANTOR_BENCH_DATA_DIR) != 0)
            return;
        if (!BenchSupport::openScreen(800, 480) || sdlBlit() == nullptr)
            return;
        screen = GFX::getVideoSurface();
        input = std::make_unique<VirtualPad>();
        level = std::make_unique<StateLevel>();
        level->setInput(input.get());
        level->init();
        level->needsChange = false;
        for (int n = 0; n < 40; ++n)
            frame();
        ok = Effect::getInstance().alpha == 0;
        recordedScreen = screen;
        recording = &blits;
        frame();
        recording = nullptr;
    }

    void frame()
    {
        level->userInput();
        level->update();
        level->render();
    }

    void replay()
    {
        for (RecordedBlit& b : blits)
        {
            SDL_Rect at = b.at;
            SDL_Rect area = b.area;
            SDL_BlitSurface(b.source, b.whole ? nullptr : &area, screen, &at);
        }
    }

    bool ok = false;
    SDL_Surface* screen = nullptr;
    std::unique_ptr<VirtualPad> input;
    std::unique_ptr<StateLevel> level;
    std::vector<RecordedBlit> blits;
};

LevelScene& levelScene()
{
    static LevelScene s;
    return s;
}

void BM_LevelFrame(benchmark::State& state)
{
    LevelScene& s = levelScene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or level");
        return;
    }
    for (auto _ : state)
    {
        s.frame();
        benchmark::ClobberMemory();
    }
}

void BM_LevelFrame_SDL(benchmark::State& state)
{
    LevelScene& s = levelScene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or level");
        return;
    }
    for (auto _ : state)
    {
        s.replay();
        benchmark::ClobberMemory();
    }
    state.counters["blits"] = static_cast<double>(s.blits.size());
}

// Both in turn in every iteration; the counter is the ratio of their total
// times, which load on the machine affects alike.
void BM_LevelFrame_Ratio(benchmark::State& state)
{
    LevelScene& s = levelScene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or level");
        return;
    }
    BenchSupport::timeInTurns(state, "level/sdl", [&] { s.frame(); }, [&] { s.replay(); });
}
}

BENCHMARK(BM_LevelFrame);
BENCHMARK(BM_LevelFrame_SDL);
BENCHMARK(BM_LevelFrame_Ratio);
