/*
 * Builds test input without the game's own data: collision masks as one 32-bit software surface
 * painted with flat colours, keyboard events pushed onto SDL's queue, the data folder read from
 * VANTOR_DATA_DIR, and a pad's current-player buttons set by hand.
 */
#include "GameSupport.h"

#include <cstdlib>
#include <unistd.h>

namespace GameSupport
{
std::unique_ptr<CollisionMask> makeMask(int w, int h)
{
    auto mask = std::make_unique<CollisionMask>();
    // With these RGB masks and no alpha mask, SDL_MapRGB in paint yields the exact colours that
    // the mask is read for.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    ImageFrame frame;
    frame.surface = s;
    mask->image.frames.push_back(frame);
    // A new mask is entirely EMPTY_PAINT until areas are painted over it.
    paint(*mask, 0, 0, w, h, EMPTY_PAINT);
    return mask;
}

void paint(CollisionMask& mask, int x, int y, int w, int h, Paint colour)
{
    SDL_Surface* s = mask.image.frames.at(0).surface;
    SDL_Rect area = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    // SDL_FillRect clips the rectangle to the surface, so areas reaching past the edges paint only
    // the part inside.
    SDL_FillRect(s, &area, SDL_MapRGB(s->format, colour.r, colour.g, colour.b));
}

void pushKey(Uint8 type, SDLKey key)
{
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

std::string dataFolder()
{
    const char* dir = std::getenv("VANTOR_DATA_DIR");
    return dir != nullptr ? dir : "";
}

void setButtons(VirtualPad& pad, const Buttons& b)
{
    VirtualPadPlayer& p = pad.players[pad.currentPlayer];
    p.left = b.left ? 1 : 0;
    p.right = b.right ? 1 : 0;
    // Jump is the pad's x button and attack is its a button.
    p.x = b.jump ? 1 : 0;
    p.a = b.attack ? 1 : 0;
}
}
