#ifndef LAYERTILES_H
#define LAYERTILES_H

#include <SDL.h>

#include <memory>
#include <vector>

class Image;

// A wide keyed picture cut into tiles, for drawing only. SDL draws a keyed
// surface from its run-length form, and a clipped draw walks that form from
// the first row and across whole rows to reach the part it shows: for a
// layer several screens wide and tall, the parts off the screen cost more
// than the part on it, and the walk misses the cache on every run. Tiles
// keyed alike give the same pixels while a draw touches only the tiles in
// view.
//
// The tiles are a copy of the picture as it was when they were made: a
// picture whose pixels change afterwards must make them again.
class LayerTiles
{
public:
    static constexpr int TILE_SIZE = 256;

    // Cuts the image's only frame. Leaves no tiles (and returns false) for
    // an image the tiles could not draw alike: sheets, several frames,
    // frames with an alpha channel or a palette, frames without a colour
    // key, or a surface that cannot be read.
    bool build(const Image& image);
    void clear();

    // True when the image would draw exactly as its tiles: the surface they
    // were cut from with the same key, drawn opaque, neither zoomed nor
    // rotated.
    bool drawsAlike(const Image& image) const;

    // Draws the tiles with the picture's top left corner at (x, y).
    void render(SDL_Surface* dst, int x, int y) const;

    int count() const { return static_cast<int>(tiles.size()); }

private:
    struct FreeSurface
    {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct Tile
    {
        std::unique_ptr<SDL_Surface, FreeSurface> surface;
        int x;
        int y;
    };

    std::vector<Tile> tiles;
    const SDL_Surface* source = nullptr;
    Uint32 key = 0;
};

#endif
