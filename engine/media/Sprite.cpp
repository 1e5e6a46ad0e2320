/*
 * Loads a sprite's keyed picture and draws its first frame at the position truncated to whole
 * pixels, skipping positions that fall outside the int range.
 */
#include "Sprite.h"

#include "FloatToInt.h"
#include "GFX.h"

Sprite::Sprite() : image(), position(0.0f, 0.0f), screen(GFX::getVideoSurface())
{
}

Sprite::Sprite(const int& x, const int& y)
    : image(), position(static_cast<float>(x), static_cast<float>(y)), screen(GFX::getVideoSurface())
{
}

ErrorCode Sprite::loadSprite(CRstring file)
{
    return image.loadImageKeyed(file);
}

void Sprite::render(SDL_Surface* dst)
{
    // A position beyond the int range is far off every surface.
    if (!FloatToInt::fits(position.x) || !FloatToInt::fits(position.y))
        return;
    // The cast truncates toward zero, so x = -0.5 draws at column 0.
    image.renderImage(0, dst, static_cast<int>(position.x), static_cast<int>(position.y));
}
