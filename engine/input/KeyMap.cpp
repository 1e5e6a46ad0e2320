/*
 * Turns virtual-button keywords into VirtualButton values by a linear search of a fixed name
 * table. It also sets up the fields that every mapping kind shares. The public constructor
 * delegates to the protected one with NO_TYPE and device 0. Every mapping starts with target
 * NO_BUTTON until setTarget finds a name.
 */
#include "KeyMap.h"

#include "VirtualButton.h"

namespace {

struct TargetName
{
    const char* name;
    int value;
};

// Tested in this order; the first equal name decides.
const TargetName targetNames[] = {
    {"UP", VirtualButton::UP},
    {"DOWN", VirtualButton::DOWN},
    {"LEFT", VirtualButton::LEFT},
    {"RIGHT", VirtualButton::RIGHT},
    {"UPLEFT", VirtualButton::UPLEFT},
    {"UPRIGHT", VirtualButton::UPRIGHT},
    {"DOWNLEFT", VirtualButton::DOWNLEFT},
    {"DOWNRIGHT", VirtualButton::DOWNRIGHT},
    {"A", VirtualButton::A},
    {"B", VirtualButton::B},
    {"X", VirtualButton::X},
    {"Y", VirtualButton::Y},
    {"L", VirtualButton::L},
    {"R", VirtualButton::R},
    {"START", VirtualButton::START},
    {"SELECT", VirtualButton::SELECT},
    {"CLICK", VirtualButton::CLICK},
    {"LID", VirtualButton::LID},
    {"LEFTSTICK_X", VirtualButton::LEFTSTICK_X},
    {"LEFTSTICK_Y", VirtualButton::LEFTSTICK_Y},
    {"RIGHTSTICK_X", VirtualButton::RIGHTSTICK_X},
    {"RIGHTSTICK_Y", VirtualButton::RIGHTSTICK_Y},
    {"MOUSE_X", VirtualButton::MOUSE_X},
    {"MOUSE_Y", VirtualButton::MOUSE_Y},
    {"MOUSE_LEFT", VirtualButton::MOUSE_LEFT},
    {"MOUSE_CENTRE", VirtualButton::MOUSE_CENTRE},
    {"MOUSE_RIGHT", VirtualButton::MOUSE_RIGHT},
    {"VOLUP", VirtualButton::VOLUP},
    {"VOLDOWN", VirtualButton::VOLDOWN},
};

} // namespace

KeyMap::KeyMap() : KeyMap(NO_TYPE, 0)
{
}

// kind and deviceID come from the derived class; target is left for setTarget.
KeyMap::KeyMap(int kind, uint8 deviceID) : kind(kind), target(VirtualButton::NO_BUTTON), deviceID(deviceID)
{
}

KeyMap::~KeyMap() = default;

void KeyMap::setTarget(std::string name)
{
    for (const TargetName& entry : targetNames)
    {
        // This compares a std::string with a C string, so a match must be exact, case and all.
        if (name == entry.name)
        {
            target = entry.value;
            return;
        }
    }
    // An unknown name overwrites any earlier target, so a bad keyword clears a previous binding
    // rather than keeping it.
    target = VirtualButton::NO_BUTTON;
}
