/*
 * Forwards drawing, stepping and colouring to every emitter in the list, walking each time from
 * the last emitter back to the first.
 */
#include "EmitterGroup.h"

EmitterGroup::EmitterGroup() : emitters()
{
}

void EmitterGroup::render(SDL_Surface* dst)
{
    for (auto e = emitters.rbegin(); e != emitters.rend(); ++e)
        e->render(dst);
}

void EmitterGroup::update()
{
    for (auto e = emitters.rbegin(); e != emitters.rend(); ++e)
        e->update();
}

void EmitterGroup::setColour(const Colour& c)
{
    for (auto e = emitters.rbegin(); e != emitters.rend(); ++e)
        e->colour = c;
}
