#include "GFX.h"

#include "Random.h"
#include "StringUtility.h"

#include <climits>
#include <iostream>
#include <vector>

namespace
{
// The process-wide video state.
int screenWidth = 1024;
int screenHeight = 768;
int bitsPerPixel = 0;
bool fullscreen = false;
// Not owned: SDL frees the display surface when video shuts down, which is
// why every use goes through GFX::getVideoSurface to stay in step with SDL.
SDL_Surface* screen = nullptr;
Colour clearColour(0, 0, 0, 255);
std::vector<QueuedPixel> pixelQueue;

Colour magenta()
{
    Colour c;
    c.setColour(MAGENTA);
    return c;
}

// Reads the raw value of one pixel whose pixel memory is available.
bool readRawPixel(SDL_Surface* src, const unsigned int& x, const unsigned int& y, Uint32& value)
{
    const Uint8* p = static_cast<const Uint8*>(src->pixels) + y * src->pitch + x * src->format->BytesPerPixel;
    switch (src->format->BytesPerPixel)
    {
    case 1:
        value = *p;
        return true;
    case 2:
        value = *reinterpret_cast<const Uint16*>(p);
        return true;
    case 3:
        value = p[0] + (p[1] << 8) + (p[2] << 16);
        return true;
    case 4:
        value = *reinterpret_cast<const Uint32*>(p);
        return true;
    default:
        return false;
    }
}

// Visits an area from its bottom-right corner and calls draw for every point
// of the fill (border -1) or of the border band. The band's far edges are
// measured as if x2 and y2 were a width and a height.
template <typename Draw>
void visitArea(const int& x1, const int& y1, const int& x2, const int& y2, const int& step, const int& border,
               const int& reach, Draw draw)
{
    if (step < 1)
        return;
    for (int x = x2 - 1; x >= x1 - reach; x -= step)
    {
        for (int y = y2 - 1; y >= y1 - reach; y -= step)
        {
            const bool inBand = y <= y1 + border || y >= y1 + y2 - border || x <= x1 + border ||
                                x >= x1 + x2 - border;
            if (border == -1 || inBand)
                draw(x, y);
        }
    }
}
} // namespace

namespace GFX
{
void setResolution()
{
    setResolution(0, 0);
}

void setResolution(unsigned int width, unsigned int height)
{
    screenWidth = static_cast<int>(width);
    screenHeight = static_cast<int>(height);
}

void setBPP(int bits)
{
    bitsPerPixel = bits;
}

void setFullscreen(const bool& on)
{
    fullscreen = on;
}

void showCursor(const bool& on)
{
    SDL_ShowCursor(on ? 1 : 0);
}

ErrorCode setVideoMode()
{
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info == nullptr)
        return SDL_VIDEO_QUERY_FAILED;
    const Uint32 flags = fullscreen ? SDL_FULLSCREEN : SDL_SWSURFACE;
    if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 32)
        bitsPerPixel = info->vfmt->BitsPerPixel;
    screen = SDL_SetVideoMode(screenWidth, screenHeight, bitsPerPixel, flags);
    if (screen == nullptr)
        return SDL_SETVIDEOMODE_FAILED;
    screenWidth = screen->w;
    screenHeight = screen->h;
    return NO_ERRORS;
}

SDL_Surface* getVideoSurface()
{
    // SDL replaces the display surface on a new mode and frees it when video
    // shuts down; a stale cache would point at freed memory.
    SDL_Surface* current = SDL_GetVideoSurface();
    if (current != screen)
        screen = current;
    return screen;
}

int getXResolution()
{
    return screenWidth;
}

int getYResolution()
{
    return screenHeight;
}

Colour getClearColour()
{
    return clearColour;
}

void setClearColour(const Colour& c)
{
    clearColour = c;
}

void lockSurface(SDL_Surface* s)
{
    if (s != nullptr && SDL_MUSTLOCK(s))
        SDL_LockSurface(s);
}

void lockSurface()
{
    lockSurface(getVideoSurface());
}

