#ifndef PARTICLEMIRROR_H
#define PARTICLEMIRROR_H

#include "ParticleCollider.h"
#include "Vectors.h"

// Steps a touching particle back and sets the velocity component of the side
// of contact, scaled by bounce; a particle that is nearly still on either
// axis is sent back to its emitter instead.
class ParticleMirror : public ParticleCollider
{
public:
    ParticleMirror();

    void update() override;

    // Factors for the changed x and y components. At the starting hundredth
    // a component of at most 1 is nearly still after one contact, so the
    // next contact respawns the particle.
    Vector2df bounce;
};

#endif
