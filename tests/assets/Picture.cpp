/*
 * Loads an image with SDL_image and copies it into a row-major vector of 0xRRGGBB values. A failed
 * load or conversion leaves the vector empty. A blit into a 32-bit RGB surface converts the
 * format, and each row is then read through its pitch.
 */
#include "Picture.h"

#include <SDL.h>
#include <SDL_image.h>

Picture::Picture(const std::string& file)
{
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw)
        return;
    // Read before the alpha and key settings are cleared below, so both flags describe the surface
    // as loaded.
    alphaChannel = raw->format->Amask != 0;
    colourKey = (raw->flags & SDL_SRCCOLORKEY) != 0;
    SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, raw->w, raw->h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    if (rgb)
    {
        // Copy the colours as stored, without blending or keying.
        SDL_SetAlpha(raw, 0, 255);
        SDL_SetColorKey(raw, 0, 0);
        SDL_BlitSurface(raw, nullptr, rgb, nullptr);
        w = rgb->w;
        h = rgb->h;
        pixels.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
        {
            // The row starts at y times pitch, not y times w times 4, because rows may be padded.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch);
            for (int x = 0; x < w; ++x)
                pixels[static_cast<size_t>(y) * w + x] = row[x] & 0xFFFFFF;
        }
        SDL_FreeSurface(rgb);
    }
    SDL_FreeSurface(raw);
}
