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

// Before decoding, from the headers alone: false when a BMP's header is cut
// short or its file cannot hold the pixels the header claims, when a GIF's
// blocks up to its first picture are cut short (SDL_image would wait for
// their end for ever), or when a BMP, GIF or PNG claims a size outside the
// bound. Formats are told by their content, as SDL_image tells them. Reads
// from the file's current position and seeks back to it.
bool fileCanHold(SDL_RWops* file, const std::string& name);

// After decoding: false for a surface that cannot be sound: no pixels, a
// size outside the bound, a bit depth SDL does not draw (or one its byte
// count does not match), a palette format without a palette, or rows
// shorter than its width.
bool isSound(const SDL_Surface* surface, const std::string& name);
}

#endif
