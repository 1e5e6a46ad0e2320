/*
 * Bounces particles off the region. On contact a particle is stepped back by its velocity and
 * loses its acceleration. It is then either respawned, when nearly still on an axis, or has the
 * velocity component for its contact side scaled by bounce and given that side's sign.
 */
#include "ParticleMirror.h"

#include <cmath>

#include "MathUtility.h"
#include "SimpleDirection.h"

ParticleMirror::ParticleMirror() : ParticleCollider(), bounce(0.01f, 0.01f)
{
}

void ParticleMirror::update()
{
    const float still = 0.01f;
    forEachParticle([this, still](Emitter& e, Particle& p) {
        const SimpleDirection d = e.boundsRegion->directionTest(*region, false);
        if (d.value == SimpleDirection::NONE)
            return;
        float vx = p.velocity.x;
        float vy = p.velocity.y;
        p.setPosition(p.position.x - vx, p.position.y - vy);
        p.setAcceleration(Vector2df(0.0f, 0.0f));
        // Either axis counts, so a particle sliding along the mirror with one component near zero
        // is respawned.
        if (std::abs(vx) <= still || std::abs(vy) <= still)
        {
            // Otherwise it would creep along the mirror for ever.
            e.respawnParticle(&p);
            return;
        }
        switch (d.value)
        {
        case SimpleDirection::LEFT:
            vx = makeNegative(vx * bounce.x);
            break;
        case SimpleDirection::RIGHT:
            vx = makePositive(vx * bounce.x);
            break;
        case SimpleDirection::UP:
            vy = makeNegative(vy * bounce.y);
            break;
        case SimpleDirection::DOWN:
            vy = makePositive(vy * bounce.y);
            break;
        default:
            break;
        }
        p.velocity = Vector2df(vx, vy);
    });
}
