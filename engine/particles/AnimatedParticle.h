#ifndef ANIMATEDPARTICLE_H
#define ANIMATEDPARTICLE_H

#include <SDL.h>

#include "AnimatedSprite.h"
#include "Particle.h"

// A particle drawn with an animation that its emitter owns and shares among
// all its particles. Each step also steps the shared animation (its own timer
// still limits it to one frame per period). Without an animation the
// particle only moves.
class AnimatedParticle : public Particle
{
public:
    AnimatedParticle();

    // Steps the animation, then moves with jitter drawn within the global
    // random limits.
    void update() override;
    void render(SDL_Surface* dst) override;
    // The shared animation's image alpha plus delta, modulo 256.
    virtual void adjustSpriteAlpha(const Sint8& delta);

    // Not owned.
    AnimatedSprite* sprite;
};

#endif
