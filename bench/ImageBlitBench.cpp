// Cost of drawing a keyed full-screen picture through Image compared with a
// plain SDL blit of the same picture as Image loaded it. Both run on the same
// screen, so the ratio of their times is the engine's overhead over SDL.
// Also the cost of point reads on a drawn keyed picture through a collision
// region, against reads straight from a plain copy's memory.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "BenchSupport.h"
#include "CollisionRegion.h"
#include "Colour.h"
#include "GFX.h"
#include "Image.h"

namespace
{
const int WIDTH = 800;
const int HEIGHT = 480;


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
    const std::string name = BenchSupport::saveTemporaryPicture(s);
    SDL_FreeSurface(s);
    return name;
}

// The screen and the keyed picture, set up once for all benchmarks.
struct Scene
{
    Scene()
    {
        ok = BenchSupport::openScreen(WIDTH, HEIGHT);
        if (!ok)
            return;
        screen = GFX::getVideoSurface();
        // Two loads of one file give two identical surfaces; the raw blit
        // uses its own so that whatever Image does to a surface when drawing
        // it cannot slow down (or speed up) the baseline.
        const std::string file = writeKeyedPicture();
        ok = drawn.loadImageKeyed(file) == 0 && raw.loadImageKeyed(file) == 0 && raw.size() == 1;
        // A collision region over the same keyed picture, drawn once so that
        // SDL has run-length encoded it, and a plain copy of the picture for
        // the raw reads.
        region.image = new Image();
        ok = ok && region.image->loadImageKeyed(file) == 0;
        std::remove(file.c_str());
        if (!ok)
            return;
        region.image->renderImage(0, screen, 0, 0);
        plain = SDL_ConvertSurface(raw.frames[0].surface, raw.frames[0].surface->format, SDL_SWSURFACE);
        ok = plain != nullptr && !SDL_MUSTLOCK(plain);
    }
    ~Scene()
    {
        if (plain != nullptr)
            SDL_FreeSurface(plain);
    }

    bool ok = false;
    SDL_Surface* screen = nullptr;
    Image drawn;
    Image raw;
    CollisionRegion region;
    SDL_Surface* plain = nullptr;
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
    SDL_Surface* picture = s.raw.frames[0].surface;
    BenchSupport::timeInTurns(
        state, "image/sdl", [&] { s.drawn.renderImage(0, s.screen, 0, 0); }, [&] { drawRaw(picture, s.screen); });
}

// The points of one batch of reads, spread over the picture.
const int READS = 1000;

int pointX(int i)
{
    return (i * 7919) % WIDTH;
}

int pointY(int i)
{
    return (i * 104729) % HEIGHT;
}

void readRegion(CollisionRegion& region)
{
    for (int i = 0; i < READS; ++i)
        benchmark::DoNotOptimize(
            region.getCollisionColour(static_cast<float>(pointX(i)), static_cast<float>(pointY(i)), false));
}

// The baseline: the same points read straight from the memory of a plain
// (not encoded) copy, split with SDL's own format call.
void readRaw(SDL_Surface* plain)
{
    for (int i = 0; i < READS; ++i)
    {
        const Uint8* row = static_cast<const Uint8*>(plain->pixels) + pointY(i) * plain->pitch;
        const Uint32 value = reinterpret_cast<const Uint32*>(row)[pointX(i)];
        Uint8 r, g, b, a;
        SDL_GetRGBA(value, plain->format, &r, &g, &b, &a);
        benchmark::DoNotOptimize(r + g + b + a);
    }
}

void BM_KeyedPixelRead_Region(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or picture");
        return;
    }
    for (auto _ : state)
        readRegion(s.region);
    state.SetItemsProcessed(state.iterations() * READS);
}

void BM_KeyedPixelRead_SDL(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or picture");
        return;
    }
    for (auto _ : state)
        readRaw(s.plain);
    state.SetItemsProcessed(state.iterations() * READS);
}

// Both batches in turn; the counter is the ratio of their times per point.
void BM_KeyedPixelRead_Ratio(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or picture");
        return;
    }
    BenchSupport::timeInTurns(state, "region/sdl", [&] { readRegion(s.region); }, [&] { readRaw(s.plain); });
}
}

BENCHMARK(BM_KeyedImage_Image);
BENCHMARK(BM_KeyedImage_SDL);
BENCHMARK(BM_KeyedImage_Ratio);
BENCHMARK(BM_KeyedPixelRead_Region);
BENCHMARK(BM_KeyedPixelRead_SDL);
BENCHMARK(BM_KeyedPixelRead_Ratio);
