#ifndef SCREENSUPPORT_H
#define SCREENSUPPORT_H

#include "Background.h"
#include "BaseState.h"
#include "Colour.h"
#include "Rectangle.h"
#include "Sprite.h"
#include "Types.h"

class VirtualPadPlayer;

// What the game's screens share: the quit rule of their input hooks, the
// loading of their pictures, and the screen-sized covers of one colour (the
// white flash, the fading overlay).
namespace ScreenSupport
{
// The player whose buttons the screens read; null without an input object.
const VirtualPadPlayer* currentPlayer(const BaseState& state);
// Polls the input object, and makes the state quit when the window was
// closed or SELECT is down. The player read, or null without input.
const VirtualPadPlayer* pollAndCheckQuit(BaseState& state);
// A preset colour as a value.
Colour named(NamedColour n);
// Loads a picture for a screen: reports a failed load and, when asked,
// switches off a colour key that the file itself carries, so the picture
// covers the whole screen. A picture that failed to load has no frame and
// is left alone. It is placed at (0, 0).
void loadScreen(Background& picture, CRstring file, bool dropKey);
// Loads a sprite's picture (keyed on its pixel (0, 0)); a failed load is
// reported with the file's name and leaves the sprite without a picture.
void loadSprite(Sprite& sprite, CRstring file);
// An 800 x 480 cover of one colour at (0, 0) with that opacity.
void setUpCover(Rectangle& cover, NamedColour colour, int alpha);
// Sets the cover's opacity.
void setCoverAlpha(Rectangle& cover, int alpha);
// Draws the cover unless it is clear: a clear cover would blend the whole
// screen with nothing.
void renderCover(Rectangle& cover);
}

#endif
