#include "Vectors.h"

#include <cfloat>
#include <cmath>

void Vector2df::normalise()
{
    const float len = static_cast<float>(std::sqrt(x * x + y * y));
    const float inv = 1.0f / len;
    if (inv <= FLT_MAX)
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
    const float len = static_cast<float>(std::sqrt(static_cast<double>(static_cast<long long>(x) * x + static_cast<long long>(y) * y)));
    const float inv = 1.0f / len;
    if (inv <= FLT_MAX)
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
