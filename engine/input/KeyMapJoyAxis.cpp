/*
 * Builds joystick-axis mappings, passing the target name to setTarget once the base is built.
 */
#include "KeyMapJoyAxis.h"

KeyMapJoyAxis::KeyMapJoyAxis() : KeyMap(JOY_AXIS, 0), axis(0)
{
}

KeyMapJoyAxis::KeyMapJoyAxis(const int& axis, const std::string& target, const uint8& device)
    : KeyMap(JOY_AXIS, device), axis(axis)
{
    setTarget(target);
}
