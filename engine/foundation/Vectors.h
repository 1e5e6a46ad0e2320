#ifndef VECTORS_H
#define VECTORS_H

#include <memory>

// The engine's small vector value types. Components are public and the types
// are copied as values. The fixed-point types hold 16.16 values.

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

// 16.16 fixed-point x/y.
struct Vector2dx
{
    Vector2dx() : x(0), y(0) {}
    Vector2dx(int x, int y) : x(x), y(y) {}

    // Scales to length 1.0; the zero vector becomes (0, 1.0). The squared
    // length must fit 16.16, so components stay below about 181.0.
    void normalise();

    int x;
    int y;
};

// 16 floats row by row (element r, c at 4r + c).
struct Matrix4f
{
    float m[16];
};

// Float x/y/z with the full set of operators.
struct Vector3d
{
    Vector3d operator*(const float& s) const;
    Vector3d operator/(double d) const;
    Vector3d operator+(const Vector3d& o) const;
    Vector3d operator-(const Vector3d& o) const;
    Vector3d operator-() const;
    // A component that is not a number never compares equal.
    bool operator==(const Vector3d& o) const;
    Vector3d& operator+=(const Vector3d& o);
    Vector3d& operator-=(const Vector3d& o);
    Vector3d& operator*=(const float& s);
    Vector3d& operator/=(const float& s);
    // The row vector times the upper-left 3 x 3 of the matrix.
    Vector3d operator*(const Matrix4f& m) const;
    Vector3d& operator*=(const Matrix4f& m);

    float dot(const Vector3d& o) const;
    float length() const;
    float lengthSquared() const;
    // Each component divided by the length; a zero vector gives non-finite
    // components.
    Vector3d unit() const;
    // In place; a length below 0.00001 (or not a number) gives (0, 1, 0).
    void normalise();
    Vector3d cross(float ox, float oy, float oz) const;
    Vector3d normalisedCross(float ox, float oy, float oz) const;
    std::unique_ptr<Vector3d> clone() const;

    float x;
    float y;
    float z;
};

// Float x/y/z.
struct Vector3df
{
    Vector3df() : x(0.0f), y(0.0f), z(0.0f) {}
    Vector3df(float x, float y, float z) : x(x), y(y), z(z) {}

    // Scales to length 1; the zero vector becomes (0, 1, 0).
    void normalise();
    Vector3df cross(const Vector3df& o) const;
    Vector3df normalisedCross(const Vector3df& o) const;

    float x;
    float y;
    float z;
};

// Integer x/y/z.
struct Vector3di
{
    Vector3di() : x(0), y(0), z(0) {}
    Vector3di(int x, int y, int z) : x(x), y(y), z(z) {}

    // As Vector2di::normalise; the zero vector becomes (0, 1, 0).
    void normalise();

    int x;
    int y;
    int z;
};

// 16.16 fixed-point x/y/z.
struct Vector3dx
{
    Vector3dx() : x(0), y(0), z(0) {}
    Vector3dx(int x, int y, int z) : x(x), y(y), z(z) {}

    // As Vector2dx::normalise; the zero vector becomes (0, 1.0, 0).
    void normalise();

    int x;
    int y;
    int z;
};

#endif
