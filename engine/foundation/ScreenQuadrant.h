#ifndef SCREENQUADRANT_H
#define SCREENQUADRANT_H

#include "Vectors.h"

// Tells in which quarter of the screen a point lies: 0 upper left, 1 upper
// right, 2 lower left, 3 lower right. The vertical centre line belongs to the
// right half; the horizontal one to the lower quarter on the left and to the
// upper quarter on the right.
class ScreenQuadrant
{
public:
    ScreenQuadrant();

    void setCentre(const Vector2di& c);
    int getQuadrant(const int& x, const int& y) const;
    int getQuadrant(const Vector2di& point) const;

    Vector2di centre;
};

#endif
