#ifndef KEYMAP_H
#define KEYMAP_H

#include "Types.h"

#include <string>

// The kind of a mapping; the input object picks the rule it applies to an
// event by this value rather than by the mapping's class.
enum KeyMapType
{
    KEY = 0,
    MOUSE_BUTTON = 1,
    MOUSE_AXIS = 2,
    DIGITAL_JOY_AXIS = 3,
    JOY_AXIS = 4,
    JOY_BUTTON = 5,
    HAT = 6,
    NO_TYPE = 10
};

// One binding of a physical input to a virtual button. The kinds derive
// from it only to add their own fields; the virtual destructor lets the
// mapper delete every kind through a KeyMap pointer.
class KeyMap
{
public:
    KeyMap();
    virtual ~KeyMap();
    KeyMap(const KeyMap&) = default;
    KeyMap& operator=(const KeyMap&) = default;

    // Sets target from a virtual-button keyword (exact, case-sensitive);
    // any other text gives VirtualButton::NO_BUTTON.
    void setTarget(std::string name);

    int kind;
    int target;
    uint8 deviceID;

protected:
    KeyMap(int kind, uint8 deviceID);
};

#endif
