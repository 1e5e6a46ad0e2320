#ifndef HERO_H
#define HERO_H

#include "AnimatedSprite.h"
#include "Facing.h"
#include "HitRegion.h"

class CollisionMask;
class VirtualPad;
class VirtualPadPlayer;

// The hero's animations, in the order of the hero's sprites.
enum HeroAnimation
{
    STANDING_LEFT,
    STANDING_RIGHT,
    WALKING_LEFT,
    WALKING_RIGHT,
    JUMPING_LEFT,
    JUMPING_RIGHT,
    FALLING_LEFT,
    FALLING_RIGHT,
    ATTACK_LEFT,
    ATTACK_RIGHT,
    ATTACK_JUMP_LEFT,
    ATTACK_JUMP_RIGHT,
    PAIN,
    UMBRELLA_IMPACT,
    HERO_ANIMATION_COUNT
};

// The player's character. (x, y) is the top-left of its 180 x 144 frame;
// the head, body and feet boxes follow it. It walks 12 pixels a frame,
// jumps with a speed of -24 under a gravity of 2 (falling at most 16), lands
// on BLACK and from above on WHITE, is pushed out of walls and ceilings one
// pixel at a time, attacks with its umbrella, is hurt by enemy contact and
// picks up items. A vertical speed of 17 means standing on ground.
class Hero
{
public:
    // The speed that stands for "on the ground".
    static constexpr int STANDING = 17;

    Hero();
    virtual ~Hero();
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;

    void move(int dx, int dy);
    // Walking, jumping, attacking, the ceiling and the camera; once a frame.
    void handleInput();
    // Entry into a new part, facing, animation, gravity and ground, the
    // attack's hits, enemy contact and pick-up; once a frame.
    void update();
    void render();

    // The animation of a kind.
    AnimatedSprite& animation(HeroAnimation which);

    int x;
    int y;
    int pendingX;
    int pendingY;
    int vy;
    int impactX;
    int impactY;
    Facing facing;
    int hurtTimer;
    bool impactVisible;
    bool contactPhase;
    AnimatedSprite* current;
    AnimatedSprite animations[HERO_ANIMATION_COUNT];
    HitRegion feet;
    HitRegion body;
    HitRegion head;
    bool airborne;
    bool attacking;
    bool hurtBlink;
    bool blinkDraw;
    VirtualPad* input;
    bool stepReady;
    bool landedOnce;

private:
    const VirtualPadPlayer* player() const;
    bool leftOnly() const;
    bool rightOnly() const;
    // One of a pair by facing.
    AnimatedSprite* byFacing(HeroAnimation left, HeroAnimation right);
    void walk(int d);
    void steerCamera();
    void land(const CollisionMask& mask);
    bool anyProbeWhite(const CollisionMask& mask) const;
    bool probesOutside(const CollisionMask& mask) const;
    void placeCurrent(int offsetX);
    // The short-lived boxes of the attack, the contact test and the pick-up,
    // kept so that their outlines are not rebuilt every frame.
    HitRegion attackBox;
    HitRegion contactBox;
    HitRegion pickupBox;
};

#endif
