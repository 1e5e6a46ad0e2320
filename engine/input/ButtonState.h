#ifndef BUTTONSTATE_H
#define BUTTONSTATE_H

// The value of every digital state of a player record. A key that stays
// down sends no further events and so stays PRESSED; HELD means that a
// second press arrived before a release. Readers treat any non-zero value
// as down.
enum ButtonState
{
    RELEASED = 0,
    PRESSED = 1,
    HELD = 2
};

#endif
