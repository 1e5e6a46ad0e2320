/*
 * Maps direction numbers to unit steps and opposites through three tables indexed by the value;
 * every lookup checks the range first, so any other number acts as NONE.
 */
#include "SimpleDirection.h"

namespace
{
    // Each of the three tables holds one entry for each value 0 to 9, in enum order.
    const int stepX[] = {0, -1, 1, 0, 0, -1, 1, -1, 1, 0};
    const int stepY[] = {0, 0, 0, -1, 1, -1, -1, 1, 1, 0};
    const int opposites[] = {0, 2, 1, 4, 3, 8, 7, 6, 5, 9};

    bool isDirection(const int& v)
    {
        return v >= SimpleDirection::NONE && v <= SimpleDirection::CENTRE;
    }
}

SimpleDirection::SimpleDirection(const int& v) : value(SimpleDirection::validate(v))
{
}

SimpleDirection::~SimpleDirection()
{
}

SimpleDirection SimpleDirection::opposite() const
{
    // The constructor validates again, and NONE and CENTRE are their own opposites.
    return SimpleDirection(opposite(value));
}

// The field is public, so it may hold a number that is not a direction.
int SimpleDirection::dx() const
{
    return isDirection(value) ? stepX[value] : 0;
}

int SimpleDirection::dy() const
{
    return isDirection(value) ? stepY[value] : 0;
}

Vector2di SimpleDirection::vector() const
{
    return Vector2di{dx(), dy()};
}

int SimpleDirection::validate(const int& v) const
{
    return isDirection(v) ? v : NONE;
}

int SimpleDirection::opposite(const int& v) const
{
    return isDirection(v) ? opposites[v] : NONE;
}
