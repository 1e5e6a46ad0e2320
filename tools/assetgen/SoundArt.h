#ifndef SOUNDART_H
#define SOUNDART_H

#include "Output.h"

// The sound effects ("sounds/") and the two looping music pieces
// ("Sounds/"), all synthesised at 22050 Hz.
namespace SoundArt
{
void generate(Output& out);
}

#endif
