#ifndef NUMBERUTILITY_H
#define NUMBERUTILITY_H

// Small number functions. Nothing here keeps state.
namespace NumberUtility
{
    // value + step, or cap when the sum reaches it.
    float cappedSum(const int& value, const int& cap, const float& step);
    // Sum of the decimal digits; negative for a negative value.
    int digitSum(const int& v);
    // n!; 1 for n of 0 or less.
    double factorial(const int& n);
    bool isEven(const int& v);
    bool isOdd(const int& v);
    // False for a divisor of 0.
    bool isDivisible(const int& a, const int& b);
    bool isPowerOfTwo(const int& v);
    // The smallest power of two not below v; 0 for v of 0 or less and when the
    // power does not fit an int.
    int nextPowerOfTwo(const int& v);
    // 0 and 1 are not prime.
    bool isPrime(const unsigned int& v);
    float degToRad(const float& d);
    float radToDeg(const float& r);
}

#endif
