/*
 * Builds joystick-button mappings; the full constructor resolves the target name through
 * setTarget.
 */
#include "KeyMapJoyButton.h"

KeyMapJoyButton::KeyMapJoyButton() : KeyMap(JOY_BUTTON, 0), button(-1)
{
}

KeyMapJoyButton::KeyMapJoyButton(const int& button, const std::string& target, const uint8& device)
    : KeyMap(JOY_BUTTON, device), button(button)
{
    setTarget(target);
}
