#ifndef EMITTERGROUP_H
#define EMITTERGROUP_H

#include <SDL.h>

#include <vector>

#include "Colour.h"
#include "Emitter.h"

// Emitters drawn, stepped and coloured together, each last to first.
class EmitterGroup
{
public:
    EmitterGroup();

    void render(SDL_Surface* dst);
    void update();
    void setColour(const Colour& c);

    std::vector<Emitter> emitters;
};

#endif
