#ifndef VIRTUALBUTTON_H
#define VIRTUALBUTTON_H

// The virtual buttons a mapping can drive, named as in the control-map
// language. LID and MOUSE_CENTRE can be bound but keep no value in a player
// record; NO_BUTTON is what every unknown name gives.
namespace VirtualButton
{
enum Type
{
    UP = 0,
    DOWN = 1,
    LEFT = 2,
    RIGHT = 3,
    UPLEFT = 4,
    UPRIGHT = 5,
    DOWNLEFT = 6,
    DOWNRIGHT = 7,
    A = 8,
    B = 9,
    X = 10,
    Y = 11,
    L = 12,
    R = 13,
    VOLUP = 14,
    VOLDOWN = 15,
    START = 16,
    SELECT = 17,
    CLICK = 18,
    LID = 19,
    LEFTSTICK_X = 20,
    LEFTSTICK_Y = 21,
    RIGHTSTICK_X = 22,
    RIGHTSTICK_Y = 23,
    MOUSE_X = 24,
    MOUSE_Y = 25,
    MOUSE_LEFT = 26,
    MOUSE_CENTRE = 27,
    MOUSE_RIGHT = 28,
    NO_BUTTON = 29
};
}

#endif
