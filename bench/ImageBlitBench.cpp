// Cost of drawing a keyed full-screen picture through Image compared with a
// plain SDL blit of the same picture as Image loaded it. Both run on the same
// screen, so the ratio of their times is the engine's overhead over SDL.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "Colour.h"
#include "GFX.h"
#include "Image.h"

namespace
{
const int WIDTH = 800;
const int HEIGHT = 480;

// SDL must be headless before it starts; this runs before the benchmark
// main.
struct Headless
{
    Headless()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
} headless;

// Writes a picture with transparent magenta stripes and blocks, so the keyed
// blit has real runs of skipped and drawn pixels, as a game layer has.
std::string writeKeyedPicture()
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, WIDTH, HEIGHT, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
    for (int y = 0; y < HEIGHT; y += 16)
        for (int x = (y / 16 % 2) * 24; x < WIDTH; x += 48)
        {
            SDL_Rect block = {static_cast<Sint16>(x), static_cast<Sint16>(y), 24, 12};
            SDL_FillRect(s, &block, SDL_MapRGB(s->format, static_cast<Uint8>(x), static_cast<Uint8>(y), 90));
        }
    char name[] = "/tmp/vantor-bench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0)
        close(fd);
    SDL_SaveBMP(s, name);
    SDL_FreeSurface(s);
    return name;
}

// The screen and the keyed picture, set up once for all benchmarks.
struct Scene
{
    Scene()
    {
        SDL_Init(SDL_INIT_VIDEO);
        GFX::setResolution(WIDTH, HEIGHT);
        GFX::setBPP(32);
        ok = GFX::setVideoMode() == 0;
        if (!ok)
            return;
        screen = GFX::getVideoSurface();
        // Two loads of one file give two identical surfaces; the raw blit
        // uses its own so that whatever Image does to a surface when drawing
        // it cannot slow down (or speed up) the baseline.
        const std::string file = writeKeyedPicture();
        ok = drawn.loadImageKeyed(file) == 0 && raw.loadImageKeyed(file) == 0 && raw.size() == 1;
        std::remove(file.c_str());
    }

    bool ok = false;
    SDL_Surface* screen = nullptr;
    Image drawn;
    Image raw;
};

Scene& scene()
{
    static Scene s;
    return s;
}

// Pixels per second, and whether SDL drew the surface run-length encoded
// (a keyed blit without the encoding is many times slower).
void report(benchmark::State& state, SDL_Surface* picture)
{
    state.SetItemsProcessed(state.iterations() * WIDTH * HEIGHT);
    state.SetLabel(picture->flags & SDL_RLEACCEL ? "RLE" : "not RLE");
}

void drawRaw(SDL_Surface* picture, SDL_Surface* screen)
{
    SDL_Rect at = {0, 0, 0, 0};
    SDL_BlitSurface(picture, nullptr, screen, &at);
}

void BM_KeyedImage_Image(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or picture");
        return;
    }
    for (auto _ : state)
    {
        s.drawn.renderImage(0, s.screen, 0, 0);
        benchmark::ClobberMemory();
    }
    report(state, s.drawn.frames[0].surface);
}

void BM_KeyedImage_SDL(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or picture");
        return;
    }
    SDL_Surface* picture = s.raw.frames[0].surface;
    for (auto _ : state)
    {
        drawRaw(picture, s.screen);
        benchmark::ClobberMemory();
    }
    report(state, picture);
}

// Both draws in turn in every iteration; the counter is the ratio of their
// total times (1.0 means no overhead), which load on the machine affects
// alike.
void BM_KeyedImage_Ratio(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or picture");
        return;
    }
    using Clock = std::chrono::steady_clock;
    SDL_Surface* picture = s.raw.frames[0].surface;
    Clock::duration viaImage{};
    Clock::duration viaSdl{};
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        s.drawn.renderImage(0, s.screen, 0, 0);
        benchmark::ClobberMemory();
        const Clock::time_point middle = Clock::now();
        drawRaw(picture, s.screen);
        benchmark::ClobberMemory();
        viaImage += middle - start;
        viaSdl += Clock::now() - middle;
    }
    if (viaSdl.count() > 0)
        state.counters["image/sdl"] = static_cast<double>(viaImage.count()) / static_cast<double>(viaSdl.count());
}
}

BENCHMARK(BM_KeyedImage_Image);
BENCHMARK(BM_KeyedImage_SDL);
BENCHMARK(BM_KeyedImage_Ratio);
