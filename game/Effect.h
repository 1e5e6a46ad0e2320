#ifndef EFFECT_H
#define EFFECT_H

#include "Colour.h"
#include "Rectangle.h"

// One drop of rain: a short slanted line from (x + slantX, y - slantY) down
// to its head (x, y). x and y of -1000 mark a free drop.
struct RainDrop
{
    float x;
    float y;
    float slantX;
    float slantY;
    // (slantX, slantY) scaled to length 1: the drop's direction of fall.
    float unitX;
    float unitY;
};

// The game's screen effects: a full-screen overlay that fades in and out,
// and the rain. Every screen fades through this one object, and its opacity
// is the clock of the screen changes: screens take keys while it is clear
// (alpha 0) and move on once it is opaque (alpha 255).
class Effect
{
public:
    static const int DROP_COUNT = 128;
    // A drop's x and y while it is free.
    static constexpr float FREE_DROP = -1000.0f;

    // The one effect object, made on first use (opaque black) and never
    // deleted.
    static Effect& getInstance();

    Effect();
    virtual ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    // The overlay becomes clear by speed per frame, from the current alpha.
    void fadeIn(int speed);
    // The overlay becomes opaque in the colour by speed per frame, from the
    // current alpha.
    void fadeOut(int speed, const Colour& colour);
    // One fade step; once per frame.
    void update();
    // Draws and moves the rain while rain is set.
    void renderRain();
    // Draws the overlay unless it is clear.
    void renderOverlay();
    void render();

    Rectangle overlay;
    // -1 while fading in, +1 while fading out.
    int direction;
    // 0 clear to 255 opaque.
    int alpha;
    // The change of alpha per frame.
    int speed;
    bool rain;
    RainDrop drops[DROP_COUNT];
};

#endif
