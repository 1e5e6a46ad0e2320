/*
 * Drives the player's character from pad input through walking, jumping, attacking, landing and
 * being hurt, with all positions in level pixels and the camera following. handleInput moves the
 * hero sideways and starts jumps and attacks. update applies gravity, settles the hero against the
 * current part's collision mask, tests enemies and items through the Environment, and places the
 * current animation in screen coordinates; render draws it. The head, body and feet boxes move
 * only through move, so every position change must go through it. A part change waits in pendingX
 * and pendingY until the fade overlay is opaque.
 */
#include "Hero.h"

#include "Camera.h"
#include "CollisionMask.h"
#include "Effect.h"
#include "Environment.h"
#include "Hud.h"
#include "SoundSystem.h"
#include "SpriteLoading.h"
#include "VirtualPad.h"

namespace
{
constexpr int WALK_STEP = 12;
// Gravity is added before each move, so a jump from -24 rises 22 + 20 + ... + 2 = 132 pixels over
// 11 updates before vy reaches 0; the fall speed stops growing at exactly 16.
constexpr int JUMP_SPEED = -24;
constexpr int GRAVITY = 2;
constexpr int FALL_SPEED = 16;
constexpr int CAMERA_STEP = 12;
// Counted in render calls, not updates: render lowers hurtTimer once per call.
constexpr int HURT_RENDERS = 48;

struct AnimationFile
{
    const char* file;
    uint frames;
    int loops;
    SpriteLoading::StepTime step;
};

// One entry per animation up to PAIN; UMBRELLA_IMPACT, the last kind, is a single picture loaded
// apart, hence the count less one.
const AnimationFile FILES[HERO_ANIMATION_COUNT - 1] = {
    {"images/Hero_StandingLeft.png", 4, -1, SpriteLoading::STEP_100_MS},
    {"images/Hero_StandingRight.png", 4, -1, SpriteLoading::STEP_100_MS},
    {"images/Hero_WalkingLeft.png", 8, -1, SpriteLoading::STEP_50_MS},
    {"images/Hero_WalkingRight.png", 8, -1, SpriteLoading::STEP_50_MS},
    {"images/Hero_JumpingLeft.png", 4, -1, SpriteLoading::STEP_100_MS},
    {"images/Hero_JumpingRight.png", 4, -1, SpriteLoading::STEP_100_MS},
    {"images/Hero_FallingLeft.png", 4, -1, SpriteLoading::STEP_100_MS},
    {"images/Hero_FallingRight.png", 4, -1, SpriteLoading::STEP_100_MS},
    {"images/Hero_AttackLeft.png", 8, 0, SpriteLoading::STEP_50_MS},
    {"images/Hero_AttackRight.png", 8, 0, SpriteLoading::STEP_50_MS},
    {"images/Hero_AttackJumpLeft.png", 8, 0, SpriteLoading::STEP_50_MS},
    {"images/Hero_AttackJumpRight.png", 8, 0, SpriteLoading::STEP_50_MS},
    {"images/Hero_Pain.png", 2, 0, SpriteLoading::STEP_DEFAULT},
};

bool isWhite(const Colour& c)
{
    return c.r == 255 && c.g == 255 && c.b == 255;
}
}

// Starts airborne with vy at FALL_SPEED, so the first updates drop the hero onto the ground;
// landedOnce keeps that first landing silent.
Hero::Hero()
    : x(420), y(871), pendingX(-1), pendingY(-1), vy(FALL_SPEED), impactX(0), impactY(0), facing(FACING_RIGHT),
      hurtTimer(0), impactVisible(false), contactPhase(false), current(nullptr), animations(), feet(), body(),
      head(), airborne(true), attacking(false), hurtBlink(false), blinkDraw(false), input(nullptr), stepReady(true),
      landedOnce(false), attackBox(), contactBox(), pickupBox()
{
    for (int k = 0; k < HERO_ANIMATION_COUNT - 1; ++k)
        SpriteLoading::loadSheet(animations[k], FILES[k].file, FILES[k].frames, FILES[k].loops, FILES[k].step);
    SpriteLoading::loadSingle(animations[UMBRELLA_IMPACT], "images/Umbrella_Impact.png");
    current = &animation(STANDING_RIGHT);
    current->x = static_cast<float>(x);
    current->y = static_cast<float>(y);
    // The boxes get their sizes here; their positions follow x and y from the first move call, 60
    // pixels in from the frame's left. Stacked, they cover rows 0 to 141 of the 144-high frame.
    head.setRegion(60, 0, 60, 12);
    body.setRegion(60, 12, 60, 106);
    feet.setRegion(60, 118, 60, 24);
    Camera::getInstance().setTrackedSize(180, 144);
}

