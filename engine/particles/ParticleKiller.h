#ifndef PARTICLEKILLER_H
#define PARTICLEKILLER_H

#include "ParticleCollider.h"

// Sends every particle that touches it back to its emitter. A particle of a
// stopped emitter is only stepped back and loses its acceleration.
class ParticleKiller : public ParticleCollider
{
public:
    ParticleKiller();

    void update() override;
};

#endif
