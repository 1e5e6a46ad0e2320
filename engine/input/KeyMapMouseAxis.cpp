/*
 * Builds mouse-axis mappings; VirtualPad ignores axis numbers other than 0 and 1.
 */
#include "KeyMapMouseAxis.h"

KeyMapMouseAxis::KeyMapMouseAxis() : KeyMap(MOUSE_AXIS, 0), axis(0)
{
}

KeyMapMouseAxis::KeyMapMouseAxis(const uint8& axis, const std::string& target, const uint8& device)
    : KeyMap(MOUSE_AXIS, device), axis(axis)
{
    setTarget(target);
}
