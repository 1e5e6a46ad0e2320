#include "FixedPoint.h"

float fixedToFloat(int v)
{
    return static_cast<float>(v) * (1.0f / 65536.0f);
}

int floatToFixed(float f)
{
    return static_cast<int>(f * 65536.0f);
}
