#ifndef KEYMAPDIGITALJOYAXIS_H
#define KEYMAPDIGITALJOYAXIS_H

#include "KeyMap.h"

#include <string>

// A joystick axis used as a button: it presses its target when the axis is
// pushed far enough in the direction of the threshold's sign.
class KeyMapDigitalJoyAxis : public KeyMap
{
public:
    KeyMapDigitalJoyAxis();
    // The target comes first here, unlike in the other kinds.
    KeyMapDigitalJoyAxis(const std::string& target, const int& axis, const int& trigger, const uint8& device);

    // Whether an axis value presses the target: it must have the
    // threshold's sign and at least half the threshold's size. A threshold
    // of 0 never presses.
    bool isPressedBy(int value) const;

    // Axis code: 2 x joystick index + axis index.
    int axis;
    // trigger x 32767, limited to the int range.
    int threshold;
};

#endif
