/*
 * Sorts a point into one of four screen quarters around a movable centre, which starts at 160,
 * 120.
 */
#include "ScreenQuadrant.h"

ScreenQuadrant::ScreenQuadrant() : centre{160, 120}
{
}

void ScreenQuadrant::setCentre(const Vector2di& c)
{
    centre = c;
}

int ScreenQuadrant::getQuadrant(const int& x, const int& y) const
{
    if (x < centre.x)
        return y >= centre.y ? 2 : 0;
    return y > centre.y ? 3 : 1;
}

int ScreenQuadrant::getQuadrant(const Vector2di& point) const
{
    return getQuadrant(point.x, point.y);
}
