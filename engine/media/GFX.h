#ifndef GFX_H
#define GFX_H

#include "Colour.h"
#include "ErrorCodes.h"

#include <SDL.h>

// One pixel waiting to be blended onto the screen by the next flip.
struct QueuedPixel
{
    Sint32 x;
    Sint32 y;
    Sint32 r;
    Sint32 g;
    Sint32 b;
    Sint32 a;
};

// The video layer: one process-wide video state (requested resolution, depth
// and full-screen flag, the cached screen surface, the clear colour and the
// queue of alpha pixels) and the functions over it. Everything that is given
// a null surface, or needs the screen before a mode exists, does nothing.
namespace GFX
{
// Without arguments the next mode takes the desktop's size.
void setResolution();
void setResolution(unsigned int width, unsigned int height);
void setBPP(int bits);
void setFullscreen(const bool& on);
void showCursor(const bool& on);

// Opens the mode: 15 without video information, 16 when SDL refuses it.
// Depths other than 8, 16 and 32 are replaced by the display's own.
ErrorCode setVideoMode();

// The current display surface, null while no mode is open.
SDL_Surface* getVideoSurface();
int getXResolution();
int getYResolution();

Colour getClearColour();
void setClearColour(const Colour& c);

// Lock and unlock only surfaces that must be locked.
void lockSurface(SDL_Surface* s);
void lockSurface();
void unlockSurface(SDL_Surface* s);
void unlockSurface();
// Makes a surface's pixels readable and writable in place for good: a run-
// length encoded surface (keyed or alpha surfaces become one at their first
// blit with SDL_RLEACCEL) keeps no plain pixels, and SDL would decode and
// re-encode the whole of it for every single pixel. Its key and alpha stay;
// only the encoding is dropped. getPixel and setPixel call it themselves.
void keepDecoded(SDL_Surface* s);

// Blits src's area (all of src when area is null) with its top-left corner
// at (x, y) of dst. SDL places blits with 16-bit positions, so a position
// beyond them would wrap back onto the surface: the part outside dst's clip
// rectangle is cut off here first, in int arithmetic.
void blitAt(SDL_Surface* src, const SDL_Rect* area, SDL_Surface* dst, const int& x, const int& y);

// Writes one pixel through a 1 x 1 fill, so every depth works and points
// outside dst are clipped away.
void setPixel(SDL_Surface* dst, const int& x, const int& y, const Colour& c);
// MAGENTA for a null surface, an unknown pixel size or a point outside.
Colour getPixel(SDL_Surface* src, const unsigned int& x, const unsigned int& y);
Colour getPixel(const unsigned int& x, const unsigned int& y);

void clearScreen(SDL_Surface* dst);
void clearScreen();

// A new surface holding the area, keyed on black; the caller frees it.
SDL_Surface* cropSurface(SDL_Surface* src, SDL_Rect* area);

// Grey noise; border -1 fills the area, any other value only a band of
// that width along its edges.
void renderNoise(SDL_Surface* dst, const int& x1, const int& y1, const int& x2, const int& y2, const int& step,
                 const int& border);
void renderNoise(const int& x1, const int& y1, const int& x2, const int& y2, const int& step, const int& border);
// A drifting colour fill; c holds the last colour drawn afterwards.
void renderPattern(SDL_Surface* dst, const int& x1, const int& y1, const int& x2, const int& y2, const int& border,
                   Colour& c);
void renderPattern(const int& x1, const int& y1, const int& x2, const int& y2, const int& border, const Colour& c);

// Queues a pixel to be blended with its alpha at the next flip.
void addPixel(const int& x, const int& y, const Colour& c);
void renderPixelBuffer();
void flip();

void showVideoInfo();
} // namespace GFX

#endif
