#ifndef RANDOMRANGE_H
#define RANDOMRANGE_H

// A random source with limits of its own that draws through Random; the
// global limits are left alone. seed is a place for the owner to keep the seed
// that belongs to this range; no operation here reads or sets it.
class RandomRange
{
public:
    RandomRange(const int& lo, const int& hi);

    void setMin(const int& v);
    void setMax(const int& v);
    void setLimits(const int& lo, const int& hi);

    int nextInt();
    float nextFloat();
    double nextDouble();
    int nextFixed();

    int seed;
    int min;
    int max;
};

#endif
