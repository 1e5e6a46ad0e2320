#ifndef ENEMY_H
#define ENEMY_H

#include "AnimatedSprite.h"
#include "Facing.h"
#include "HitRegion.h"

// A walking monster: it walks its row at 6 pixels an update, turns on the
// RED marks of the current collision mask, now and then pauses for an idle
// animation, and once hit flies off in an arc and leaves the game.
class Enemy
{
public:
    Enemy();
    virtual ~Enemy();
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    virtual void render();
    virtual void update();
    // Knocks the enemy out towards the hero's facing; once only.
    void kill(Facing facing);

    int x;
    int y;
    int vx;
    int vy;
    int active;
    int idleCooldown;
    bool idle;
    bool dead;
    AnimatedSprite* current;
    AnimatedSprite walkingLeft;
    AnimatedSprite walkingRight;
    AnimatedSprite idleAnimation;
    AnimatedSprite deadAnimation;
    HitRegion box;
};

#endif
