#ifndef SCREENART_H
#define SCREENART_H

#include "Font.h"
#include "Output.h"

// The full-screen pictures (800 x 480, opaque): the four splash logos, the
// title background, the story and the credits pages; and the title's logo
// and press-start plate, which are keyed.
namespace ScreenArt
{
void generate(Output& out, const FontFiles& fonts);
}

#endif
