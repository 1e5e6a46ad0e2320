#include "NumberUtility.h"

#include <cmath>

float NumberUtility::cappedSum(const int& value, const int& cap, const float& step)
{
    const float sum = static_cast<float>(value) + step;
    return static_cast<float>(cap) > sum ? sum : static_cast<float>(cap);
}

int NumberUtility::digitSum(const int& v)
{
    int sum = 0;
    for (int rest = v; rest != 0; rest /= 10)
        sum += rest % 10;
    return sum;
}

double NumberUtility::factorial(const int& n)
{
    double result = 1.0;
    for (int i = n; i > 1; --i)
        result *= i;
    return result;
}

bool NumberUtility::isEven(const int& v)
{
    return (v & 1) == 0;
}

bool NumberUtility::isOdd(const int& v)
{
    return (v & 1) != 0;
}

bool NumberUtility::isDivisible(const int& a, const int& b)
{
    // INT_MIN % -1 traps on this machine even though every number divides by -1.
    if (b == 0)
        return false;
    if (b == -1)
        return true;
    return a % b == 0;
}

bool NumberUtility::isPowerOfTwo(const int& v)
{
    const unsigned int u = static_cast<unsigned int>(v);
    return u != 0 && (u & (u - 1)) == 0;
}

int NumberUtility::nextPowerOfTwo(const int& v)
{
    if (v <= 0 || v > (1 << 30))
        return 0;
    // The logarithm quotient of an exact power can come out just above its
    // exponent, which would give the next power instead.
    if (isPowerOfTwo(v))
        return v;
    const double power = std::pow(2.0, std::ceil(std::log(static_cast<double>(v)) / std::log(2.0)));
    return static_cast<int>(std::lround(power));
}

bool NumberUtility::isPrime(const unsigned int& v)
{
    if (v < 2)
        return false;
    // A divisor above the square root pairs with one below it.
    for (unsigned int i = 2; i <= v / i; ++i)
        if (v % i == 0)
            return false;
    return true;
}

float NumberUtility::degToRad(const float& d)
{
    return d * 0.017453292f;
}

float NumberUtility::radToDeg(const float& r)
{
    return r * 57.29578f;
}
