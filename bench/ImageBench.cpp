// Draws a keyed full-screen picture through Image and the same surface with
// a bare SDL blit, so the engine's overhead over SDL shows as a ratio.
#include "GFX.h"
#include "Image.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
// Opens the dummy 800 x 480 video mode once for every benchmark.
SDL_Surface* openScreen()
{
    static SDL_Surface* screen = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        GFX::setBPP(32);
        GFX::setResolution(800, 480);
        GFX::setVideoMode();
        return GFX::getVideoSurface();
    }();
    return screen;
}

// An 800 x 480 display-format picture: magenta (the key) with a grid of
// opaque blocks, keyed the way keyed images are.
SDL_Surface* keyedPicture(SDL_Surface* screen)
{
    SDL_Surface* picture = SDL_DisplayFormat(screen);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 255, 0, 255));
    for (Sint16 y = 0; y < 480; y += 40)
    {
        for (Sint16 x = 0; x < 800; x += 40)
        {
            SDL_Rect block = {x, y, 20, 20};
            SDL_FillRect(picture, &block, SDL_MapRGB(picture->format, 40, 160, 90));
        }
    }
    SDL_SetColorKey(picture, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(picture->format, 255, 0, 255));
    return picture;
}

void BM_KeyedImageThroughImage(benchmark::State& state)
{
    SDL_Surface* screen = openScreen();
    if (screen == nullptr)
    {
        state.SkipWithError("no video mode");
        return;
    }
    SDL_Surface* picture = keyedPicture(screen);
    Image image;
    // Shared: the benchmark frees the picture itself.
    image.frames.push_back(ImageFrame{picture, true});
    for (auto _ : state)
        image.renderImage(0, screen, 0, 0);
    image.clear();
    SDL_FreeSurface(picture);
}
BENCHMARK(BM_KeyedImageThroughImage);

void BM_KeyedImageRawBlit(benchmark::State& state)
{
    SDL_Surface* screen = openScreen();
    if (screen == nullptr)
    {
        state.SkipWithError("no video mode");
        return;
    }
    SDL_Surface* picture = keyedPicture(screen);
    for (auto _ : state)
    {
        SDL_Rect at = {0, 0, 0, 0};
        SDL_BlitSurface(picture, nullptr, screen, &at);
    }
    SDL_FreeSurface(picture);
}
BENCHMARK(BM_KeyedImageRawBlit);
} // namespace
