#ifndef KEYMAPMOUSEBUTTON_H
#define KEYMAPMOUSEBUTTON_H

#include "KeyMap.h"

#include <string>

// A mouse button bound to a virtual button.
class KeyMapMouseButton : public KeyMap
{
public:
    KeyMapMouseButton();
    KeyMapMouseButton(const uint8& button, const std::string& target, const uint8& device);

    // Map numbers 0, 1 and 2 become SDL's left, middle and right buttons;
    // any other number gives 0, which no event carries.
    void setMouseButton(const uint8& number);

    int button;
};

#endif
