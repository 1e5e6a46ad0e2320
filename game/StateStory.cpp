/*
 * Shows the story picture and then moves on to the level. init loads the picture and resets the
 * hold. update counts down the black hold, starts the fade-in, and asks for the level once the
 * fade-out it started has reached full black. userInput accepts a continue key only while the
 * overlay is fully clear.
 */
#include "StateStory.h"

#include "Effect.h"
#include "GameStateId.h"
#include "ScreenSupport.h"
#include "VirtualPad.h"

namespace {

// Frames of black before the picture fades in.
const int HOLD_FRAMES = 64;
const int FADE_SPEED = 8;

} // namespace

StateStory::StateStory() : holdCounter(HOLD_FRAMES), leaving(false)
{
}

StateStory::~StateStory()
{
}

void StateStory::init()
{
    ScreenSupport::loadScreen(picture, "images/Story.png", true);
    leaving = false;
    holdCounter = HOLD_FRAMES;
    // The overlay stays as the title left it: opaque black, fading out.
}

void StateStory::userInput()
{
    const VirtualPadPlayer* player = ScreenSupport::pollAndCheckQuit(*this);
    if (player == nullptr)
        return;
    Effect& effect = Effect::getInstance();
    const bool continuePressed =
        player->start != 0 || player->a != 0 || player->b != 0 || player->x != 0 || player->y != 0;
    // Alpha 0 means the picture is fully shown, so keys are ignored during the hold and the
    // fade-in. Once the fade-out starts, the overlay is no longer clear and no key is taken again.
    if (effect.alpha == 0 && continuePressed)
    {
        leaving = true;
        effect.fadeOut(FADE_SPEED, ScreenSupport::named(BLACK));
    }
}

void StateStory::update()
{
    Effect& effect = Effect::getInstance();
    effect.update();
    // From 64 the counter reaches 0 after 64 updates and the fade starts on the next one. It then
    // stops at -1, so the fade-in is never restarted.
    if (holdCounter == 0)
        effect.fadeIn(FADE_SPEED);
    if (holdCounter != -1)
        --holdCounter;
    if (effect.alpha == 255 && leaving)
    {
        nextState = StateId::LEVEL;
        needsChange = true;
    }
}

void StateStory::render()
{
    picture.render(picture.screen);
    Effect::getInstance().renderOverlay();
}
