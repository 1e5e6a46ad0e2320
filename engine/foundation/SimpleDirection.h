#ifndef SIMPLEDIRECTION_H
#define SIMPLEDIRECTION_H

#include "Vectors.h"

// A direction value with its unit steps (x to the right, y downward) and its
// opposite. Numbers outside 0..9 are not directions and read as NONE.
class SimpleDirection
{
public:
    enum DirectionType
    {
        NONE = 0,
        LEFT = 1,
        RIGHT = 2,
        UP = 3,
        DOWN = 4,
        UP_LEFT = 5,
        UP_RIGHT = 6,
        DOWN_LEFT = 7,
        DOWN_RIGHT = 8,
        // No step, and its own opposite.
        CENTRE = 9
    };

    // Stores the validated value.
    SimpleDirection(const int& v = NONE);
    virtual ~SimpleDirection();

    virtual SimpleDirection opposite() const;
    virtual int dx() const;
    virtual int dy() const;
    virtual Vector2di vector() const;
    // v when it is a direction, else NONE; the object is not used.
    virtual int validate(const int& v) const;
    // The opposite of v; NONE for anything that is not a direction.
    virtual int opposite(const int& v) const;

    int value;
};

#endif
