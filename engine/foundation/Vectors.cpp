/*
 * Implements normalisation and arithmetic for the vector types. The float and integer normalisers
 * share inverseLength, which turns a squared length into a reciprocal and reports whether it is
 * finite. The fixed-point normalisers sum their squares with fixedSquares, take a fixed-point root
 * and pass both to scaleByInverse. Every normalise falls back to the unit vector along y when no
 * direction can be kept. The fixed-point types scale a copy of their components, so the members
 * are written only once the outcome is known.
 */
#include "Vectors.h"

#include "FixedPoint.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace
{
    // 1 / len, or 0 when that is not a finite float (a zero vector).
    bool inverseLength(double squared, float& inv)
    {
        // The root is taken in double and only then narrowed, so for the integer callers a squared
        // length beyond the float range can still give a finite length.
        const float len = static_cast<float>(std::sqrt(squared));
        inv = 1.0f / len;
        // A zero length makes inv infinite and a NaN length makes it NaN; both fail this test,
        // which is how every caller detects a vector with no direction.
        return inv <= FLT_MAX;
    }

    long long square(int v)
    {
        // The widening comes before the multiply: INT_MAX squared needs 62 bits.
        return static_cast<long long>(v) * v;
    }

    // The sum of the fixed-point squares, wrapped to 32 bits.
    int fixedSquares(const int* components, int count)
    {
        // Unsigned, so that a sum past the 32-bit range wraps instead of being undefined.
        std::uint32_t sum = 0;
        for (int i = 0; i < count; ++i)
            sum += static_cast<std::uint32_t>(fixedMul(components[i], components[i]));
        return static_cast<int>(sum);
    }

    // Scales the components by 1 / len; false when that reciprocal does not
    // fit 16.16 or there is no direction to keep.
    bool scaleByInverse(int* components, int count, int len)
    {
        bool allZero = true;
        for (int i = 0; i < count; ++i)
            allZero = allZero && components[i] == 0;
        // A zero vector still has a root of 1/128 and would scale to zero.
        if (allZero || len == 0)
            return false;
        // 2^32 / len is 1 / len in 16.16 when len is itself 16.16: len 2.0 (131072) gives 32768,
        // which is 0.5.
        const std::int64_t inv = (static_cast<std::int64_t>(1) << 32) / len;
        // A raw len of 1 or 2 gives 2^32 or 2^31, and neither fits an int.
        if (inv > INT32_MAX)
            return false;
        for (int i = 0; i < count; ++i)
            components[i] = fixedMul(components[i], static_cast<int>(inv));
        return true;
    }
}

void Vector2df::normalise()
{
    float inv;
    if (inverseLength(static_cast<double>(static_cast<float>(x * x + y * y)), inv))
    {
        x *= inv;
        y *= inv;
    }
    else
    {
        x = 0.0f;
        y = 1.0f;
    }
}

void Vector2di::normalise()
{
    // The squares are summed in 64 bits so that large components cannot overflow.
    float inv;
    // For example, (0, 4) has a root of 4 and inv 0.25, and becomes (0, 1).
    if (inverseLength(static_cast<double>(square(x) + square(y)), inv))
    {
        x = static_cast<int>(static_cast<float>(x) * inv);
        y = static_cast<int>(static_cast<float>(y) * inv);
    }
    else
    {
        x = 0;
        y = 1;
    }
}

void Vector2dx::normalise()
{
    // The components are copied into an array so that the same helpers serve two and three
    // components.
    int c[2] = {x, y};
    // The root here comes from fixedSqrtNewton; the 3-D version uses fixedSqrt.
    if (scaleByInverse(c, 2, fixedSqrtNewton(fixedSquares(c, 2))))
    {
        x = c[0];
        y = c[1];
    }
    else
    {
        x = 0;
        // 65536 is 1.0 in 16.16.
        y = 65536;
    }
}

Vector3d Vector3d::operator*(const float& s) const
{
    return {x * s, y * s, z * s};
}

Vector3d Vector3d::operator/(double d) const
{
    // Each component is divided in double and narrowed back to float.
    return {static_cast<float>(x / d), static_cast<float>(y / d), static_cast<float>(z / d)};
}

Vector3d Vector3d::operator+(const Vector3d& o) const
{
    return {x + o.x, y + o.y, z + o.z};
}

