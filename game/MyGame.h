#ifndef MYGAME_H
#define MYGAME_H

#include "Engine.h"

// The game's application: the engine with the game's caption, its 800 x 480
// window and its factory of screens.
class MyGame : public Engine
{
public:
    MyGame();
    ~MyGame() override;

    // Asks for the title screen and opens the window; its result is that of
    // opening the video mode.
    int init() override;
    // Deletes the current screen, then builds the one it asked for.
    void stateManagement() override;
};

#endif
