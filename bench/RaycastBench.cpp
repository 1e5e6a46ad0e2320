// Cost of drawing one raycast frame's colour buffer in runs of one colour
// (one SDL_gfx call per run) compared with writing every buffer entry
// straight into the screen's memory, the cheapest a plain SDL program could
// do. The walls are plain, as a distant textured wall mostly is, so the
// columns fall into few runs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "BenchSupport.h"
#include "Colour.h"
#include "GFX.h"
#include "Raycast.h"

namespace
{
const int WIDTH = 800;
const int HEIGHT = 480;


// A plain 64 x 64 wall texture in a temporary file.
std::string writeTexture(Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 64, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    const std::string name = BenchSupport::saveTemporaryPicture(s);
    SDL_FreeSurface(s);
    return name;
}

// The screen and a demo whose buffer holds the frame seen from the start.
struct Scene
{
    Scene()
    {
        ok = BenchSupport::openScreen(WIDTH, HEIGHT);
        if (!ok)
            return;
        screen = GFX::getVideoSurface();
        ray.reset(new Raycast());
        ray->init(0, 0, WIDTH, HEIGHT);
        const std::string outer = writeTexture(150, 60, 50);
        const std::string inner = writeTexture(60, 120, 60);
        ok = ray->loadImage(outer) == 0 && ray->loadImage(inner) == 0;
        std::remove(outer.c_str());
        std::remove(inner.c_str());
        // Standing back from the inner walls so that they fill the view.
        ray->eyeX = 14.0f;
        ray->eyeY = 12.0f;
        ray->render(screen);
    }

    bool ok = false;
    SDL_Surface* screen = nullptr;
    std::unique_ptr<Raycast> ray;
};

Scene& scene()
{
    static Scene s;
    return s;
}

// Every drawn entry written as a pixel into the locked screen.
void drawRaw(const Raycast& ray, SDL_Surface* screen)
{
    SDL_LockSurface(screen);
    Uint8* pixels = static_cast<Uint8*>(screen->pixels);
    for (std::size_t i = 0; i < ray.columns.size(); ++i)
        for (std::size_t j = 0; j < ray.columns[i].size(); ++j)
        {
            const Colour& c = ray.columns[i][j];
            if (c.a == 0)
                continue;
            Uint32* p = reinterpret_cast<Uint32*>(pixels + (ray.viewY + j) * screen->pitch) + ray.viewX + i;
            *p = SDL_MapRGB(screen->format, c.r, c.g, c.b);
        }
    SDL_UnlockSurface(screen);
}

// Both draws in turn in every iteration; the counter is the ratio of their
// total times (below 1.0 means the runs beat pixel-by-pixel writing).
void BM_RaycastBuffer_Ratio(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or textures");
        return;
    }
    BenchSupport::timeInTurns(state, "runs/pixels", [&] { s.ray->drawBuffer(s.screen); },
                              [&] { drawRaw(*s.ray, s.screen); });
}

// A whole frame: backdrop, rays, buffer and number.
void BM_RaycastFrame(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.ok)
    {
        state.SkipWithError("no video mode or textures");
        return;
    }
    for (auto _ : state)
    {
        s.ray->render(s.screen);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
}

BENCHMARK(BM_RaycastBuffer_Ratio);
BENCHMARK(BM_RaycastFrame);
