#include "Engine.h"

#include "FloatToInt.h"
#include "Application.h"
#include "ErrorHandler.h"
#include "GFX.h"
#include "KeyMapper.h"
#include "Random.h"
#include "Audio.h"
#include "Text.h"
#include "VirtualPad.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <signal.h>

namespace {

// The tick at which the current idle sleep ends; one for the whole program.
Uint32 nextIdleTick = 0;

// Copies a parameter list by clearing and appending: the parameters' own
// assignment merges values rather than replacing them.
void copyVariables(const std::vector<CommandParam>& from, std::vector<CommandParam>& to)
{
    to.clear();
    for (const CommandParam& param : from)
        to.push_back(param);
}

// SDL turns SIGTERM and SIGINT into a quit request once its events start,
// where the program left them at their default; SIGHUP, which a closed
// terminal sends, it leaves alone, and by default that ends the program on
// the spot, without its shutdown. SIGHUP is given the handler that SDL gave
// SIGTERM, so that it asks the game to end in the same way. A SIGHUP that
// is ignored (nohup) or handled by someone else is left as it is.
void hangUpAsQuitRequest()
{
    struct sigaction terminate = {};
    struct sigaction hangUp = {};
    if (sigaction(SIGTERM, nullptr, &terminate) != 0 || sigaction(SIGHUP, nullptr, &hangUp) != 0)
        return;
    if (terminate.sa_handler == SIG_DFL || terminate.sa_handler == SIG_IGN || hangUp.sa_handler != SIG_DFL)
        return;
    sigaction(SIGHUP, &terminate, nullptr);
}

// Gives SIGHUP its default back while SIGTERM still holds SDL's handler, as
// SDL does for its two signals when it shuts down: its handler must not run
// for a signal once its events are gone.
void restoreHangUp()
{
    struct sigaction terminate = {};
    struct sigaction hangUp = {};
    if (sigaction(SIGTERM, nullptr, &terminate) != 0 || sigaction(SIGHUP, nullptr, &hangUp) != 0)
        return;
    if (hangUp.sa_handler != SIG_DFL && hangUp.sa_handler != SIG_IGN && hangUp.sa_handler == terminate.sa_handler)
        signal(SIGHUP, SIG_DFL);
}

} // namespace

Engine::Engine() : input(nullptr), state(nullptr), frameTimer(nullptr)
{
    setApplicationName("Vantor");
    state = new BaseState();
    setInitialState(StateId::BASE);
    frameTimer = new Timer();
    frameTimer->setMode(MILLI_SECONDS);
    controlMapFile = "NULL";
}

Engine::~Engine()
{
    delete state;
    state = nullptr;
    delete frameTimer;
    frameTimer = nullptr;
    delete input;
    input = nullptr;
    closeAudio();
    quitTTF();
    restoreHangUp();
    SDL_Quit();
}

int Engine::handleArguments(int argc, char** argv)
{
    if (argc < 2)
        return NO_COMMAND_LINE_ARGS;
    for (int i = 1; i < argc; ++i)
    {
        const char* arg = argv[i];
        if (arg[0] != '-' && arg[0] != '/')
            continue;
        // Only the option letter counts; the file name after -C is examined
        // as an argument of its own on the next step.
        switch (arg[1])
        {
        case 'C':
            // A -C at the very end names no file.
            if (i + 1 >= argc)
                return INVALID_COMMAND_LINE;
            controlMapFile = argv[i + 1];
            break;
        case 'F':
            GFX::setFullscreen(true);
            break;
        default:
            return INVALID_COMMAND_LINE;
        }
    }
    return NO_ERRORS;
}

int Engine::init()
{
    return GFX::setVideoMode();
}

void Engine::stateManagement()
{
    const uint id = state->nextState;
    delete state;
    state = nullptr;
    if (id == StateId::BASE)
    {
        state = new BaseState();
        return;
    }
    std::cout << ErrorHandler("Vantor says: ", false).getErrorString(UNDEFINED_STATE) << std::flush;
    std::exit(UNDEFINED_STATE);
}

int Engine::startUp()
{
    GFX::setResolution();
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0)
        return SDL_INIT_FAILED;
    hangUpAsQuitRequest();
    const int result = init();
    if (result != NO_ERRORS)
        return result;
    GFX::showCursor(false);
    const std::string caption = getApplicationName();
    SDL_WM_SetCaption(caption.c_str(), nullptr);
    // Sound and text are optional extras: the game runs without them.
    openAudio();
    initTTF();

    input = new VirtualPad();
    if (controlMapFile != "NULL")
    {
        VirtualPadPlayer& player = input->players[input->currentPlayer];
        if (player.mapper.loadControlMap(controlMapFile) == NO_ERRORS)
            player.mapLoaded = true;
    }
    frameTimer->setMode(FPS60);
    frameTimer->start();
    Random::randomizeSeed();
    return NO_ERRORS;
}

bool Engine::stateLoop()
{
    if (state->quit)
    {
        state->nextState = StateId::NONE;
        return false;
    }

    if (state->needsChange)
    {
        takeStateVariables();
        stateManagement();
        giveStateVariables();
        state->init();
        state->needsChange = false;
        return true;
    }

    state->unlimitedUpdate();
    if (state->needsChange)
        return true;

    const int units = frameTimer->getScaledTicks();

    if (state->paused)
    {
        if (!state->pauseEntered)
        {
            state->onPause();
            state->pauseEntered = true;
        }
        if (units <= 1)
        {
            SDL_Delay(50);
            return true;
        }
        state->pauseInput();
        state->pauseUpdate();
        state->pauseScreen();
        GFX::flip();
        frameTimer->start();
        return true;
    }

    if (state->pauseEntered)
    {
        state->onResume();
        state->pauseEntered = false;
        return true;
    }

    if (units <= 1)
    {
        // Idle passes alternate between a zero sleep that sets the next
        // 16 ms mark and a sleep up to that mark, so the loop never spins.
        // The frame period is open to its owner; a negative or huge one must
        // not reach an unsigned conversion unchecked.
        const Uint32 period = static_cast<Uint32>(std::max(0, FloatToInt::clamped(frameTimer->scaler)));
        const Uint32 now = SDL_GetTicks();
        if (now < nextIdleTick)
        {
            SDL_Delay(nextIdleTick - now);
        }
        else
        {
            nextIdleTick = now + period;
            SDL_Delay(0);
        }
        return true;
    }

    frameTimer->start();
    state->userInput();
    state->update();
    if (!state->needsChange)
    {
        state->render();
        GFX::flip();
    }
    return true;
}

void Engine::setInitialState(const uint& id)
{
    if (state == nullptr)
        state = new BaseState();
    state->needsChange = true;
    state->nextState = id;
}

void Engine::takeStateVariables()
{
    if (state != nullptr)
        copyVariables(state->variables, variables);
}

void Engine::giveStateVariables()
{
    if (state != nullptr)
    {
        copyVariables(variables, state->variables);
        state->setInput(input);
    }
}
