#ifndef VIRTUALPADPLAYER_H
#define VIRTUALPADPLAYER_H

#include "KeyLogEntry.h"
#include "KeyMapper.h"

#include <vector>

// One player's record: the bindings, the key events of the last poll and
// the state of every virtual button, stick and pointer coordinate. The game
// reads the fields directly. Movable with its mapper, not copyable.
class VirtualPadPlayer
{
public:
    VirtualPadPlayer();
    VirtualPadPlayer(VirtualPadPlayer&&) = default;
    VirtualPadPlayer& operator=(VirtualPadPlayer&&) = default;
    VirtualPadPlayer(const VirtualPadPlayer&) = delete;
    VirtualPadPlayer& operator=(const VirtualPadPlayer&) = delete;

    // The field a digital virtual button drives, or null for targets that
    // keep no digital state (sticks, pointer, LID, MOUSE_CENTRE, unknown).
    int* digitalState(int target);

    KeyMapper mapper;
    bool mapLoaded;
    std::vector<KeyLogEntry> keyLog;

    int start;
    int select;
    int up;
    int down;
    int left;
    int right;
    int a;
    int b;
    int x;
    int y;
    int l;
    int r;

    // The window-close request; no mapping drives it.
    int quit;

    // Factor applied to joystick axis values.
    float analogScale;
    int leftStickX;
    int leftStickY;
    int rightStickX;
    int rightStickY;

    int mouseX;
    int mouseY;
    // The values mouseX and mouseY had before their last change.
    int prevMouseX;
    int prevMouseY;

    int mouseLeft;
    int mouseRight;
    int click;
    int volUp;
    int volDown;
    int upLeft;
    int upRight;
    int downLeft;
    int downRight;
};

#endif
