#include "StateLevel.h"

#include "Camera.h"
#include "Effect.h"
#include "Environment.h"
#include "GameStateId.h"
#include "Hud.h"
#include "SoundSystem.h"
#include "VirtualPad.h"

#include <SDL_mixer.h>

namespace
{
constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 480;
constexpr int FLASH_STEP = 75;
constexpr int MUSIC_STEP = 75;

Colour named(NamedColour n)
{
    Colour c;
    c.setColour(n);
    return c;
}
}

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
    music.loadMusic("Sounds/RainAndThunder.ogg");
    music.setLooping(true);
    music.play();
    music.setVolume(MIX_MAX_VOLUME);
    effect.rain = true;
    ending = false;
    effect.fadeIn(8);

    flash.colour = named(WHITE);
    flash.width = SCREEN_W;
    flash.height = SCREEN_H;
    flash.position.x = 0.0f;
    flash.position.y = 0.0f;
    flash.ensureSurface();
    flash.refresh();
    flash.colour.a = 0;
    if (flash.surface != nullptr)
        SDL_SetAlpha(flash.surface, SDL_SRCALPHA | SDL_RLEACCEL, 0);
    flashAlpha = 0;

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
    if (input == nullptr)
        return;
    input->update();
    const VirtualPadPlayer& player = input->players[input->currentPlayer];
    if (player.quit != 0 || player.select != 0)
    {
        quit = true;
        nextState = StateId::NONE;
    }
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
            flash.colour.a = static_cast<uint8>(flashAlpha);
            if (flash.surface != nullptr)
                SDL_SetAlpha(flash.surface, SDL_SRCALPHA | SDL_RLEACCEL, static_cast<uint8>(flashAlpha));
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
        const std::pair<int, int> start = world.getHeroStart(PREVIOUS_PART);
        hero.pendingX = start.first;
        hero.pendingY = start.second;
        world.changePart(PREVIOUS_PART);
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
    flash.render(flash.screen);
    effect.renderOverlay();
}
