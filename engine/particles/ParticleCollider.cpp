/*
 * Sets up the base collider's region at 1 x 1 and forwards placing, sizing and drawing to it. Its
 * update does nothing, so subclasses supply the action.
 */
#include "ParticleCollider.h"

ParticleCollider::ParticleCollider() : emitters(), region(std::make_unique<CollisionRegion>())
{
    region->size = Vector2df(1.0f, 1.0f);
}

ParticleCollider::~ParticleCollider() = default;

void ParticleCollider::update()
{
}

void ParticleCollider::addEmitter(Emitter* e)
{
    emitters.push_back(e);
}

void ParticleCollider::setPosition(const Vector2di& p)
{
    region->position = Vector2df(static_cast<float>(p.x), static_cast<float>(p.y));
}

void ParticleCollider::setDimensions(const Vector2di& d)
{
    region->size = Vector2df(static_cast<float>(d.x), static_cast<float>(d.y));
}

void ParticleCollider::render()
{
    region->render();
}
