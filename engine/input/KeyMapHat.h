#ifndef KEYMAPHAT_H
#define KEYMAPHAT_H

#include "KeyMap.h"

#include <string>

// A joystick hat direction bound to a virtual button. It reacts to the hats
// of every joystick.
class KeyMapHat : public KeyMap
{
public:
    KeyMapHat();
    KeyMapHat(const std::string& direction, const std::string& target, const uint8& device);
    KeyMapHat(const uint8& bits, const std::string& target, const uint8& device);

    // Sets bits from a direction name (exact, case-sensitive); any other
    // text gives 0, which releases the target on every hat event.
    void setDirection(const std::string& name);

    // SDL hat direction bits.
    uint8 bits;
};

#endif
