#include "StateCredits.h"

#include "Effect.h"
#include "GameStateId.h"
#include "ScreenSupport.h"

#include <string>

namespace {

// Frames a page stays clear before it fades out.
const int PAGE_HOLD = 80;
const int FADE_SPEED = 8;

} // namespace

StateCredits::StateCredits() : page(0), counter(0)
{
}

StateCredits::~StateCredits()
{
}

void StateCredits::init()
{
    page = 0;
    counter = 0;
    // The first four pages cover the whole screen; the last keeps any
    // transparent colour its file carries.
    for (int i = 0; i < PAGE_COUNT; ++i)
        ScreenSupport::loadScreen(pages[i], "images/Credits" + std::to_string(i + 1) + ".png", i < PAGE_COUNT - 1);
    // The level left the overlay opaque.
    Effect::getInstance().fadeIn(FADE_SPEED);
}

void StateCredits::userInput()
{
    // Only the quit keys count here.
    ScreenSupport::pollAndCheckQuit(*this);
}

void StateCredits::update()
{
    Effect& effect = Effect::getInstance();
    effect.update();
    if (effect.alpha == 0)
        ++counter;
    if (counter < PAGE_HOLD)
        return;
    if (counter == PAGE_HOLD)
        effect.fadeOut(FADE_SPEED, ScreenSupport::named(BLACK));
    if (effect.alpha == 255)
    {
        // After the last page the game ends on the black screen.
        if (page == PAGE_COUNT - 1)
        {
            quit = true;
            nextState = StateId::NONE;
        }
        else
        {
            ++page;
        }
        effect.fadeIn(FADE_SPEED);
    }
    ++counter;
    if (effect.alpha == 0 && effect.direction == -1)
        counter = 0;
}

void StateCredits::render()
{
    Background& shown = pages[page];
    shown.render(shown.screen);
    Effect::getInstance().renderOverlay();
}
