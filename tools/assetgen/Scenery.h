#ifndef SCENERY_H
#define SCENERY_H

#include "Canvas.h"
#include "Rng.h"

// The pieces of the rainy village and forest that the level layers and the
// full-screen pictures share, so that every picture has the same look.
// Positions are canvas pixels; groundY is the row a thing stands on.
namespace Scenery
{
// Night sky over a rectangle: deep blue at the top, slate at the horizon.
void sky(Canvas& c, int x, int y, int w, int h);
void moon(Canvas& c, int x, int y, int r);
// Soft cloud banks between rows y0 and y1 (opaque pictures only).
void clouds(Canvas& c, Rng& rng, int y0, int y1, int count);
// A hill line from x0 to x1 around row baseY, filled down to the bottom.
void hills(Canvas& c, Rng& rng, int x0, int x1, int baseY, int amplitude, Rgb colour);
void pine(Canvas& c, int x, int groundY, int height, Rgb colour);
void roundTree(Canvas& c, int x, int groundY, int height, Rgb leaf, Rgb trunk);
// A house front with a pitched roof and lamp-lit windows; dim pictures use
// a lower light for distant houses.
void house(Canvas& c, Rng& rng, int x, int groundY, int w, int h, double light);
void lamp(Canvas& c, int x, int groundY, int height);
// Slanted rain streaks blended over an opaque picture.
void rain(Canvas& c, Rng& rng, int count, int alpha);
void water(Canvas& c, Rng& rng, int x0, int y0, int x1, int y1);
// Ground seen from the side: grass on row y, soil below to y1.
void ground(Canvas& c, Rng& rng, int x0, int x1, int y, int y1);
// A wooden walkway whose walking surface is row top.
void planks(Canvas& c, int x0, int x1, int top, int thickness);
void stoneWall(Canvas& c, Rng& rng, int x0, int y0, int x1, int y1);
}

#endif