Hero::~Hero() = default;

AnimatedSprite& Hero::animation(HeroAnimation which)
{
    return animations[which];
}

AnimatedSprite* Hero::byFacing(HeroAnimation left, HeroAnimation right)
{
    return &animation(facing == FACING_LEFT ? left : right);
}

// Null when no pad is attached or it has no players, so the direction tests below read as nothing
// pressed.
const VirtualPadPlayer* Hero::player() const
{
    if (input == nullptr || input->players == nullptr)
        return nullptr;
    return &input->players[input->currentPlayer];
}

// Left and right held together count as neither, so the hero neither turns nor walks.
bool Hero::leftOnly() const
{
    const VirtualPadPlayer* p = player();
    return p != nullptr && p->left != 0 && p->right == 0;
}

bool Hero::rightOnly() const
{
    const VirtualPadPlayer* p = player();
    return p != nullptr && p->right != 0 && p->left == 0;
}

void Hero::move(int dx, int dy)
{
    x += dx;
    y += dy;
    head.setPosition(x + 60, y);
    body.setPosition(x + 60, y + 12);
    feet.setPosition(x + 60, y + 118);
}

// The step sound plays once on the ground, then rearms only when the animation shows frame 1 or 5.
// After the move, the body is pushed back one pixel at a time against the walk until it leaves
// BLACK: a step of -12 into a wall 5 pixels deep ends with 5 pushes to the right.
void Hero::walk(int d)
{
    if (stepReady && !airborne)
    {
        SoundSystem::getInstance().play(SOUND_STEP);
        stepReady = false;
    }
    else if (current->frame == 1 || current->frame == 5)
        stepReady = true;
    move(d, 0);
    const CollisionMask& mask = Environment::getInstance().currentMask();
    const int back = d < 0 ? 1 : -1;
    while (body.touchesBlack(mask, 0, 0))
        move(back, 0);
}

void Hero::handleInput()
{
    const VirtualPadPlayer* p = player();
    const CollisionMask& mask = Environment::getInstance().currentMask();
    // A ground attack roots the hero, while an air attack can still drift. The hero walks only the
    // way it already faces, because facing is changed in update, not here.
    if (airborne || !attacking)
    {
        if (leftOnly() && facing == FACING_LEFT)
            walk(-WALK_STEP);
        else if (rightOnly() && facing == FACING_RIGHT)
            walk(WALK_STEP);

        // A jump and an attack can start in the same call: the jump sets airborne first, so the
        // attack takes the jumping variant. resetX and resetA consume the presses so that a held
        // button does not repeat.
        if (!attacking && p != nullptr)
        {
            if (p->x != 0 && vy == STANDING)
            {
                SoundSystem::getInstance().play(SOUND_JUMP);
                vy = JUMP_SPEED;
                airborne = true;
                current = byFacing(JUMPING_LEFT, JUMPING_RIGHT);
                input->resetX();
            }
            if (p->a != 0)
            {
                SoundSystem::getInstance().play(SOUND_ATTACK);
                attacking = true;
                current = airborne ? byFacing(ATTACK_JUMP_LEFT, ATTACK_JUMP_RIGHT) : byFacing(ATTACK_LEFT, ATTACK_RIGHT);
                current->frame = 0;
                input->resetA();
            }
        }
    }

    // Pushes the hero down out of a BLACK ceiling and cancels the rise; gravity turns vy = 0 into
    // a fall on the next update.
    if (head.touchesBlack(mask, 0, 0))
    {
        while (head.touchesBlack(mask, 0, 0))
            move(0, 1);
        if (vy < 0)
            vy = 0;
    }
    steerCamera();
}

// Horizontal steps are 12 pixels a frame, so the camera can trail the hero; vertical steps loop
// one pixel at a time until the hero is inside the dead zone. Leftward needs camera x above 180,
// rightward camera x up to partWidth - 12; upward stops at camera y 0, and downward runs only when
// camera y starts at or below partHeight.
void Hero::steerCamera()
{
    Camera& camera = Camera::getInstance();
    const Environment& world = Environment::getInstance();
    if (camera.x > 180 && x - camera.x < camera.deadZoneLeft)
        camera.move(-CAMERA_STEP, 0);
    if (camera.x <= world.partWidth - CAMERA_STEP && x - camera.x > camera.deadZoneRight)
        camera.move(CAMERA_STEP, 0);
    while (camera.y != 0 && y - camera.y < camera.deadZoneTop)
        camera.move(0, -1);
    if (camera.y <= world.partHeight)
        while (y - camera.y > camera.deadZoneBottom)
            camera.move(0, 1);
}

