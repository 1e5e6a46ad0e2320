/*
 * Polls SDL once per frame and drives the current player's button, stick and pointer states from
 * that player's mappings. update() loads the default map on the first poll. For each polled event
 * it logs key events, then offers the event to every mapping through applyMapping. applyMapping
 * dispatches on the mapping kind to press, release, mouseAxisEvent or joyAxisEvent, and all of
 * them read the shared member event, so they only make sense while update() is handling one. The
 * constructor opens the joysticks and ends their list with the null entry that printJoystickInfo
 * stops at.
 */
#include "VirtualPad.h"

#include "ButtonState.h"
#include "InputNumbers.h"
#include "KeyMapDigitalJoyAxis.h"
#include "KeyMapHat.h"
#include "KeyMapJoyAxis.h"
#include "KeyMapJoyButton.h"
#include "KeyMapKey.h"
#include "KeyMapMouseAxis.h"
#include "KeyMapMouseButton.h"
#include "StringUtility.h"
#include "VirtualButton.h"

#include <cmath>
#include <iostream>

namespace {

// Joystick inputs are folded into one code per joystick: 2 axes and 16
// buttons per device index, whatever the joystick really has.
int axisCode(const SDL_JoyAxisEvent& e)
{
    // Example: axis 1 of joystick 2 gives 2*2+1 = 5, the code a KeyMapJoyAxis must hold to match
    // it.
    return 2 * e.which + e.axis;
}

int buttonCode(const SDL_JoyButtonEvent& e)
{
    // Example: button 3 of joystick 1 gives 16*1+3 = 19.
    return 16 * e.which + e.button;
}

void pressState(int& state)
{
    // A state that is already pressed or held becomes HELD, so a repeated press with no release in
    // between never reports PRESSED again.
    state = state == RELEASED ? PRESSED : HELD;
}

} // namespace

VirtualPad::VirtualPad() : playerCount(0), currentPlayer(0), event()
{
    // Setting an event state makes SDL drop every queued event, a quit
    // request sent during start-up included. Joystick events are on from
    // the start of SDL's events, so they are switched on only when someone
    // turned them off.
    if (SDL_JoystickEventState(SDL_QUERY) != SDL_ENABLE)
        SDL_JoystickEventState(SDL_ENABLE);
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i)
    {
        // A joystick that fails to open is left out rather than ending the
        // list early.
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (joystick)
            joysticks.push_back(joystick);
    }
    // The terminator is pushed even when no joystick opened, so the list always has at least one
    // entry.
    joysticks.push_back(nullptr);
    // player() needs at least one record before resetKeys runs; this grows the array from 0 to 1.
    setPlayerCount(1);
    resetKeys();
}

VirtualPad::~VirtualPad()
{
    // Only non-null entries are closed, so the terminator is skipped.
    for (SDL_Joystick* joystick : joysticks)
    {
        if (joystick)
            SDL_JoystickClose(joystick);
    }
}

VirtualPadPlayer& VirtualPad::player()
{
    // No bounds check is made: currentPlayer must lie in 0..playerCount-1.
    return players[currentPlayer];
}

void VirtualPad::update()
{
    VirtualPadPlayer& p = player();
    // The built-in map is loaded here only while mapLoaded is false; setting the flag is what
    // stops a map loaded elsewhere from being replaced.
    if (!p.mapLoaded)
    {
        p.mapper.loadDefaultControlMap();
        p.mapLoaded = true;
    }
    // The log holds only this poll's key events, which is what getLastLetter reads.
    p.keyLog.clear();

    while (SDL_PollEvent(&event))
    {
        // Quit follows the same press rule, so a second request makes it HELD; nothing here ever
        // releases it.
        if (event.type == SDL_QUIT)
            pressState(p.quit);
        // Every key event is logged with 1 for down and 0 for up, whether or not a mapping binds
        // that key.
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
            p.keyLog.push_back({KeyMapKey(event.key.keysym.sym), event.type == SDL_KEYDOWN ? 1 : 0});
        // Last added first, so of two mappings on one target the one added
        // first has the final word.
        for (auto it = p.mapper.keys.rbegin(); it != p.mapper.keys.rend(); ++it)
            applyMapping(**it);
    }
}

