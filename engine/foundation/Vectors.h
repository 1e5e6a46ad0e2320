#ifndef VECTORS_H
#define VECTORS_H

// The engine's small vector value types. Components are public and the types
// are copied as values.

// Float x/y: the engine's position type.
struct Vector2df
{
    // Components start at 0 so that a vector is never read uninitialised.
    Vector2df() : x(0.0f), y(0.0f) {}
    Vector2df(float x, float y) : x(x), y(y) {}

    // Scales to length 1; the zero vector becomes (0, 1).
    void normalise();

    float x;
    float y;
};

// Integer x/y: sizes and pixel positions.
struct Vector2di
{
    // Scales to length 1 with each component truncated toward zero; the
    // zero vector becomes (0, 1).
    void normalise();

    int x;
    int y;
};

#endif