Vector3d Vector3d::operator-(const Vector3d& o) const
{
    return {x - o.x, y - o.y, z - o.z};
}

Vector3d Vector3d::operator-() const
{
    // Subtracting from 0.0f turns a zero component into +0.0, never -0.0.
    return {0.0f - x, 0.0f - y, 0.0f - z};
}

bool Vector3d::operator==(const Vector3d& o) const
{
    return x == o.x && y == o.y && z == o.z;
}

Vector3d& Vector3d::operator+=(const Vector3d& o)
{
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
}

Vector3d& Vector3d::operator-=(const Vector3d& o)
{
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
}

Vector3d& Vector3d::operator*=(const float& s)
{
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

Vector3d& Vector3d::operator/=(const float& s)
{
    x /= s;
    y /= s;
    z /= s;
    return *this;
}

Vector3d Vector3d::operator*(const Matrix4f& mat) const
{
    // Only indices 0-2, 4-6 and 8-10 are read, so the fourth row and column never contribute.
    const float* m = mat.m;
    return {x * m[0] + y * m[4] + z * m[8],
            x * m[1] + y * m[5] + z * m[9],
            x * m[2] + y * m[6] + z * m[10]};
}

// Goes through operator* so that all three results come from the old components; updating x in
// place first would feed the new x into y and z.
Vector3d& Vector3d::operator*=(const Matrix4f& m)
{
    *this = *this * m;
    return *this;
}

float Vector3d::dot(const Vector3d& o) const
{
    return x * o.x + y * o.y + z * o.z;
}

float Vector3d::length() const
{
    return std::sqrt(lengthSquared());
}

float Vector3d::lengthSquared() const
{
    return x * x + y * y + z * z;
}

Vector3d Vector3d::unit() const
{
    const float len = length();
    return {x / len, y / len, z / len};
}

void Vector3d::normalise()
{
    const float len = length();
    // The small limit, rather than zero, keeps near-zero vectors from scaling into huge or
    // non-finite components.
    if (len >= 0.00001f)
    {
        x /= len;
        y /= len;
        z /= len;
    }
    else
    {
        // Also taken when the length is not a number.
        x = 0.0f;
        y = 1.0f;
        z = 0.0f;
    }
}

Vector3d Vector3d::cross(float ox, float oy, float oz) const
{
    // For example, (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1).
    return {y * oz - z * oy, z * ox - x * oz, x * oy - y * ox};
}

Vector3d Vector3d::normalisedCross(float ox, float oy, float oz) const
{
    // This goes through unit(), so parallel or zero inputs give non-finite components.
    return cross(ox, oy, oz).unit();
}

std::unique_ptr<Vector3d> Vector3d::clone() const
{
    return std::make_unique<Vector3d>(*this);
}

void Vector3df::normalise()
{
    float inv;
    if (inverseLength(static_cast<double>(x * x + y * y + z * z), inv))
    {
        x *= inv;
        y *= inv;
        z *= inv;
    }
    else
    {
        x = 0.0f;
        y = 1.0f;
        z = 0.0f;
    }
}

Vector3df Vector3df::cross(const Vector3df& o) const
{
    return Vector3df(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
}

Vector3df Vector3df::normalisedCross(const Vector3df& o) const
{
    Vector3df c = cross(o);
    // This goes through normalise rather than unit, so parallel inputs give (0, 1, 0) here.
    c.normalise();
    return c;
}

void Vector3di::normalise()
{
    float inv;
    // The squares are widened to 64 bits, as in the 2-D integer version.
    if (inverseLength(static_cast<double>(square(x) + square(y) + square(z)), inv))
    {
        x = static_cast<int>(static_cast<float>(x) * inv);
        y = static_cast<int>(static_cast<float>(y) * inv);
        z = static_cast<int>(static_cast<float>(z) * inv);
    }
    else
    {
        x = 0;
        y = 1;
        z = 0;
    }
}

void Vector3dx::normalise()
{
    int c[3] = {x, y, z};
    if (scaleByInverse(c, 3, fixedSqrt(fixedSquares(c, 3))))
    {
        x = c[0];
        y = c[1];
        z = c[2];
    }
    else
    {
        x = 0;
        y = 65536;
        z = 0;
    }
}
