/*
 * Gives each state hook a default: rendering clears the screen, pausing draws a pause symbol,
 * input during a pause goes to the normal input handler, and the other hooks do nothing. Each hook
 * without a surface argument forwards to its surface version with the video surface, so overriding
 * the surface version changes both.
 */
#include "BaseState.h"

#include "GFX.h"

BaseState::BaseState()
    : input(nullptr), quit(false), needsChange(true), nextState(StateId::NONE), pauseEntered(false),
      paused(false)
{
}

BaseState::~BaseState() = default;

void BaseState::render(SDL_Surface* screen)
{
    GFX::clearScreen(screen);
}

void BaseState::render()
{
    render(GFX::getVideoSurface());
}

void BaseState::pauseScreen(SDL_Surface* screen)
{
    pauseSymbol(screen);
}

void BaseState::pauseScreen()
{
    pauseScreen(GFX::getVideoSurface());
}

void BaseState::pauseUpdate() {}
void BaseState::onPause() {}
void BaseState::onResume() {}
void BaseState::update() {}
void BaseState::unlimitedUpdate() {}
void BaseState::userInput() {}

void BaseState::pauseInput()
{
    userInput();
}

void BaseState::init() {}

void BaseState::pauseSymbol(SDL_Surface* screen)
{
    // With no surface, nothing is drawn.
    if (screen == nullptr)
        return;
    // Two grey-outlined light bars; the right one stands a pixel higher.
    struct Bar { Sint16 x, y; Uint16 w, h; Uint8 grey; };
    // Each dark outer rectangle comes before its light inner one, which covers all but a one-pixel
    // rim; the reverse order would hide the light bars.
    const Bar bars[] = {
        {50, 50, 50, 100, 96},
        {51, 51, 48, 98, 240},
        {139, 49, 50, 100, 96},
        {140, 50, 48, 98, 240},
    };
    for (const Bar& bar : bars)
    {
        SDL_Rect area = {bar.x, bar.y, bar.w, bar.h};
        SDL_FillRect(screen, &area, SDL_MapRGB(screen->format, bar.grey, bar.grey, bar.grey));
    }
}

void BaseState::pauseSymbol()
{
    pauseSymbol(GFX::getVideoSurface());
}

void BaseState::setInput(VirtualPad* newInput)
{
    input = newInput;
}
