#ifndef PARTICLE_H
#define PARTICLE_H

#include <SDL.h>

#include "Colour.h"
#include "ParticleType.h"
#include "Pixel.h"
#include "RandomRange.h"
#include "Timer.h"
#include "Types.h"
#include "Vectors.h"

// A point moved by a simple integration step and optionally shaken by a
// jitter, drawn as one pixel; also the base of the other particle kinds.
// Gravity feeds the acceleration, not the velocity, so a constant gravity
// makes the position grow cubically with the steps.
//
// Emitters and colliders read and write the fields directly. The colour of
// the pixel (its alpha byte included) is the particle's colour and alpha for
// every kind.
class Particle
{
public:
    Particle();
    explicit Particle(const Vector2df& p);
    Particle(const float& x, const float& y);
    virtual ~Particle();

    // A particle is owned through a pointer by its emitter and never copied.
    Particle(const Particle&) = delete;
    Particle& operator=(const Particle&) = delete;

    // One step: age, clock restart, motion, jitter.
    virtual void update();
    // Draws the pixel at the position truncated toward zero; nothing without
    // a position.
    virtual void render(SDL_Surface* dst);
    // Lowers the pixel's alpha by amount, wrapping modulo 256, and gives the
    // new alpha to the pixel's surface.
    virtual void changeAlpha(const float& amount);
    virtual void setAlpha(const uint8& value);

    // Back to a white, still particle without jitter; the position stays.
    void init();
    void setPosition(const float& x, const float& y);
    void setPosition(const Vector2df& p);
    // Keeps the surface's alpha as it is.
    void setColour(const Colour& c);
    // Opaque, the surface's alpha included.
    void setColour(const uint8& r, const uint8& g, const uint8& b);
    // Jitter on, with draws in [0, trunc(2 d)) shifted by -d.
    void setDeviation(const float& d);
    void setAcceleration(const Vector2df& a);
    void setGravity(const Vector2df& g);
    // Red, green and blue lowered by amount, each wrapping modulo 256.
    void fadeColour(const float& amount);
    // Red, green and blue lowered by c's, each stopping at 0.
    void subtractColour(const Colour& c);
    // The step of update without restarting the clock, for every kind.
    void advance();
    // Whether both coordinates are numbers. A NaN (from a NaN velocity, say)
    // stays NaN at every step and compares false with every bound: such a
    // particle is not drawn, and its emitter respawns it.
    bool hasPosition() const;

    Vector2df position;
    Vector2df velocity;
    float deviation;
    Vector2df gravity;
    Vector2df acceleration;
    RandomRange jitterRange;
    Pixel pixel;
    Timer timer;
    bool jitter;
    int age;
    ParticleType type;

protected:
    // position += velocity, velocity += acceleration, acceleration += gravity,
    // each with the value from before the step.
    void move();
    // Adds the two draws (x first), less the deviation, when jitter is on.
    void shake(const float& dx, const float& dy);
};

#endif
