/*
 * Draws the chosen frame of its image at integer (x, y); frame selection and greyscale are passed
 * straight to Image.
 */
#include "Background.h"

#include "GFX.h"

Background::Background() : screen(GFX::getVideoSurface()), frame(0), image(), x(0), y(0)
{
}

ErrorCode Background::loadImage(CRstring file)
{
    return image.loadImage(file);
}

uint Background::getFrame() const
{
    return frame;
}

void Background::setFrame(const uint& f)
{
    frame = f;
}

void Background::render(SDL_Surface* dst)
{
    image.renderImage(frame, dst, x, y);
}

void Background::toGreyscale()
{
    image.toGreyscale();
}
