#ifndef SYNTH_H
#define SYNTH_H

#include "Rng.h"

#include <cstddef>
#include <functional>
#include <vector>

// Building blocks of the synthesised sounds: mono float buffers at the
// output rate. Filters given circular = true treat the buffer as one period
// of an endless loop (their state runs in once before the output pass), so
// a filtered loop has no seam.
namespace Synth
{
using Buffer = std::vector<float>;
constexpr double RATE = 22050.0;

enum class Wave { SINE, TRIANGLE, SAW, SQUARE };

std::size_t length(double seconds);
Buffer silence(double seconds);
Buffer noise(double seconds, Rng& rng);
// An oscillator whose frequency follows hz(t), t in seconds.
Buffer tone(double seconds, const std::function<double(double)>& hz, Wave wave);

void lowpass(Buffer& b, double hz, bool circular = false);
void highpass(Buffer& b, double hz, bool circular = false);
void bandpass(Buffer& b, double hz, double q, bool circular = false);
// A band-pass whose centre follows hz(t), t in seconds.
void sweep(Buffer& b, const std::function<double(double)>& hz, double q);

// Multiplies by gain(t), t in seconds.
void shape(Buffer& b, const std::function<double(double)>& gain);
// Linear rise over attack seconds, then exponential fall with time constant tau.
void envelope(Buffer& b, double attack, double tau);
// Ends the buffer with a short ramp to silence, so it cannot click.
void fadeEnds(Buffer& b, double seconds);

// Adds src * gain at offset; with circular set, what passes the end wraps
// round to the start (for loops).
void mix(Buffer& dst, const Buffer& src, std::size_t offset, double gain, bool circular = false);
void normalise(Buffer& b, double peak);
}

#endif
