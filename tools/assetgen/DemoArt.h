#ifndef DEMOART_H
#define DEMOART_H

#include "Output.h"

// The files of the engine's extras that the game itself never opens: the
// raycasting demo's backdrop and wall textures, and the text box database.
namespace DemoArt
{
void generate(Output& out);
}

#endif
