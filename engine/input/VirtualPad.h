#ifndef VIRTUALPAD_H
#define VIRTUALPAD_H

#include "Types.h"
#include "VirtualPadPlayer.h"

#include <SDL.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The engine's input object. Once per frame update() drains SDL's event
// queue and turns keyboard, mouse and joystick events into the states of
// the current player's record, through that player's mappings. A player
// without a loaded map gets the built-in default map at the first poll.
class VirtualPad
{
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // The per-frame poll.
    void update();

    // Press rule: a released state becomes PRESSED, any other HELD. Targets
    // without a digital state are ignored.
    void press(const int& target);
    void release(const int& target);
    // Apply the current mouse-motion or joystick-axis event to an analogue
    // target.
    void mouseAxisEvent(const int& target, const uint8& axis);
    void joyAxisEvent(const int& target);

    // Takes every queued event and drops it, except quit requests, which
    // stay for the next poll.
    void flushEvents();
    // Drops queued events (quit requests stay) and clears every state, stick
    // value and pointer coordinate of the current player, and its key log.
    void resetKeys();
    // The single resets release their states but leave the queue alone, so
    // that a release already queued still arrives.
    void resetA();
    void resetB();
    void resetX();
    void resetY();
    void resetL();
    void resetR();
    void resetUp();
    void resetDpad();

    // Grows the player array; never shrinks it. Existing records move over
    // whole, mappings included.
    void setPlayerCount(const unsigned int& count);
    void printJoystickInfo();
    // The newest letter key pressed in the last poll, or "NULL".
    std::string getLastLetter();

    std::unique_ptr<VirtualPadPlayer[]> players;
    unsigned int playerCount;
    int currentPlayer;
    // The joysticks opened, in SDL's device order, ended by a null entry.
    std::vector<SDL_Joystick*> joysticks;
    // The event being handled; scratch space of update().
    SDL_Event event;

private:
    VirtualPadPlayer& player();
    // Applies the current event to one mapping.
    void applyMapping(const KeyMap& map);
    void releaseStates(std::initializer_list<int VirtualPadPlayer::*> states);
};

#endif
