#ifndef BACKGROUND_H
#define BACKGROUND_H

#include <SDL.h>

#include "ErrorCodes.h"
#include "Image.h"
#include "Types.h"

// An unkeyed picture drawn at an integer position; frame chooses which of the
// image's frames (or cells) is shown.
class Background
{
public:
    Background();

    // Appends a frame without a colour key.
    ErrorCode loadImage(CRstring file);
    uint getFrame() const;
    void setFrame(const uint& f);
    void render(SDL_Surface* dst);
    void toGreyscale();

    SDL_Surface* screen;
    uint frame;
    Image image;
    int x;
    int y;
};

#endif
