#ifndef MONSTERART_H
#define MONSTERART_H

#include "Output.h"

// The mossy walking monster: 64 x 62 frames with its feet on the bottom row.
namespace MonsterArt
{
void generate(Output& out);
}

#endif
