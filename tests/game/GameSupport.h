#ifndef GAMESUPPORT_H
#define GAMESUPPORT_H

// Helpers of the game tests: masks painted in memory, key events as the
// keyboard sends them, and the pad's buttons set by hand.
#include "CollisionMask.h"
#include "VirtualPad.h"
#include "WorkingDirectory.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace GameSupport
{
struct Paint
{
    Uint8 r, g, b;
};
constexpr Paint BLACK_PAINT{0, 0, 0};
constexpr Paint WHITE_PAINT{255, 255, 255};
constexpr Paint RED_PAINT{255, 0, 0};
constexpr Paint EMPTY_PAINT{0, 0, 255};

// A w x h mask of empty space (32 bits per pixel).
std::unique_ptr<CollisionMask> makeMask(int w, int h);
void paint(CollisionMask& mask, int x, int y, int w, int h, Paint colour);

// A key event (SDL_KEYDOWN or SDL_KEYUP) as the keyboard sends it.
void pushKey(Uint8 type, SDLKey key);

// The generated data folder.
std::string dataFolder();

// The current player's buttons of a pad: the hero reads left, right, x, a.
struct Buttons
{
    bool left = false;
    bool right = false;
    bool jump = false;
    bool attack = false;
};
void setButtons(VirtualPad& pad, const Buttons& b);
}

#endif
