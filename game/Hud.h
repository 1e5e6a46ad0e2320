#ifndef HUD_H
#define HUD_H

#include "Image.h"
#include "Sprite.h"

// The heads-up display of the level: health icons, lives and the score.
// There is one for the whole program, made on first use and never deleted,
// so health and score live as long as the process.
class Hud
{
public:
    static Hud& getInstance();

    Hud();
    virtual ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    // Gains stop at full health (5); losses have no lower bound.
    void addHealth(int n);
    void render();

    int health;
    int lives;
    // Items and enemies add to it directly.
    int score;
    Sprite hud;
    Sprite hud2;
    Sprite healthIcon;
    // Ten cells across: cell d shows the digit d.
    Image digits;
};

#endif
