#ifndef HUDART_H
#define HUDART_H

#include "Font.h"
#include "Output.h"

// The heads-up display: the panel behind the health icons and the lives
// digit, the score panel, the health icon and the sheet of digits.
namespace HudArt
{
void generate(Output& out, const FontFiles& fonts);
}

#endif
