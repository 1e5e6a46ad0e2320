#ifndef RANDOM_H
#define RANDOM_H

// The engine's one process-wide random source, over the C runtime's rand and
// srand. Every draw consumes exactly one value of rand, so the sequence after
// setSeed(s) is the runtime's own sequence for s (the score file scrambler
// depends on that). The draws without limits use the global limits, which
// start at 0 and 1.
namespace Random
{
    void setSeed(const int& s);
    // Reseeds from the clock and returns the seed used; getSeed is unchanged.
    int randomizeSeed();
    int getSeed();

    bool nextBool();
    // lo + r % (hi - lo + 1) for a 15-bit raw value r; lo when the span is 0.
    int nextInt();
    int nextInt(const int& lo, const int& hi);
    // In [lo, hi): lo + r * (hi - lo) / 32768.
    float nextFloat();
    float nextFloat(const int& lo, const int& hi);
    double nextDouble();
    double nextDouble(const int& lo, const int& hi);
    // 16.16 fixed point in [lo, hi) with a fraction step of 1/32768; lo and hi
    // must lie within the 16.16 range.
    int nextFixed();
    int nextFixed(const int& lo, const int& hi);

    void setMin(const int& v);
    void setMax(const int& v);
    void setLimits(const int& lo, const int& hi);
}

#endif
