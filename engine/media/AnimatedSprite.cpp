#include "AnimatedSprite.h"

#include <algorithm>

#include "FloatToInt.h"
#include "GFX.h"

AnimatedSprite::AnimatedSprite()
    : image(), timer(), loops(-1), mode(FORWARD), finished(false), returning(false), frame(0), x(0.0f), y(0.0f),
      screen(GFX::getVideoSurface())
{
    timer.setMode(FPS30);
    timer.start();
}

ErrorCode AnimatedSprite::loadFrame(CRstring file)
{
    return image.loadImageKeyed(file);
}

ErrorCode AnimatedSprite::loadFrames(CRstring file, const uint& xTiles, const uint& yTiles)
{
    image.clear();
    return image.loadImageSheetKeyed(file, xTiles, yTiles);
}

ErrorCode AnimatedSprite::loadFrames(SDL_Surface* surface, const uint& xTiles, const uint& yTiles, const int& skip,
                                     const int& num, const bool& transparent)
{
    image.clear();
    if (transparent)
        return image.loadImageSheetKeyed(surface, xTiles, yTiles, skip, num);
    return image.loadImageSheet(surface, xTiles, yTiles, skip, num);
}

ErrorCode AnimatedSprite::loadFrame(SDL_Surface* surface)
{
    // A null surface is kept as a frame that draws nothing, so the frames
    // after it keep their numbers.
    ImageFrame f;
    f.surface = surface;
    f.shared = false;
    image.frames.push_back(f);
    image.sheetMode = false;
    return NO_ERRORS;
}

void AnimatedSprite::update()
{
    if (finished)
        return;
    if (timer.getScaledTicks() <= 0)
        return;
    // Only one step however long it has been, and the time beyond the last
    // whole period is dropped: a stalled frame never makes the sprite skip.
    timer.start();
    const uint count = image.size();
    if (count == 0)
        return;
    step(count);
}

void AnimatedSprite::endPass(const uint& last, const uint& restart)
{
    if (loops == 0)
    {
        frame = last;
        finished = true;
        return;
    }
    frame = restart;
    if (loops > 0)
        --loops;
}

void AnimatedSprite::step(const uint& count)
{
    const uint last = count - 1;
    // The frame may lie beyond the frames held when the owner set it or the
    // frames were reloaded; it is brought back in before stepping.
    frame = std::min(frame, last);
    switch (mode)
    {
    case FORWARD:
        if (frame < last)
            ++frame;
        else
            endPass(last, 0);
        break;
    case REVERSE:
        if (frame > 0)
            --frame;
        else
            endPass(0, last);
        break;
    case PULSE:
        if (!returning)
        {
            if (frame < last)
                ++frame;
            else
            {
                frame = count >= 2 ? count - 2 : 0;
                returning = true;
            }
        }
        else if (frame > 0)
            --frame;
        else
        {
            returning = false;
            endPass(0, std::min(last, 1u));
        }
        break;
    default:
        break;
    }
}

void AnimatedSprite::render(SDL_Surface* dst)
{
    // A position beyond the int range is far off every surface.
    if (!FloatToInt::fits(x) || !FloatToInt::fits(y))
        return;
    image.renderImage(frame, dst, static_cast<int>(x), static_cast<int>(y));
}
