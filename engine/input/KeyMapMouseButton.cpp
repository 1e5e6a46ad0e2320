/*
 * Builds mouse-button mappings, turning the map's 0-based button numbers into SDL button constants
 * before the target is resolved.
 */
#include "KeyMapMouseButton.h"

#include <SDL.h>

KeyMapMouseButton::KeyMapMouseButton() : KeyMap(MOUSE_BUTTON, 0), button(0)
{
}

KeyMapMouseButton::KeyMapMouseButton(const uint8& button, const std::string& target, const uint8& device)
    : KeyMap(MOUSE_BUTTON, device), button(0)
{
    setMouseButton(button);
    setTarget(target);
}

void KeyMapMouseButton::setMouseButton(const uint8& number)
{
    switch (number)
    {
    case 0: button = SDL_BUTTON_LEFT; break;
    case 1: button = SDL_BUTTON_MIDDLE; break;
    case 2: button = SDL_BUTTON_RIGHT; break;
    default: button = 0; break;
    }
}
