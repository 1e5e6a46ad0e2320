/*
 * Builds and edits mono audio as float Buffers. `silence`, `noise` and `tone` make buffers
 * `length(seconds)` samples long at RATE, and the filters and gain shapers then change them in
 * place. `mix` adds one buffer into another at a sample offset, and `normalise` scales the result
 * to a given peak. The three fixed filters share `run`; on a circular run it first feeds the
 * buffer through once to settle the filter state, so a looping sound has no click where its end
 * meets its start.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace
{
// Runs one filter step over the buffer; a circular run warms the state over
// one whole period before the pass that writes.
template <class Step> void run(Synth::Buffer& b, bool circular, Step step)
{
    // This pass discards its output but updates the state that `step` captures, so the writing
    // pass starts as if the buffer's end came just before its start.
    if (circular)
        for (float v : b)
            step(v);
    for (float& v : b)
        v = static_cast<float>(step(v));
}

struct Biquad
{
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x)
    {
        // Direct-form biquad: the output is built from the current input, the two previous inputs
        // and the two previous outputs.
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Biquad bandpassCoefficients(double hz, double q)
{
    // The centre frequency is clamped to between 20 Hz and 0.45 RATE, which keeps w0 below pi.
    const double w0 = 2.0 * M_PI * std::clamp(hz, 20.0, Synth::RATE * 0.45) / Synth::RATE;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    // Every coefficient is divided by a0, so `operator()` needs no division, and b1 is zero for
    // this band-pass shape.
    return Biquad{alpha / a0, 0.0, -alpha / a0, -2.0 * std::cos(w0) / a0, (1.0 - alpha) / a0};
}
}

namespace Synth
{
std::size_t length(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * RATE));
}

Buffer silence(double seconds)
{
    return Buffer(length(seconds), 0.0f);
}

Buffer noise(double seconds, Rng& rng)
{
    Buffer b(length(seconds));
    for (float& v : b)
        v = static_cast<float>(rng.range(-1.0, 1.0));
    return b;
}

Buffer tone(double seconds, const std::function<double(double)>& hz, Wave wave)
{
    Buffer b(length(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i)
    {
        const double t = i / RATE;
        double v = 0.0;
        switch (wave)
        {
        // Phase runs from 0 up to 1. The triangle is 1 at phase 0 and -1 at phase 0.5, and the saw
        // ramps from -1 to 1.
        case Wave::SINE: v = std::sin(2.0 * M_PI * phase); break;
        case Wave::TRIANGLE: v = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
        case Wave::SAW: v = 2.0 * phase - 1.0; break;
        case Wave::SQUARE: v = phase < 0.5 ? 1.0 : -1.0; break;
        }
        b[i] = static_cast<float>(v);
        // The sample is written before the phase advances, so sample 0 always starts at phase 0
        // whatever `hz` returns.
        phase += hz(t) / RATE;
        phase -= std::floor(phase);
    }
    return b;
}

void lowpass(Buffer& b, double hz, bool circular)
{
    // One-pole smoothing: y moves a fraction a of the way to each new input, and a grows with hz
    // toward 1.
    const double a = 1.0 - std::exp(-2.0 * M_PI * hz / RATE);
    double y = 0.0;
    run(b, circular, [&](double x) { return y += a * (x - y); });
}

void highpass(Buffer& b, double hz, bool circular)
{
    const double a = 1.0 - std::exp(-2.0 * M_PI * hz / RATE);
    double low = 0.0;
    run(b, circular, [&](double x) {
        low += a * (x - low);
        // The high-pass output is the input minus the one-pole low-pass of that input.
        return x - low;
    });
}

void bandpass(Buffer& b, double hz, double q, bool circular)
{
    Biquad f = bandpassCoefficients(hz, q);
    run(b, circular, [&](double x) { return f(x); });
}

void sweep(Buffer& b, const std::function<double(double)>& hz, double q)
{
    Biquad f = bandpassCoefficients(hz(0.0), q);
    for (std::size_t i = 0; i < b.size(); ++i)
    {
        // The coefficients are refreshed every 32 samples, but the filter's history is kept, so
        // the moving band changes without a jump.
        if (i % 32 == 0)
        {
            const Biquad next = bandpassCoefficients(hz(i / RATE), q);
            f.b0 = next.b0;
            f.b1 = next.b1;
            f.b2 = next.b2;
            f.a1 = next.a1;
            f.a2 = next.a2;
        }
        b[i] = static_cast<float>(f(b[i]));
    }
}

void shape(Buffer& b, const std::function<double(double)>& gain)
{
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<float>(b[i] * gain(i / RATE));
}

void envelope(Buffer& b, double attack, double tau)
{
    shape(b, [attack, tau](double t) {
        if (t < attack)
            return t / attack;
        return std::exp(-(t - attack) / tau);
    });
}

void fadeEnds(Buffer& b, double seconds)
{
    // n is capped at half the buffer, so the two fades never overlap. The start reaches full gain
    // after n/4 samples, while the end fades linearly over all n: with n = 100, sample 25 from the
    // start is at gain 1, but sample 25 from the end is at 0.25.
    const std::size_t n = std::min(b.size() / 2, length(seconds));
    for (std::size_t i = 0; i < n; ++i)
    {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        b[i] *= std::min(1.0f, g * 4.0f);
        b[b.size() - 1 - i] *= g;
    }
}

void mix(Buffer& dst, const Buffer& src, std::size_t offset, double gain, bool circular)
{
    // This early return also keeps the modulo below from dividing by zero.
    if (dst.empty())
        return;
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        std::size_t j = offset + i;
        if (j >= dst.size())
        {
            if (!circular)
                break;
            j %= dst.size();
        }
        dst[j] += static_cast<float>(src[i] * gain);
    }
}

void normalise(Buffer& b, double peak)
{
    float top = 0.0f;
    for (float v : b)
        top = std::max(top, std::fabs(v));
    // An all-zero buffer has no peak to scale, so it is left silent.
    if (top > 0.0f)
        for (float& v : b)
            v = static_cast<float>(v * peak / top);
}
}
