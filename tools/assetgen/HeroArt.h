#ifndef HEROART_H
#define HEROART_H

#include "Output.h"

// The hero's sprite sheets: a child in a mustard raincoat under a red
// umbrella, which is also the weapon. Frames are 180 x 144 with the hero in
// columns 60..119 and the feet on the bottom row; attack cells are 240 wide
// because they are drawn 30 pixels further left.
namespace HeroArt
{
void generate(Output& out);
}

#endif
