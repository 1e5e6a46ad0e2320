/*
 * Cuts one colour-keyed picture into 256-pixel tiles, each a separate keyed surface, and draws
 * only the tiles that cross the destination's clip rectangle. build records the source surface and
 * its key, which drawsAlike later compares so a caller can tell whether the tiles still stand for
 * an image; clear drops both along with the tiles.
 */
#include "LayerTiles.h"

#include "Image.h"

#include <algorithm>
#include <cstring>

bool LayerTiles::build(const Image& image)
{
    // Clearing first means every false return leaves no tiles.
    clear();
    if (image.sheetMode || image.frames.size() != 1)
        return false;
    SDL_Surface* picture = image.frames[0].surface;
    if (picture == nullptr || (picture->flags & SDL_SRCCOLORKEY) == 0)
        return false;
    const SDL_PixelFormat* format = picture->format;
    if (format->BytesPerPixel < 2 || format->Amask != 0 || format->palette != nullptr)
        return false;

    // Locking decodes a surface SDL already keeps in run-length form.
    if (SDL_LockSurface(picture) != 0)
        return false;
    const int bytes = format->BytesPerPixel;
    bool made = true;
    for (int y = 0; y < picture->h && made; y += TILE_SIZE)
        for (int x = 0; x < picture->w && made; x += TILE_SIZE)
        {
            // Edge tiles are cut short: a 600-pixel-wide picture gives columns at 0, 256 and 512,
            // the last one 88 pixels wide.
            const int w = std::min(TILE_SIZE, picture->w - x);
            const int h = std::min(TILE_SIZE, picture->h - y);
            // Same depth and colour masks and no alpha, so the pixel bytes copy across unchanged.
            SDL_Surface* tile = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, format->BitsPerPixel, format->Rmask,
                                                     format->Gmask, format->Bmask, 0);
            if (tile == nullptr)
            {
                made = false;
                break;
            }
            // Stored before it is filled, so a later failure frees it through clear.
            tiles.push_back(Tile{std::unique_ptr<SDL_Surface, FreeSurface>(tile), x, y});
            const Uint8* from = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * bytes;
            Uint8* to = static_cast<Uint8*>(tile->pixels);
            // Copied row by row, because the tile's pitch and the picture's differ.
            for (int row = 0; row < h; ++row)
                std::memcpy(to + row * tile->pitch, from + row * picture->pitch, static_cast<size_t>(w * bytes));
            made = SDL_SetColorKey(tile, SDL_SRCCOLORKEY | SDL_RLEACCEL, format->colorkey) == 0;
        }
    // Unlocked on both paths before anything returns.
    SDL_UnlockSurface(picture);
    if (!made)
    {
        clear();
        return false;
    }
    source = picture;
    key = format->colorkey;
    return true;
}

void LayerTiles::clear()
{
    tiles.clear();
    source = nullptr;
    key = 0;
}

bool LayerTiles::drawsAlike(const Image& image) const
{
    if (tiles.empty() || image.sheetMode || image.frames.size() != 1 || image.frames[0].surface != source)
        return false;
    if (image.alpha != SDL_ALPHA_OPAQUE || image.angle != 0.0f || image.scale.x != 1.0f || image.scale.y != 1.0f)
        return false;
    return (source->flags & SDL_SRCCOLORKEY) != 0 && source->format->colorkey == key;
}

void LayerTiles::render(SDL_Surface* dst, int x, int y) const
{
    if (dst == nullptr)
        return;
    const SDL_Rect& clip = dst->clip_rect;
    for (const Tile& tile : tiles)
    {
        // SDL's rectangles hold 16-bit positions: a tile beyond them is far
        // off the screen anyway.
        const long left = static_cast<long>(x) + tile.x;
        const long top = static_cast<long>(y) + tile.y;
        // Computed in long so a far-off layer position cannot overflow int before the tile is
        // skipped; for example x = -1000 and tile.x = 768 give left = -232, and a 256-wide tile
        // there still crosses a clip rectangle that starts at 0.
        if (left >= clip.x + clip.w || top >= clip.y + clip.h || left + tile.surface->w <= clip.x ||
            top + tile.surface->h <= clip.y)
            continue;
        SDL_Rect at = {static_cast<Sint16>(left), static_cast<Sint16>(top), 0, 0};
        SDL_BlitSurface(tile.surface.get(), nullptr, dst, &at);
    }
}
