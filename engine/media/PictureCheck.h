#ifndef PICTURECHECK_H
#define PICTURECHECK_H

#include <SDL.h>

#include <string>

// What the engine accepts as a picture. SDL_image believes the header of a
// file: a BMP cut inside its header decodes from whatever its failed reads
// left in memory, a header may claim far more pixels than its file holds
// (SDL_image allocates them all before it reads one), and some headers
// decode to surfaces that SDL cannot convert or draw. The loader asks both
// checks and refuses what either turns down; SDL's error text then says why,
// naming the file.
namespace PictureCheck
{
// The largest picture loaded: at most MAX_SIDE pixels on a side and at most
// MAX_PIXELS in all (128 MB at 32 bits per pixel); the game's largest layer
// is 4540 x 1172.
const long long MAX_SIDE = 16384;
const long long MAX_PIXELS = 32LL * 1024 * 1024;

// Whether a picture of this size is at least one pixel wide and high and
// within the bound.
bool fitsBound(long long width, long long height);

// The formats loaded, told by a file's first bytes as SDL_image tells them:
// "BM" a BMP, 0x89 "PNG" a PNG, "GIF87a" or "GIF89a" a GIF. SDL_image knows
// many more, but its readers of those crash or hang on a malformed file.
enum class Format
{
    NONE,
    BMP,
    PNG,
    GIF
};

// The format of the file from its current position on, or NONE for any
// other; seeks back to that position.
Format formatOf(SDL_RWops* file);

// Before decoding, from the file's structure: false for a format that is not
// loaded; when a BMP's header is cut short or its file cannot hold the
// pixels the header claims; when a PNG's chunks, from its header chunk to
// its closing one, do not lie whole in the file (SDL_image's reader would
// parse stale bytes for ever); when a GIF's blocks up to the end of its
// first picture are cut short (SDL_image would wait for their end for
// ever), its codes are not LZW data or end before that picture is complete
// (SDL_image fills the rest); or when a BMP, GIF or PNG claims a size
// outside the bound. Reads from the file's current position and seeks back
// to it.
bool fileCanHold(SDL_RWops* file, const std::string& name);

// After decoding: false for a surface that cannot be sound: no pixels, a
// size outside the bound, a bit depth SDL does not draw (or one its byte
// count does not match), a palette format without a palette, or rows
// shorter than its width.
bool isSound(const SDL_Surface* surface, const std::string& name);
}

#endif
