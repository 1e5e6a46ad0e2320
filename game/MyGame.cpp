/*
 * The game's Engine subclass: it names the application, opens the 800 x 480 window with the title
 * screen first, and maps each state id to a new screen object, ending the process on an unknown
 * id.
 */
#include "MyGame.h"

#include "Application.h"
#include "ErrorHandler.h"
#include "GFX.h"
#include "GameStateId.h"
#include "StateCredits.h"
#include "StateLevel.h"
#include "StateStory.h"
#include "StateTitle.h"

#include <cstdlib>
#include <iostream>

MyGame::MyGame()
{
    setApplicationName("Lumbrook");
}

MyGame::~MyGame()
{
}

int MyGame::init()
{
    setInitialState(StateId::TITLE);
    GFX::setResolution(800, 480);
    return GFX::setVideoMode();
}

void MyGame::stateManagement()
{
    // Read before the delete, since the id lives in the screen being freed.
    const uint id = state->nextState;
    // The outgoing screen goes first, so its pictures and music are freed
    // before the next screen loads its own.
    delete state;
    state = nullptr;
    switch (id)
    {
    case StateId::BASE:
        state = new BaseState();
        return;
    case StateId::TITLE:
        state = new StateTitle();
        return;
    case StateId::STORY:
        state = new StateStory();
        return;
    case StateId::LEVEL:
        state = new StateLevel();
        return;
    case StateId::CREDITS:
        state = new StateCredits();
        return;
    default:
        break;
    }
    std::cout << ErrorHandler("Vantor says: ", false).getErrorString(UNDEFINED_STATE) << std::flush;
    // The error code becomes the process's exit status.
    std::exit(UNDEFINED_STATE);
}
