#include "StateLevel.h"

#include "Camera.h"
#include "Effect.h"
#include "Environment.h"
#include "GameStateId.h"
#include "Hud.h"
#include "LoadReport.h"
#include "ScreenSupport.h"
#include "SoundSystem.h"
#include "VirtualPad.h"

#include <SDL_mixer.h>

namespace
{
constexpr int FLASH_STEP = 75;
constexpr int MUSIC_STEP = 75;
const char* const MUSIC_FILE = "Sounds/RainAndThunder.ogg";
}

using ScreenSupport::named;

StateLevel::StateLevel() : BaseState(), hero(), music(), ending(false), flashAlpha(0), flash()
{
}

StateLevel::~StateLevel() = default;

void StateLevel::init()
{
    Effect& effect = Effect::getInstance();
    const ErrorCode loaded = Environment::getInstance().loadLevel();
    hero.input = input;
    Camera::getInstance().setLimits(120, 120, 200, 200);
    LoadReport::checkFile(music.loadMusic(MUSIC_FILE), MUSIC_FILE);
    music.setLooping(true);
    music.play();
    music.setVolume(MIX_MAX_VOLUME);
    effect.rain = true;
    ending = false;
    effect.fadeIn(8);

    ScreenSupport::setUpCover(flash, WHITE, 0);
    flashAlpha = 0;
    // The HUD loads its pictures when first asked for: here, rather than
    // inside the first frame.
    Hud::getInstance();

    // Without a level file there is nothing to play: the screen ends as at
    // the right edge and goes on to the credits (its error line is printed).
    if (loaded == FILE_NOT_FOUND)
    {
        ending = true;
        effect.fadeOut(8, named(BLACK));
    }
}

void StateLevel::userInput()
{
    ScreenSupport::pollAndCheckQuit(*this);
    if (!ending)
        hero.handleInput();
}

void StateLevel::update()
{
    Effect& effect = Effect::getInstance();
    Hud& hud = Hud::getInstance();
    Environment& world = Environment::getInstance();

    if (ending && flashAlpha != 255)
    {
        if (hud.health == 0)
            flashAlpha += FLASH_STEP;
        const int volume = Mix_VolumeMusic(-1);
        if (volume != 0)
            music.setVolume(volume - MUSIC_STEP < 0 ? 0 : volume - MUSIC_STEP);
        if (hud.health == 0)
        {
            if (flashAlpha > 255)
                flashAlpha = 255;
            ScreenSupport::setCoverAlpha(flash, flashAlpha);
        }
    }

    if (effect.alpha == 255 && ending)
    {
        nextState = StateId::CREDITS;
        needsChange = true;
    }

    if (!ending)
        hero.update();

    if (hud.health == 0)
    {
        ending = true;
        effect.fadeOut(4, named(BLACK));
        SoundSystem::getInstance().play(SOUND_THUNDER4);
    }

    world.update();
    effect.update();

    const int screenX = hero.x - Camera::getInstance().x;
    if (screenX < -180)
    {
        // Without a previous part the hero stays where it is: an entry
        // position it waited for would hold it still for good.
        if (world.changePart(PREVIOUS_PART))
        {
            const std::pair<int, int> start = world.getHeroStart(PREVIOUS_PART);
            hero.pendingX = start.first;
            hero.pendingY = start.second;
        }
    }
    else if (screenX > 760)
    {
        effect.fadeOut(8, named(BLACK));
        ending = true;
    }
}

void StateLevel::render()
{
    Environment& world = Environment::getInstance();
    Effect& effect = Effect::getInstance();
    world.renderBack();
    hero.render();
    world.renderFront();
    effect.renderRain();
    Hud::getInstance().render();
    ScreenSupport::renderCover(flash);
    effect.renderOverlay();
}