void VirtualPad::applyMapping(const KeyMap& map)
{
    switch (map.kind)
    {
    case KEY:
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
        {
            const int key = static_cast<const KeyMapKey&>(map).key;
            // Key 0 is an unbound name; real keys without a code of their
            // own (volume keys under X11) also arrive as 0.
            if (key != SDLK_UNKNOWN && event.key.keysym.sym == key)
                event.type == SDL_KEYDOWN ? press(map.target) : release(map.target);
        }
        break;
    case MOUSE_BUTTON:
        if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
            event.button.button == static_cast<const KeyMapMouseButton&>(map).button)
            event.type == SDL_MOUSEBUTTONDOWN ? press(map.target) : release(map.target);
        break;
    case MOUSE_AXIS:
        if (event.type == SDL_MOUSEMOTION)
            mouseAxisEvent(map.target, static_cast<const KeyMapMouseAxis&>(map).axis);
        break;
    case DIGITAL_JOY_AXIS:
        if (event.type == SDL_JOYAXISMOTION)
        {
            const auto& axisMap = static_cast<const KeyMapDigitalJoyAxis&>(map);
            // isPressedBy judges the raw signed axis value; the same mapping releases its target
            // on any other value of that axis.
            if (axisCode(event.jaxis) == axisMap.axis)
                axisMap.isPressedBy(event.jaxis.value) ? press(map.target) : release(map.target);
        }
        break;
    case JOY_AXIS:
        if (event.type == SDL_JOYAXISMOTION && axisCode(event.jaxis) == static_cast<const KeyMapJoyAxis&>(map).axis)
            joyAxisEvent(map.target);
        break;
    case JOY_BUTTON:
        if ((event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) &&
            buttonCode(event.jbutton) == static_cast<const KeyMapJoyButton&>(map).button)
            event.type == SDL_JOYBUTTONDOWN ? press(map.target) : release(map.target);
        break;
    case HAT:
        if (event.type == SDL_JOYHATMOTION)
            (static_cast<const KeyMapHat&>(map).bits & event.jhat.value) ? press(map.target) : release(map.target);
        break;
    default:
        break;
    }
}

void VirtualPad::press(const int& target)
{
    if (int* state = player().digitalState(target))
        pressState(*state);
}

void VirtualPad::release(const int& target)
{
    // The state becomes RELEASED even if it was already released.
    if (int* state = player().digitalState(target))
        *state = RELEASED;
}

void VirtualPad::mouseAxisEvent(const int& target, const uint8& axis)
{
    int coordinate;
    int motion;
    // Axis numbers other than 0 and 1 pick no coordinate and change nothing.
    if (axis == 0)
    {
        coordinate = event.motion.x;
        motion = event.motion.xrel;
    }
    else if (axis == 1)
    {
        coordinate = event.motion.y;
        motion = event.motion.yrel;
    }
    else
    {
        return;
    }
    // An event with no motion on this axis is skipped, so a purely horizontal move leaves y-bound
    // targets untouched.
    if (motion == 0)
        return;

    VirtualPadPlayer& p = player();
    switch (target)
    {
    // Stick targets take the relative motion. For example, a 5-pixel move right sets leftStickX to
    // 5, and it stays there until the next nonzero motion on that axis.
    case VirtualButton::LEFTSTICK_X: p.leftStickX = motion; break;
    case VirtualButton::LEFTSTICK_Y: p.leftStickY = motion; break;
    case VirtualButton::RIGHTSTICK_X: p.rightStickX = motion; break;
    case VirtualButton::RIGHTSTICK_Y: p.rightStickY = motion; break;
    // The axis picks the coordinate and the target the field.
    case VirtualButton::MOUSE_X:
        // The previous coordinate is saved before it is overwritten, so the two fields differ by
        // the last move.
        p.prevMouseX = p.mouseX;
        p.mouseX = coordinate;
        break;
    case VirtualButton::MOUSE_Y:
        p.prevMouseY = p.mouseY;
        p.mouseY = coordinate;
        break;
    default: break;
    }
}

void VirtualPad::joyAxisEvent(const int& target)
{
    VirtualPadPlayer& p = player();
    // The signed high byte of the axis value, -128 to 127.
    const double value = std::floor(event.jaxis.value / 256.0) * p.analogScale;
    switch (target)
    {
    case VirtualButton::LEFTSTICK_X: p.leftStickX = InputNumbers::truncateToInt(value); break;
    case VirtualButton::LEFTSTICK_Y: p.leftStickY = InputNumbers::truncateToInt(value); break;
    case VirtualButton::RIGHTSTICK_X: p.rightStickX = InputNumbers::truncateToInt(value); break;
    case VirtualButton::RIGHTSTICK_Y: p.rightStickY = InputNumbers::truncateToInt(value); break;
    case VirtualButton::MOUSE_X:
        p.prevMouseX = p.mouseX;
        // Here the pointer moves relative to itself on every axis event; for example, value 12800
        // with analogScale 1 adds 50 to mouseX.
        p.mouseX = InputNumbers::truncateToInt(p.mouseX + value);
        break;
    case VirtualButton::MOUSE_Y:
        p.prevMouseY = p.mouseY;
        p.mouseY = InputNumbers::truncateToInt(p.mouseY + value);
        break;
    default:
        // Digital targets bound by an AXIS command end up here.
        std::cout << "Unknown joystick mapping: " << target << "\n";
        break;
    }
}

void VirtualPad::flushEvents()
{
    // Quit requests (the window's close button, SIGTERM, SIGINT) stay queued
    // for the next poll: SDL sends each only once, so one dropped here would
    // leave the program running although it was asked to end.
    SDL_PumpEvents();
    SDL_Event dropped;
    // The mask is every event type except quit, and the loop takes one event at a time until none
    // is left.
    while (SDL_PeepEvents(&dropped, 1, SDL_GETEVENT, SDL_ALLEVENTS & ~SDL_QUITMASK) > 0)
    {
    }
}

