/*
 * Binds hat directions either by name or by raw SDL bits. Names are looked up in a table that
 * pairs each word with SDL's hat constants, and the diagonal words map to the combined constants
 * (UPLEFT is SDL_HAT_LEFTUP). The name constructor runs setDirection before setTarget, and the
 * bits constructor stores the bits as given.
 */
#include "KeyMapHat.h"

#include <SDL.h>

namespace {

struct DirectionName
{
    const char* name;
    uint8 bits;
};

const DirectionName directionNames[] = {
    {"UP", SDL_HAT_UP},
    {"DOWN", SDL_HAT_DOWN},
    {"LEFT", SDL_HAT_LEFT},
    {"RIGHT", SDL_HAT_RIGHT},
    {"UPLEFT", SDL_HAT_LEFTUP},
    {"UPRIGHT", SDL_HAT_RIGHTUP},
    {"DOWNLEFT", SDL_HAT_LEFTDOWN},
    {"DOWNRIGHT", SDL_HAT_RIGHTDOWN},
};

} // namespace

KeyMapHat::KeyMapHat() : KeyMap(HAT, 0), bits(0)
{
}

KeyMapHat::KeyMapHat(const std::string& direction, const std::string& target, const uint8& device)
    : KeyMap(HAT, device), bits(0)
{
    setDirection(direction);
    setTarget(target);
}

KeyMapHat::KeyMapHat(const uint8& bits, const std::string& target, const uint8& device)
    : KeyMap(HAT, device), bits(bits)
{
    setTarget(target);
}

void KeyMapHat::setDirection(const std::string& name)
{
    for (const DirectionName& entry : directionNames)
    {
        if (name == entry.name)
        {
            bits = entry.bits;
            return;
        }
    }
    // An unknown name overwrites any earlier direction with 0.
    bits = 0;
}
