#ifndef KEYMAPMOUSEAXIS_H
#define KEYMAPMOUSEAXIS_H

#include "KeyMap.h"

#include <string>

// A mouse motion axis (0 x, 1 y) bound to a stick or pointer target.
class KeyMapMouseAxis : public KeyMap
{
public:
    KeyMapMouseAxis();
    KeyMapMouseAxis(const uint8& axis, const std::string& target, const uint8& device);

    uint8 axis;
};

#endif
