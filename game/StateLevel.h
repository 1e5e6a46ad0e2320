#ifndef STATELEVEL_H
#define STATELEVEL_H

#include "BaseState.h"
#include "Hero.h"
#include "Music.h"
#include "Rectangle.h"

// The screen of play. It owns the hero and the level music and drives the
// level world, camera, effects and HUD once a frame. The level ends when the
// hero's health runs out (a white flash, then the fade to black) or when the
// hero walks out at the right; leaving at the left enters the previous part.
// Either ending goes on to the credits once the overlay is opaque.
class StateLevel : public BaseState
{
public:
    StateLevel();
    ~StateLevel() override;

    void init() override;
    void userInput() override;
    void update() override;
    void render() override;

    Hero hero;
    Music music;
    // Set once the level ends; the hero then neither reads input nor moves.
    bool ending;
    int flashAlpha;
    Rectangle flash;
};

#endif
