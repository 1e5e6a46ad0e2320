#ifndef PARTICLECOLLIDER_H
#define PARTICLECOLLIDER_H

#include <memory>
#include <vector>

#include "CollisionRegion.h"
#include "Emitter.h"
#include "Vectors.h"

// A rectangular obstacle that acts on the particles of the emitters
// registered with it; this base acts on nothing. The owner places and sizes
// the region and calls update once per frame after the emitters' updates.
// The collider owns its region, not its emitters, which must outlive its use
// of them. Testing a particle moves its emitter's boundsRegion onto it.
class ParticleCollider
{
public:
    ParticleCollider();
    virtual ~ParticleCollider();
    ParticleCollider(const ParticleCollider&) = delete;
    ParticleCollider& operator=(const ParticleCollider&) = delete;

    virtual void update();

    // An emitter added twice is walked twice; null entries are skipped.
    void addEmitter(Emitter* e);
    void setPosition(const Vector2di& p);
    void setDimensions(const Vector2di& d);
    // Draws the region's picture, if any, and its outline.
    void render();

    std::vector<Emitter*> emitters;
    std::unique_ptr<CollisionRegion> region;

protected:
    // Calls act(emitter, particle) for every particle of every registered
    // emitter, last to first, after placing the emitter's boundsRegion on it.
    template <typename Act>
    void forEachParticle(Act act);
};

template <typename Act>
void ParticleCollider::forEachParticle(Act act)
{
    for (auto it = emitters.rbegin(); it != emitters.rend(); ++it)
    {
        Emitter* e = *it;
        if (e == nullptr || !e->boundsRegion)
            continue;
        for (int i = e->slotCount() - 1; i >= 0; --i)
        {
            Particle* p = e->particles[static_cast<size_t>(i)].get();
            if (p == nullptr)
                continue;
            e->boundsRegion->position = p->position;
            act(*e, *p);
        }
    }
}

#endif
