/*
 * Starts every button, direction and mouse button at RELEASED, with sticks, pointer and previous
 * pointer at 0 and analog scale 1, and maps a virtual-button target to the int field holding its
 * state. Callers read or write a digital button through that one pointer.
 */
#include "VirtualPadPlayer.h"

#include "ButtonState.h"
#include "VirtualButton.h"

VirtualPadPlayer::VirtualPadPlayer()
    : mapLoaded(false), start(RELEASED), select(RELEASED), up(RELEASED), down(RELEASED), left(RELEASED),
      right(RELEASED), a(RELEASED), b(RELEASED), x(RELEASED), y(RELEASED), l(RELEASED), r(RELEASED),
      quit(RELEASED), analogScale(1.0f), leftStickX(0), leftStickY(0), rightStickX(0), rightStickY(0), mouseX(0),
      mouseY(0), prevMouseX(0), prevMouseY(0), mouseLeft(RELEASED), mouseRight(RELEASED), click(RELEASED),
      volUp(RELEASED), volDown(RELEASED), upLeft(RELEASED), upRight(RELEASED), downLeft(RELEASED),
      downRight(RELEASED)
{
}

int* VirtualPadPlayer::digitalState(int target)
{
    switch (target)
    {
    case VirtualButton::UP: return &up;
    case VirtualButton::DOWN: return &down;
    case VirtualButton::LEFT: return &left;
    case VirtualButton::RIGHT: return &right;
    // The diagonals have fields of their own, so a diagonal target never sets up, down, left or
    // right.
    case VirtualButton::UPLEFT: return &upLeft;
    case VirtualButton::UPRIGHT: return &upRight;
    case VirtualButton::DOWNLEFT: return &downLeft;
    case VirtualButton::DOWNRIGHT: return &downRight;
    case VirtualButton::A: return &a;
    case VirtualButton::B: return &b;
    case VirtualButton::X: return &x;
    case VirtualButton::Y: return &y;
    case VirtualButton::L: return &l;
    case VirtualButton::R: return &r;
    case VirtualButton::VOLUP: return &volUp;
    case VirtualButton::VOLDOWN: return &volDown;
    case VirtualButton::START: return &start;
    case VirtualButton::SELECT: return &select;
    case VirtualButton::CLICK: return &click;
    case VirtualButton::MOUSE_LEFT: return &mouseLeft;
    case VirtualButton::MOUSE_RIGHT: return &mouseRight;
    // quit has no case here, so no target reaches it. Sticks, pointer and any other value land
    // here, and callers must check for null before writing.
    default: return nullptr;
    }
}
