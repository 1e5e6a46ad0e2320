#ifndef SCREENSUPPORT_H
#define SCREENSUPPORT_H

#include "Background.h"
#include "BaseState.h"
#include "Colour.h"
#include "Rectangle.h"
#include "Types.h"

class VirtualPadPlayer;

// What the game's screens share: the quit rule of their input hooks, the
// loading of their pictures and the white flash.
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
// The full-screen white flash, transparent.
void setUpFlash(Rectangle& flash);
// Sets the flash's opacity.
void setFlashAlpha(Rectangle& flash, int alpha);
}

#endif