// Three probes on the bottom row of the feet box: getPixel clamps dx 60 and dy 24 to 59 and 23, so
// they read the left edge, the middle and the right edge.
bool Hero::anyProbeWhite(const CollisionMask& mask) const
{
    return isWhite(feet.getPixel(mask, 0, 24)) || isWhite(feet.getPixel(mask, 30, 24)) ||
           isWhite(feet.getPixel(mask, 60, 24));
}

// True only when all three probes lie off the mask's picture.
bool Hero::probesOutside(const CollisionMask& mask) const
{
    const int row = feet.y + feet.height - 1;
    return !mask.contains(feet.x, row) && !mask.contains(feet.x + 30, row) &&
           !mask.contains(feet.x + feet.width - 1, row);
}

// While standing, vy is 17, above FALL_SPEED, so update adds no gravity and moves the hero 17
// pixels down each frame; land then lifts it back onto the floor. WHITE stops the hero only from
// above: with vy at or below 0 it passes through, and when falling into WHITE it climbs until no
// probe reads WHITE.
void Hero::land(const CollisionMask& mask)
{
    if (anyProbeWhite(mask))
    {
        if (vy <= 0)
            return;
        // Outside the picture everything reads WHITE, so the climb onto a
        // floor stops once the probes have left the picture, and at most
        // after the picture's height: no position can hold the game here.
        const int limit = static_cast<int>(mask.image.getHeight());
        for (int steps = 0;; ++steps)
        {
            if (!anyProbeWhite(mask))
            {
                vy = STANDING;
                return;
            }
            if (probesOutside(mask) || steps >= limit)
                return;
            move(0, -1);
        }
    }
    // BLACK stops the hero from any direction: the feet are lifted out of it one pixel at a time.
    if (feet.touchesBlack(mask, 0, 0))
        vy = STANDING;
    while (feet.touchesBlack(mask, 0, 0))
        move(0, -1);
    // Tests one pixel under the feet; with no BLACK there, as after walking off a ledge, the hero
    // starts to fall at full speed.
    if (vy == STANDING)
    {
        move(0, 1);
        if (!feet.touchesBlack(mask, 0, 0))
            vy = FALL_SPEED;
        move(0, -1);
    }
}

// Turns the level position into a screen position by subtracting the camera; the attack sprites
// are drawn 30 pixels further left.
void Hero::placeCurrent(int offsetX)
{
    const Camera& camera = Camera::getInstance();
    current->x = static_cast<float>(x - camera.x + offsetX);
    current->y = static_cast<float>(y - camera.y);
}

