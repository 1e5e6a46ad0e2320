#include "RandomRange.h"

#include "Random.h"

// seed starts at 0 only so that a copied range never reads an unset value.
RandomRange::RandomRange(const int& lo, const int& hi) : seed(0), min(lo), max(hi)
{
}

void RandomRange::setMin(const int& v)
{
    min = v;
}

void RandomRange::setMax(const int& v)
{
    max = v;
}

void RandomRange::setLimits(const int& lo, const int& hi)
{
    min = lo;
    max = hi;
}

int RandomRange::nextInt()
{
    return Random::nextInt(min, max);
}

float RandomRange::nextFloat()
{
    return Random::nextFloat(min, max);
}

double RandomRange::nextDouble()
{
    return Random::nextDouble(min, max);
}

int RandomRange::nextFixed()
{
    return Random::nextFixed(min, max);
}
