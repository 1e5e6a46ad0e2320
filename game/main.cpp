// The program entry of Lumbrook.
#include "ErrorHandler.h"
#include "MyGame.h"

#include <SDL.h>
#include <cstdlib>
#include <iostream>

int SDL_main(int argc, char** argv);

namespace {

// Report lines go out at once: a line printed before a crash must not stay
// behind in the buffer of a pipe.
void report(const ErrorHandler& handler, int code)
{
    std::cout << handler.getErrorString(code) << std::flush;
}

} // namespace

// Drives the game through its whole life and reports each stage.
int SDL_main(int argc, char** argv)
{
    const ErrorHandler handler("Vantor says: ", false);
    MyGame* game = new MyGame();
    report(handler, game->handleArguments(argc, argv));
    const int started = game->startUp();
    report(handler, started);
    // Without a started engine the loop would wait for frames and input that
    // never come, so a failed start goes straight to shutdown and ends in
    // failure.
    if (started == NO_ERRORS)
    {
        while (game->stateLoop())
        {
        }
    }
    report(handler, SHUTTING_DOWN);
    delete game;
    report(handler, GOODBYE);
    SDL_Quit();
    return started == NO_ERRORS ? 0 : started;
}

// SDL has no start-up library on this platform: the entry does its part,
// making sure SDL is shut down however the program ends.
int main(int argc, char** argv)
{
    std::atexit(SDL_Quit);
    return SDL_main(argc, argv);
}
