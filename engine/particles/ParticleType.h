#ifndef PARTICLETYPE_H
#define PARTICLETYPE_H

// The kinds of particle. MODEL3D_PARTICLE is a reserved kind with no class
// behind it: an emitter asked for it leaves its slots empty.
enum ParticleType
{
    PARTICLE = 0,
    SPRITE_PARTICLE = 1,
    ANIMATED_PARTICLE = 2,
    MODEL3D_PARTICLE = 3
};

#endif
