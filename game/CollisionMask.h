#ifndef COLLISIONMASK_H
#define COLLISIONMASK_H

#include "Colour.h"
#include "Image.h"

// The colour-coded picture of a level part: WHITE is a floor landed on from
// above and passed from below, BLACK solid ground, wall and ceiling, RED a
// turning mark for monsters, any other colour empty space. A point outside
// the picture, or any point of a mask without a picture, reads as the
// outside colour (WHITE).
class CollisionMask
{
public:
    CollisionMask();

    // The colour at a world point, compared on red, green and blue: its
    // alpha is always 255.
    Colour colourAt(int px, int py) const;
    // Whether a world point lies on the picture.
    bool contains(int px, int py) const;
    // Whether the point is BLACK; the hot path of the hero's push-back
    // loops, which read thousands of points per frame.
    bool isBlack(int px, int py) const;
    // Whether any point of the rectangle from (x0, y0) to (x1, y1), both
    // corners included, is BLACK. Points outside the picture never are.
    bool anyBlack(int x0, int y0, int x1, int y1) const;

    Image image;
    Colour outsideColour;
};

#endif