void VirtualPad::resetKeys()
{
    // Dropping queued events first keeps a press already waiting in the queue from setting a state
    // that is cleared below.
    flushEvents();
    VirtualPadPlayer& p = player();
    // Stick values and pointer coordinates go to 0 with the buttons, while prevMouseX and
    // prevMouseY keep their values.
    for (int* state : {&p.start, &p.select, &p.up, &p.down, &p.left, &p.right, &p.a, &p.b, &p.x, &p.y, &p.l,
                       &p.r, &p.mouseLeft, &p.mouseRight, &p.click, &p.volUp, &p.volDown, &p.upLeft, &p.upRight,
                       &p.downLeft, &p.downRight, &p.quit, &p.leftStickX, &p.leftStickY, &p.rightStickX,
                       &p.rightStickY, &p.mouseX, &p.mouseY})
        *state = 0;
    p.keyLog.clear();
}

void VirtualPad::releaseStates(std::initializer_list<int VirtualPadPlayer::*> states)
{
    VirtualPadPlayer& p = player();
    // Pointers to members let one helper release any set of the current player's states.
    for (int VirtualPadPlayer::*state : states)
        p.*state = RELEASED;
}

void VirtualPad::resetA()
{
    releaseStates({&VirtualPadPlayer::a});
}

void VirtualPad::resetB()
{
    releaseStates({&VirtualPadPlayer::b});
}

void VirtualPad::resetX()
{
    releaseStates({&VirtualPadPlayer::x});
}

void VirtualPad::resetY()
{
    releaseStates({&VirtualPadPlayer::y});
}

void VirtualPad::resetL()
{
    releaseStates({&VirtualPadPlayer::l});
}

void VirtualPad::resetR()
{
    releaseStates({&VirtualPadPlayer::r});
}

void VirtualPad::resetUp()
{
    releaseStates({&VirtualPadPlayer::up});
}

void VirtualPad::resetDpad()
{
    // The diagonals are released with the four directions, so no direction stays set after a d-pad
    // reset.
    releaseStates({&VirtualPadPlayer::up, &VirtualPadPlayer::down, &VirtualPadPlayer::left,
                   &VirtualPadPlayer::right, &VirtualPadPlayer::upLeft, &VirtualPadPlayer::upRight,
                   &VirtualPadPlayer::downLeft, &VirtualPadPlayer::downRight});
}

void VirtualPad::setPlayerCount(const unsigned int& count)
{
    if (count <= playerCount)
        return;
    // make_unique value-initialises every new record; the first playerCount slots then take the
    // old records by move.
    auto grown = std::make_unique<VirtualPadPlayer[]>(count);
    for (unsigned int i = 0; i < playerCount; ++i)
        grown[i] = std::move(players[i]);
    players = std::move(grown);
    playerCount = count;
}

void VirtualPad::printJoystickInfo()
{
    // The count comes from SDL, so it includes joysticks that failed to open and are missing from
    // the list below.
    std::cout << "Vantor found " << SDL_NumJoysticks() << " joysticks!" << std::endl;
    for (size_t i = 0; i < joysticks.size() && joysticks[i]; ++i)
    {
        SDL_Joystick* joystick = joysticks[i];
        // SDL_JoystickIndex maps the open handle back to its SDL index, which differs from i once
        // an earlier open has failed.
        const char* name = SDL_JoystickName(SDL_JoystickIndex(joystick));
        std::cout << "Joystick #" << i << std::endl;
        std::cout << (name ? name : "") << std::endl;
        std::cout << "Axis:\t\t" << SDL_JoystickNumAxes(joystick) << std::endl;
        std::cout << "Trackballs:\t" << SDL_JoystickNumBalls(joystick) << std::endl;
        std::cout << "Hats:\t\t" << SDL_JoystickNumHats(joystick) << std::endl;
        std::cout << "Buttons:\t" << SDL_JoystickNumButtons(joystick) << std::endl;
    }
}

std::string VirtualPad::getLastLetter()
{
    const std::vector<KeyLogEntry>& log = player().keyLog;
    // Walking the log from its end finds the newest press first, and key-up entries are skipped.
    for (auto it = log.rbegin(); it != log.rend(); ++it)
    {
        // Only codes below 128 are characters; the low byte of keys such as
        // the keypad's would otherwise pass for letters.
        if (it->state == 1 && it->key.key >= 0 && it->key.key < 128)
        {
            // SDL gives letter keys their lower-case codes, so a letter returned here is always
            // lower case.
            const char letter = static_cast<char>(it->key.key);
            if (StringUtility::isLetter(letter))
                return std::string(1, letter);
        }
    }
    // With no letter pressed in the last poll, the string "NULL" is returned, the same text the
    // mapper gives for a missing argument.
    return "NULL";
}
