/*
 * Moves and draws one monster. update walks it by vx, turns it when the bottom-middle point of its
 * box reads RED on the environment's mask, and now and then holds it for the idle animation. kill
 * switches it to a falling arc, and once it has dropped off the screen active becomes 0, which
 * makes both update and render return at once. render draws the current animation at the world
 * position less the camera's.
 */
#include "Enemy.h"

#include "Camera.h"
#include "Environment.h"
#include "Hud.h"
#include "SoundSystem.h"
#include "SpriteLoading.h"

#include <cstdlib>

namespace
{
constexpr int WALK_SPEED = 6;
constexpr int IDLE_LAST_FRAME = 11;
constexpr int IDLE_COOLDOWN = 32;

bool isRed(const Colour& c)
{
    return c.r == 255 && c.g == 0 && c.b == 0 && c.a == 255;
}
}

Enemy::Enemy()
    : x(0), y(0), vx(-WALK_SPEED), vy(0), active(1), idleCooldown(0), idle(false), dead(false), current(nullptr),
      walkingLeft(), walkingRight(), idleAnimation(), deadAnimation(), box()
{
    current = &walkingLeft;
    box.setRegion(0, 0, 64, 62);
    using namespace SpriteLoading;
    loadSheet(walkingLeft, "images/Monster_WalkingLeft.png", 4, -1, STEP_50_MS);
    loadSheet(walkingRight, "images/Monster_WalkingRight.png", 4, -1, STEP_50_MS);
    loadSheet(idleAnimation, "images/Monster_Idle.png", 12, -1, STEP_50_MS);
    loadSheet(deadAnimation, "images/Monster_Dead.png", 2, 0, STEP_DEFAULT);
}

Enemy::~Enemy() = default;

void Enemy::render()
{
    if (active == 0)
        return;
    const Camera& camera = Camera::getInstance();
    current->x = static_cast<float>(x - camera.x);
    current->y = static_cast<float>(y - camera.y);
    current->render(current->screen);
}

void Enemy::update()
{
    if (active == 0)
        return;
    if (dead)
    {
        box.setPosition(0, 0);
        vy += 2;
        x += vx;
        y += vy;
        // It leaves only once its y is more than 480, the screen height, below the camera's top.
        if (y - Camera::getInstance().y > 480)
            active = 0;
        return;
    }

    current->update();
    const int r = std::rand();
    // About one update in fifty starts a pause, and only after 32 walking updates have counted the
    // cooldown down since the last one.
    if (r % 50 == 1 && !idle && idleCooldown == 0)
    {
        idle = true;
        current = &idleAnimation;
    }
    if (idle)
    {
        // The pause ends as its last frame comes up, so that frame is never
        // drawn; the enemy stands still meanwhile.
        if (current->frame == IDLE_LAST_FRAME)
        {
            current->frame = 0;
            idle = false;
            // The walk resumes in the direction of vx, which the pause left unchanged.
            current = vx < 0 ? &walkingLeft : &walkingRight;
            idleCooldown = IDLE_COOLDOWN;
        }
        return;
    }

    if (idleCooldown != 0)
        --idleCooldown;
    x += vx;
    y += vy;
    box.setPosition(x, y);
    // No mask holds no marks, so the enemy walks on.
    const CollisionMask* mask = Environment::getInstance().mask.get();
    // The point (32, 64) of the 64 by 62 box lies just below the middle of its bottom edge. On
    // RED, vx is reversed and applied once, which undoes the step just taken along x, so the enemy
    // does not stay on the mark.
    if (mask != nullptr && isRed(box.getPixel(*mask, 32, 64)))
    {
        vx = -vx;
        x += vx;
        y += vy;
        box.setPosition(x, y);
    }
    if (vx < 0)
        current = &walkingLeft;
    else if (vx > 0)
        current = &walkingRight;
}

void Enemy::kill(Facing facing)
{
    if (dead)
        return;
    Hud::getInstance().score += 500;
    SoundSystem::getInstance().play(SOUND_KILL);
    dead = true;
    current = &deadAnimation;
    if (facing == FACING_LEFT)
    {
        vx = -16;
        deadAnimation.frame = 1;
    }
    else
    {
        vx = 16;
        deadAnimation.frame = 0;
    }
    // With vy growing by 2 each update, the body rises for 7 updates, 14 + 12 + ... + 2 = 56
    // pixels, before it falls.
    vy = -14;
}