void Hero::update()
{
    Environment& world = Environment::getInstance();
    Camera& camera = Camera::getInstance();

    // While a part change waits, nothing moves until the overlay is fully opaque. The hero is then
    // set at the entry point, and the frame ends without physics. A pendingX of 0 or below means
    // no change waits.
    if (pendingX > 0)
    {
        if (Effect::getInstance().alpha != 255)
            return;
        // The part is entered first, so the camera goes by the width of the
        // part the hero enters, not of the one it left.
        world.enterPendingPart();
        // A screen x above 800 puts the camera at (180, 0); a screen x below -180 puts it at the
        // entered part's partWidth.
        if (x - camera.x > 800)
            camera.setPosition(180, 0);
        if (x - camera.x < -180)
            camera.setPosition(world.partWidth, 0);
        x = pendingX;
        y = pendingY;
        pendingX = -1;
        pendingY = -1;
        // Moves the head, body and feet boxes onto the new position.
        move(0, 0);
        return;
    }

    bool attackEnded = false;
    // Attacks end on frame 6 of their 8, handing over to standing, jumping or falling by the
    // current state; the state block below is skipped for this frame.
    if (attacking && current->frame == 6)
    {
        current->frame = 0;
        if (!airborne)
            current = byFacing(STANDING_LEFT, STANDING_RIGHT);
        else if (vy <= 0)
            current = byFacing(JUMPING_LEFT, JUMPING_RIGHT);
        else
        {
            current = byFacing(FALLING_LEFT, FALLING_RIGHT);
            airborne = true;
        }
        attacking = false;
        current->frame = 0;
        attackEnded = true;
    }
    else if (!attacking)
    {
        if (leftOnly())
            facing = FACING_LEFT;
        else if (rightOnly())
            facing = FACING_RIGHT;
    }

    if (!attackEnded)
    {
        // Landing during a jumping attack switches to the ground attack at the same frame, so the
        // swing carries on.
        if (vy == STANDING)
        {
            if (attacking)
            {
                const uint frame = current->frame;
                current = byFacing(ATTACK_LEFT, ATTACK_RIGHT);
                current->frame = frame;
                if (airborne)
                    SoundSystem::getInstance().play(SOUND_LAND);
            }
            else
            {
                if (airborne && landedOnce)
                    SoundSystem::getInstance().play(SOUND_LAND);
                landedOnce = true;
                if (facing == FACING_LEFT)
                    current = &animation(leftOnly() ? WALKING_LEFT : STANDING_LEFT);
                else
                    current = &animation(rightOnly() ? WALKING_RIGHT : STANDING_RIGHT);
            }
            airborne = false;
        }
        else if (vy <= 0)
        {
            airborne = true;
            if (!attacking)
                current = byFacing(JUMPING_LEFT, JUMPING_RIGHT);
        }
        else
        {
            airborne = true;
            if (!attacking)
                current = byFacing(FALLING_LEFT, FALLING_RIGHT);
        }
    }

    placeCurrent(0);
    if (vy < FALL_SPEED)
        vy += GRAVITY;
    move(0, vy);
    land(world.currentMask());

    // For the first two renders after a hit, hurtTimer is 48 or 47, so the pain picture holds the
    // frame picked by facing.
    if (hurtTimer <= 46)
        current->update();

    if (attacking)
    {
        placeCurrent(-30);
        // Hits count from frame 3 on. The 64 x 80 box starts 10 pixels beyond the body: x + 130
        // against the body's right edge at x + 120, and x - 14 + 64 = x + 50 against its left edge
        // at x + 60.
        if (current->frame >= 3)
        {
            const int boxX = facing == FACING_LEFT ? x - 14 : x + 130;
            attackBox.setRegion(boxX, y + 48, 64, 80);
            world.hitEnemies(attackBox, facing);
            if (world.touchesEnemy(attackBox))
            {
                // The impact picture sits 40 pixels further out than the box and is hidden once
                // the animation reaches frame 5.
                impactX = facing == FACING_LEFT ? x - 54 : x + 170;
                impactY = y + 48;
                impactVisible = true;
            }
        }
    }

    if (impactVisible)
    {
        AnimatedSprite& impact = animation(UMBRELLA_IMPACT);
        impact.x = static_cast<float>(impactX - camera.x);
        impact.y = static_cast<float>(impactY - camera.y);
        if (current->frame >= 5)
            impactVisible = false;
    }

    // Contact and pick-up run on every second update: one call only sets contactPhase, and the
    // next tests and clears it.
    if (!contactPhase)
    {
        contactPhase = true;
        return;
    }
    // While blinking, the hero cannot be hurt again; a hit costs one health and starts 48 renders
    // of blinking.
    if (!hurtBlink)
    {
        contactBox.setRegion(x + 60, y + 12, 60, 106);
        if (world.touchesEnemy(contactBox))
        {
            current = &animation(PAIN);
            placeCurrent(0);
            current->frame = facing == FACING_LEFT ? 0 : 1;
            hurtBlink = true;
            Hud::getInstance().addHealth(-1);
            hurtTimer = HURT_RENDERS;
            blinkDraw = true;
            SoundSystem::getInstance().play(SOUND_PAIN);
        }
    }
    // The pick-up box is the body's box with only its first 100 rows.
    pickupBox.setRegion(x + 60, y + 12, 60, 100);
    world.collectItems(pickupBox);
    contactPhase = false;
}

// While hurt, only every other call draws, so 24 of the 48 renders show the hero; hurtTimer counts
// down here and ends the blink at 0.
void Hero::render()
{
    if (hurtBlink)
    {
        if (blinkDraw)
        {
            current->render(current->screen);
            blinkDraw = false;
        }
        else
            blinkDraw = true;
        --hurtTimer;
        if (hurtTimer == 0)
            hurtBlink = false;
    }
    else
        current->render(current->screen);
    if (impactVisible)
    {
        AnimatedSprite& impact = animation(UMBRELLA_IMPACT);
        impact.render(impact.screen);
    }
}
