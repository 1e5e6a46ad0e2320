#ifndef LEVELART_H
#define LEVELART_H

#include "Output.h"

// The level: levels/Level1.txt and, for each of its two parts, the four
// layer pictures and the collision mask, all drawn from one plan of the
// part's ground, walls, one-way floors and enemy turn marks.
namespace LevelArt
{
void generate(Output& out);
}

#endif
