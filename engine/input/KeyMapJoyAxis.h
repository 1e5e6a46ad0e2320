#ifndef KEYMAPJOYAXIS_H
#define KEYMAPJOYAXIS_H

#include "KeyMap.h"

#include <string>

// A joystick axis bound to a stick or pointer target.
class KeyMapJoyAxis : public KeyMap
{
public:
    KeyMapJoyAxis();
    KeyMapJoyAxis(const int& axis, const std::string& target, const uint8& device);

    // Axis code: 2 x joystick index + axis index.
    int axis;
};

#endif
