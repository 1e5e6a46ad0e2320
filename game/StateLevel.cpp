#include "StateLevel.h"

#include "GameStateId.h"
#include "VirtualPad.h"

StateLevel::StateLevel()
{
}

StateLevel::~StateLevel()
{
}

void StateLevel::init()
{
    // The engine clears a change request made here, so the move on to the
    // credits is asked for in the first update.
}

void StateLevel::userInput()
{
    if (input == nullptr)
        return;
    input->update();
    const VirtualPadPlayer& player = input->players[input->currentPlayer];
    if (player.quit != 0 || player.select != 0)
    {
        quit = true;
        nextState = StateId::NONE;
    }
}

void StateLevel::update()
{
    nextState = StateId::CREDITS;
    needsChange = true;
}
