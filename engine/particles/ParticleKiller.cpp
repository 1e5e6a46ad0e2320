/*
 * Respawns each particle whose collision box hits the region, after undoing its last position step
 * and clearing its acceleration.
 */
#include "ParticleKiller.h"

ParticleKiller::ParticleKiller() : ParticleCollider()
{
}

void ParticleKiller::update()
{
    forEachParticle([this](Emitter& e, Particle& p) {
        if (!region->hitTest(*e.boundsRegion, false))
            return;
        p.setPosition(p.position.x - p.velocity.x, p.position.y - p.velocity.y);
        p.setAcceleration(Vector2df(0.0f, 0.0f));
        e.respawnParticle(&p);
    });
}
