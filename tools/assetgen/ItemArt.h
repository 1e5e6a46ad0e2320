#ifndef ITEMART_H
#define ITEMART_H

#include "Output.h"

// The collectable items (six 40 x 40 cells, from the plain pebble that gives
// nothing to the crystal worth the most) and the sparkle of a pick-up.
namespace ItemArt
{
void generate(Output& out);
}

#endif