void unlockSurface(SDL_Surface* s)
{
    if (s != nullptr && SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
}

void unlockSurface()
{
    unlockSurface(getVideoSurface());
}

void keepDecoded(SDL_Surface* s)
{
    // A locked surface has its plain pixels already (and SDL re-encodes it
    // at the unlock its locker will make).
    if (s == nullptr || (s->flags & SDL_RLEACCEL) == 0 || s->locked != 0)
        return;
    // Asked again without SDL_RLEACCEL, SDL decodes the surface once and
    // leaves it so; later blits use the key and alpha without the encoding.
    if ((s->flags & SDL_SRCCOLORKEY) != 0)
        SDL_SetColorKey(s, SDL_SRCCOLORKEY, s->format->colorkey);
    if ((s->flags & SDL_SRCALPHA) != 0)
        SDL_SetAlpha(s, SDL_SRCALPHA, s->format->alpha);
}

void blitAt(SDL_Surface* src, const SDL_Rect* area, SDL_Surface* dst, const int& x, const int& y)
{
    if (src == nullptr || dst == nullptr)
        return;
    long fromX = area != nullptr ? area->x : 0;
    long fromY = area != nullptr ? area->y : 0;
    long w = area != nullptr ? area->w : src->w;
    long h = area != nullptr ? area->h : src->h;
    long left = x;
    long top = y;
    const SDL_Rect& clip = dst->clip_rect;
    // SDL itself then clips what is left to the source and to the clip
    // rectangle's far sides; both cuts together give the same pixels.
    if (left < clip.x)
    {
        const long cut = clip.x - left;
        fromX += cut;
        w -= cut;
        left = clip.x;
    }
    if (top < clip.y)
    {
        const long cut = clip.y - top;
        fromY += cut;
        h -= cut;
        top = clip.y;
    }
    if (w <= 0 || h <= 0 || left >= clip.x + clip.w || top >= clip.y + clip.h || fromX > SHRT_MAX ||
        fromY > SHRT_MAX)
        return;
    SDL_Rect from = {static_cast<Sint16>(fromX), static_cast<Sint16>(fromY), static_cast<Uint16>(w),
                     static_cast<Uint16>(h)};
    SDL_Rect at = {static_cast<Sint16>(left), static_cast<Sint16>(top), 0, 0};
    SDL_BlitSurface(src, &from, dst, &at);
}

void setPixel(SDL_Surface* dst, const int& x, const int& y, const Colour& c)
{
    // A point beyond the 16-bit rectangle would wrap back onto the surface.
    if (dst == nullptr || x < 0 || y < 0 || x >= dst->w || y >= dst->h)
        return;
    // A fill locks an encoded surface, which costs the whole surface.
    keepDecoded(dst);
    SDL_Rect point;
    point.x = static_cast<Sint16>(x);
    point.y = static_cast<Sint16>(y);
    point.w = 1;
    point.h = 1;
    // Mapped in dst's own format: the display's format has no alpha channel
    // and would wipe the alpha of images that carry one.
    SDL_FillRect(dst, &point, c.toPixel(dst));
}

Colour getPixel(SDL_Surface* src, const unsigned int& x, const unsigned int& y)
{
    if (src == nullptr || x >= static_cast<unsigned int>(src->w) || y >= static_cast<unsigned int>(src->h))
        return magenta();
    // An RLE-encoded surface (a keyed surface after its first blit) keeps no
    // plain pixels; it is decoded once here rather than for every read.
    keepDecoded(src);
    const bool mustLock = src->pixels == nullptr && SDL_MUSTLOCK(src);
    if (mustLock && SDL_LockSurface(src) != 0)
        return magenta();
    Uint32 value = 0;
    const bool read = src->pixels != nullptr && readRawPixel(src, x, y, value);
    if (mustLock)
        SDL_UnlockSurface(src);
    if (!read)
        return magenta();
    Colour c;
    c.fromPixel(value, src->format);
    return c;
}

Colour getPixel(const unsigned int& x, const unsigned int& y)
{
    return getPixel(getVideoSurface(), x, y);
}

void clearScreen(SDL_Surface* dst)
{
    if (dst == nullptr)
        return;
    SDL_FillRect(dst, nullptr, clearColour.toPixel(dst));
}

void clearScreen()
{
    clearScreen(getVideoSurface());
}

SDL_Surface* cropSurface(SDL_Surface* src, SDL_Rect* area)
{
    if (src == nullptr || area == nullptr)
        return nullptr;
    SDL_Surface* copy = SDL_CreateRGBSurface(src->flags, area->w, area->h, src->format->BitsPerPixel, 0, 0, 0, 0);
    if (copy == nullptr)
        return nullptr;
    // A new surface is all zero bits, so the key is the black its pixel
    // (0, 0) holds before the area is copied in.
    const Colour key = getPixel(copy, 0, 0);
    SDL_SetColorKey(copy, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(copy->format, key.r, key.g, key.b));
    SDL_Rect source = *area;
    SDL_BlitSurface(src, &source, copy, nullptr);
    return copy;
}

void renderNoise(SDL_Surface* dst, const int& x1, const int& y1, const int& x2, const int& y2, const int& step,
                 const int& border)
{
    if (dst == nullptr)
        return;
    // The global limits stay at 0..2 afterwards; other users of the
    // argument-less draws set their own.
    Random::setLimits(0, 2);
    const Colour greys[3] = {Colour(0, 0, 0, 255), Colour(64, 64, 64, 255), Colour(128, 128, 128, 255)};
    visitArea(x1, y1, x2, y2, step, border, 1, [&](const int& x, const int& y) {
        const int shade = Random::nextInt();
        setPixel(dst, x, y, greys[shade >= 0 && shade <= 2 ? shade : 0]);
    });
}

void renderNoise(const int& x1, const int& y1, const int& x2, const int& y2, const int& step, const int& border)
{
    renderNoise(getVideoSurface(), x1, y1, x2, y2, step, border);
}

void renderPattern(SDL_Surface* dst, const int& x1, const int& y1, const int& x2, const int& y2, const int& border,
                   Colour& c)
{
    if (dst == nullptr)
        return;
    visitArea(x1, y1, x2, y2, 1, border, 0, [&](const int& x, const int& y) {
        const int r = c.r;
        const int g = c.g;
        const int b = c.b;
        c.setColour(static_cast<uint8>(r - x + y), static_cast<uint8>(g - x + y), static_cast<uint8>(r + b - g),
                    static_cast<uint8>(255));
        setPixel(dst, x, y, c);
    });
}

void renderPattern(const int& x1, const int& y1, const int& x2, const int& y2, const int& border, const Colour& c)
{
    Colour copy = c;
    renderPattern(getVideoSurface(), x1, y1, x2, y2, border, copy);
}

void addPixel(const int& x, const int& y, const Colour& c)
{
    pixelQueue.push_back(QueuedPixel{x, y, c.r, c.g, c.b, c.a});
}

void renderPixelBuffer()
{
    if (pixelQueue.empty())
        return;
    SDL_Surface* target = getVideoSurface();
    if (target != nullptr)
    {
        const SDL_PixelFormat* fmt = target->format;
        SDL_Surface* dot = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, fmt->BitsPerPixel, fmt->Rmask, fmt->Gmask,
                                                fmt->Bmask, fmt->Amask);
        if (dot != nullptr)
        {
            for (const QueuedPixel& p : pixelQueue)
            {
                SDL_SetAlpha(dot, SDL_SRCALPHA | SDL_RLEACCEL, static_cast<uint8>(p.a));
                setPixel(dot, 0, 0,
                         Colour(static_cast<uint8>(p.r), static_cast<uint8>(p.g), static_cast<uint8>(p.b),
                                static_cast<uint8>(p.a)));
                blitAt(dot, nullptr, target, p.x, p.y);
            }
            SDL_FreeSurface(dot);
        }
    }
    pixelQueue.clear();
}

void flip()
{
    renderPixelBuffer();
    SDL_Surface* target = getVideoSurface();
    if (target != nullptr)
        SDL_Flip(target);
}

void showVideoInfo()
{
    screen = getVideoSurface();
    if (screen == nullptr)
    {
        std::cout << "Problem getting VideoInfo - screen is NULL." << std::endl;
        return;
    }
    std::cout << "Screen Info" << std::endl;
    std::cout << StringUtility::intToString(screen->w) << "x" << StringUtility::intToString(screen->h) << " "
              << StringUtility::intToString(screen->format->BitsPerPixel) << "BPP" << std::endl;
}
} // namespace GFX
