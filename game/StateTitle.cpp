#include "StateTitle.h"

#include "Effect.h"
#include "GameStateId.h"
#include "LoadReport.h"
#include "ScreenSupport.h"
#include "SoundSystem.h"
#include "VirtualPad.h"

#include <SDL_mixer.h>
#include <algorithm>

namespace {

const char* const screenFiles[StateTitle::LOGO_COUNT + 1] = {
    "images/Corvane.png", "images/Vantor.png", "images/Tesk1.png", "images/Tesk2.png",
    "images/Title_Background.png"};

// Frames a logo stays clear before it fades out.
const int LOGO_HOLD = 64;
const int LOGO_FADE_SPEED = 8;
const int START_FADE_SPEED = 4;
const int FLASH_STEP = 75;
const int MUSIC_START_VOLUME = 20;
const int MUSIC_FULL_VOLUME = 100;
const int MUSIC_SWELL_STEP = 2;
const int MUSIC_DROP_STEP = 75;
const int BLINK_STEP = 5;
const char* const MUSIC_FILE = "Sounds/Rain.ogg";

} // namespace

StateTitle::StateTitle()
    : phase(0), counter(0), blinkStep(BLINK_STEP), flashAlpha(0), startPressed(false)
{
}

StateTitle::~StateTitle()
{
}

void StateTitle::init()
{
    SoundSystem::getInstance().loadSounds();
    phase = 0;
    counter = 0;

    // The logos cover the whole screen, so a transparent colour that their
    // files carry is not applied; the title picture keeps its own.
    for (int i = 0; i <= LOGO_COUNT; ++i)
        ScreenSupport::loadScreen(screens[i], screenFiles[i], i < LOGO_COUNT);
    ScreenSupport::loadSprite(titleLogo, "images/Title_Logo.png");
    ScreenSupport::loadSprite(pressStart, "images/Title_PressStart.png");
    titleLogo.position = Vector2df(0.0f, 0.0f);

    pressStart.image.setAlpha(0);
    pressStart.position = Vector2df(320.0f, 368.0f);
    startPressed = false;
    blinkStep = BLINK_STEP;

    LoadReport::checkFile(music.loadMusic(MUSIC_FILE), MUSIC_FILE);
    music.setLooping(true);
    music.play();
    music.setVolume(MUSIC_START_VOLUME);

    ScreenSupport::setUpCover(flash, WHITE, 0);
    flashAlpha = 0;

    // The effect is made opaque black, so the first logo fades in from black.
    Effect::getInstance().fadeIn(LOGO_FADE_SPEED);
}

void StateTitle::userInput()
{
    const VirtualPadPlayer* player = ScreenSupport::pollAndCheckQuit(*this);
    if (player == nullptr)
        return;
    Effect& effect = Effect::getInstance();
    // Once taken, START cannot be taken again: the overlay is no longer clear.
    if (effect.alpha == 0 && phase == TITLE_PHASE && player->start != 0)
    {
        startPressed = true;
        effect.fadeOut(START_FADE_SPEED, ScreenSupport::named(BLACK));
        SoundSystem::getInstance().play(SOUND_THUNDER4);
    }
}

void StateTitle::update()
{
    Effect& effect = Effect::getInstance();
    SoundSystem& sounds = SoundSystem::getInstance();
    effect.update();

    if (startPressed && flashAlpha != 255)
    {
        flashAlpha += FLASH_STEP;
        const int volume = Mix_VolumeMusic(-1);
        if (volume != 0)
            music.setVolume(std::max(volume - MUSIC_DROP_STEP, 0));
        flashAlpha = std::min(flashAlpha, 255);
        ScreenSupport::setCoverAlpha(flash, flashAlpha);
    }

    if (effect.alpha == 255 && startPressed)
    {
        nextState = StateId::STORY;
        needsChange = true;
    }

    if (phase < TITLE_PHASE)
    {
        if (effect.alpha == 0)
            ++counter;
        if (counter >= LOGO_HOLD)
        {
            if (counter == LOGO_HOLD)
                effect.fadeOut(LOGO_FADE_SPEED, ScreenSupport::named(BLACK));
            if (effect.alpha == 255)
            {
                ++phase;
                if (phase == 1)
                    sounds.play(SOUND_THUNDER2);
                else if (phase == 2)
                    sounds.play(SOUND_THUNDER3);
                effect.fadeIn(LOGO_FADE_SPEED);
            }
            ++counter;
            if (effect.alpha == 0 && effect.direction == -1)
                counter = 0;
        }
        // Asked for every frame until the first logo is clear; the sound
        // bank does not start a clap over itself.
        if (counter == 0 && phase == 0)
            sounds.play(SOUND_THUNDER1);
    }

    if (phase == TITLE_PHASE)
    {
        effect.rain = true;
        const int alpha = (pressStart.image.getAlpha() + blinkStep + 256) % 256;
        pressStart.image.setAlpha(static_cast<uint8>(alpha));
        if (alpha == 0 || alpha == 255)
            blinkStep = -blinkStep;
    }

    const int volume = Mix_VolumeMusic(-1);
    if (volume != MUSIC_FULL_VOLUME && !startPressed)
        music.setVolume(volume + MUSIC_SWELL_STEP);
}

void StateTitle::render()
{
    Effect& effect = Effect::getInstance();
    Background& shown = screens[phase];
    shown.render(shown.screen);
    // The rain falls behind the logo and the plate.
    effect.renderRain();
    if (phase == TITLE_PHASE)
    {
        titleLogo.render(titleLogo.screen);
        pressStart.render(pressStart.screen);
    }
    ScreenSupport::renderCover(flash);
    effect.renderOverlay();
}
