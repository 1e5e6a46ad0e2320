#ifndef BASESTATE_H
#define BASESTATE_H

#include "CommandParam.h"
#include "StateId.h"
#include "Types.h"

#include <SDL.h>
#include <vector>

class VirtualPad;

// One screen of an application, and the engine's own plain state, which
// clears the screen every frame. A state talks back to the engine only
// through its quit flag, its change request and its pause flag.
class BaseState
{
public:
    BaseState();
    virtual ~BaseState();
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    virtual void render(SDL_Surface* screen);
    virtual void render();
    virtual void pauseScreen(SDL_Surface* screen);
    virtual void pauseScreen();
    virtual void pauseUpdate();
    virtual void onPause();
    virtual void onResume();
    virtual void update();
    virtual void unlimitedUpdate();
    virtual void userInput();
    virtual void pauseInput();
    virtual void init();
    virtual void pauseSymbol(SDL_Surface* screen);
    virtual void pauseSymbol();

    void setInput(VirtualPad* input);

    // Handed on from state to state by the engine.
    std::vector<CommandParam> variables;
    // The engine's input object; not owned.
    VirtualPad* input;
    bool quit;
    // A new state carries a request: the engine clears it once the state is
    // current and initialised.
    bool needsChange;
    uint nextState;
    bool pauseEntered;
    bool paused;
};

#endif
