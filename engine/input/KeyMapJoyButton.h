#ifndef KEYMAPJOYBUTTON_H
#define KEYMAPJOYBUTTON_H

#include "KeyMap.h"

#include <string>

// A joystick button bound to a virtual button.
class KeyMapJoyButton : public KeyMap
{
public:
    // The default button code -1 is one that no joystick event produces.
    KeyMapJoyButton();
    KeyMapJoyButton(const int& button, const std::string& target, const uint8& device);

    // Button code: 16 x joystick index + button index.
    int button;
};

#endif
