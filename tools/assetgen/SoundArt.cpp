#include "SoundArt.h"

#include "Rng.h"
#include "Synth.h"

#include <cmath>
#include <string>

using Synth::Buffer;

namespace
{
double midiHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A footstep on wet ground: a soft thump and a small splash.
Buffer step(Rng& rng, int variant)
{
    Buffer thump = Synth::noise(0.16, rng);
    Synth::lowpass(thump, 260 + variant * 40);
    Synth::lowpass(thump, 400);
    Synth::envelope(thump, 0.004, 0.025);
    Buffer splash = Synth::noise(0.16, rng);
    Synth::bandpass(splash, 2400 + variant * 500, 1.2);
    Synth::envelope(splash, 0.01, 0.03);
    Buffer out = Synth::silence(0.18);
    Synth::mix(out, thump, 0, 1.0);
    Synth::mix(out, splash, Synth::length(0.005), 0.35);
    Synth::fadeEnds(out, 0.01);
    Synth::normalise(out, 0.55);
    return out;
}

Buffer land(Rng& rng)
{
    Buffer thud = Synth::tone(0.4, [](double t) { return 90 - 40 * t; }, Synth::Wave::SINE);
    Synth::envelope(thud, 0.003, 0.07);
    Buffer body = Synth::noise(0.4, rng);
    Synth::lowpass(body, 300);
    Synth::lowpass(body, 500);
    Synth::envelope(body, 0.003, 0.05);
    Buffer splash = Synth::noise(0.4, rng);
    Synth::bandpass(splash, 3000, 0.9);
    Synth::envelope(splash, 0.02, 0.08);
    Buffer out = Synth::silence(0.4);
    Synth::mix(out, thud, 0, 0.8);
    Synth::mix(out, body, 0, 1.2);
    Synth::mix(out, splash, 0, 0.4);
    Synth::fadeEnds(out, 0.02);
    Synth::normalise(out, 0.7);
    return out;
}

// The umbrella cutting the air: a band of noise sweeping up and down.
Buffer swing(Rng& rng, int variant)
{
    const double len = 0.26 + variant * 0.02;
    const double low = 500 + variant * 90, high = 2200 + variant * 300;
    Buffer air = Synth::noise(len, rng);
    Synth::sweep(air, [=](double t) { return low + (high - low) * std::sin(M_PI * t / len); }, 2.5);
    Synth::shape(air, [=](double t) { return std::pow(std::sin(M_PI * t / len), 2.0); });
    Synth::fadeEnds(air, 0.01);
    Synth::normalise(air, 0.6);
    return air;
}

// A short hop: a rising "hup" and the rustle of the raincoat.
Buffer jump(Rng& rng, int variant)
{
    const double base = 260 + variant * 30;
    Buffer voice = Synth::tone(0.2, [=](double t) { return base + 500 * t; }, Synth::Wave::TRIANGLE);
    Synth::lowpass(voice, 1400);
    Synth::envelope(voice, 0.01, 0.06);
    Buffer cloth = Synth::noise(0.2, rng);
    Synth::bandpass(cloth, 1800 + variant * 200, 1.0);
    Synth::envelope(cloth, 0.02, 0.05);
    Buffer out = Synth::silence(0.22);
    Synth::mix(out, voice, 0, 0.7);
    Synth::mix(out, cloth, 0, 0.5);
    Synth::fadeEnds(out, 0.01);
    Synth::normalise(out, 0.55);
    return out;
}

// A bell tone: a sine with its inharmonic overtone, decaying.
Buffer bell(double hz, double seconds, double tau)
{
    Buffer a = Synth::tone(seconds, [=](double) { return hz; }, Synth::Wave::SINE);
    Buffer b = Synth::tone(seconds, [=](double) { return hz * 2.76; }, Synth::Wave::SINE);
    Synth::envelope(a, 0.004, tau);
    Synth::envelope(b, 0.002, tau * 0.4);
    Synth::mix(a, b, 0, 0.35);
    return a;
}

Buffer item()
{
    Buffer out = Synth::silence(0.7);
    const double notes[3] = {76, 80, 83};
    for (int i = 0; i < 3; ++i)
        Synth::mix(out, bell(midiHz(notes[i]), 0.5, 0.15), Synth::length(0.07 * i), 0.5);
    Synth::fadeEnds(out, 0.02);
    Synth::normalise(out, 0.6);
    return out;
}

// Thunder: the crack of a near strike (when near) and a long rolling rumble.
Buffer thunder(Rng& rng, double seconds, double nearness)
{
    Buffer rumble = Synth::noise(seconds, rng);
    Synth::lowpass(rumble, 180);
    Synth::lowpass(rumble, 220);
    // Rolling: a few swells at random times.
    const int swells = 3 + static_cast<int>(seconds);
    double at[8], width[8];
    for (int i = 0; i < swells && i < 8; ++i)
    {
        at[i] = rng.range(0.05, seconds * 0.6);
        width[i] = rng.range(0.2, 0.6);
    }
    Synth::shape(rumble, [&](double t) {
        double g = 0.25;
        for (int i = 0; i < swells && i < 8; ++i)
            g += std::exp(-std::pow((t - at[i]) / width[i], 2.0));
        return g * std::exp(-t / (seconds * 0.35));
    });
    Buffer out = Synth::silence(seconds);
    Synth::mix(out, rumble, 0, 1.0);
    if (nearness > 0)
    {
        Buffer crack = Synth::noise(0.5, rng);
        Synth::highpass(crack, 600);
        Synth::envelope(crack, 0.002, 0.06);
        Synth::normalise(crack, 1.0);
        Synth::normalise(out, 1.0);
        Synth::mix(out, crack, 0, 0.5 * nearness);
    }
    Synth::fadeEnds(out, 0.2);
    Synth::normalise(out, 0.85);
    return out;
}

Buffer pain()
{
    Buffer voice = Synth::tone(0.38, [](double t) { return 520 - 520 * t + 18 * std::sin(t * 2 * M_PI * 14); },
                               Synth::Wave::SAW);
    Buffer formant = voice;
    Synth::bandpass(voice, 800, 2.0);
    Synth::bandpass(formant, 1600, 3.0);
    Synth::mix(voice, formant, 0, 0.5);
    Synth::envelope(voice, 0.02, 0.12);
    Synth::fadeEnds(voice, 0.02);
    Synth::normalise(voice, 0.6);
    return voice;
}

// A monster knocked out: a squelch and a falling "bloop".
Buffer kill(Rng& rng)
{
    Buffer squelch = Synth::noise(0.5, rng);
    Synth::sweep(squelch, [](double t) { return 1400 - 2000 * t; }, 3.0);
    Synth::envelope(squelch, 0.005, 0.08);
    Buffer bloop = Synth::tone(0.5, [](double t) { return 420 * std::exp(-t * 5.0) + 70; }, Synth::Wave::SINE);
    Synth::envelope(bloop, 0.01, 0.14);
    Buffer out = Synth::silence(0.55);
    Synth::mix(out, squelch, 0, 0.8);
    Synth::mix(out, bloop, Synth::length(0.03), 0.9);
    Synth::fadeEnds(out, 0.02);
    Synth::normalise(out, 0.7);
    return out;
}

// Rain as one period of a loop: filtered hiss and scattered drops, all
// wrapped round the end so that the seam cannot be heard.
Buffer rainLoop(Rng& rng, double seconds)
{
    Buffer hiss = Synth::noise(seconds, rng);
    Synth::lowpass(hiss, 5000, true);
    Synth::highpass(hiss, 500, true);
    Buffer body = Synth::noise(seconds, rng);
    Synth::lowpass(body, 700, true);
    Synth::lowpass(body, 900, true);
    Buffer out = Synth::silence(seconds);
    Synth::mix(out, hiss, 0, 0.35);
    Synth::mix(out, body, 0, 0.6);
    const int drops = static_cast<int>(seconds * 30);
    for (int i = 0; i < drops; ++i)
    {
        const double hz = rng.range(1800, 5200);
        Buffer drop = Synth::tone(0.05, [=](double t) { return hz * (1.0 + 2.0 * t); }, Synth::Wave::SINE);
        Synth::envelope(drop, 0.001, 0.008);
        Synth::mix(out, drop, static_cast<size_t>(rng.range(0, out.size())), rng.range(0.03, 0.12), true);
    }
    return out;
}

Buffer rainMusic()
{
    Rng rng(71);
    Buffer out = rainLoop(rng, 16.0);
    Synth::normalise(out, 0.6);
    return out;
}

// Rain, two far-off rolls of thunder and a quiet tune over soft chords, one
// period of 32 seconds (16 bars of 2 seconds) wrapped round like the rain.
Buffer rainAndThunderMusic()
{
    Rng rng(72);
    const double seconds = 32.0;
    Buffer out = rainLoop(rng, seconds);
    Synth::normalise(out, 0.35);
    for (double at : {5.0, 21.0})
    {
        Buffer roll = thunder(rng, 4.0, 0.0);
        Synth::lowpass(roll, 300);
        Synth::mix(out, roll, Synth::length(at), 0.3, true);
    }
    // Chords: A minor, F, C, G, two bars each, as slow soft pads.
    const double chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    for (int bar = 0; bar < 16; bar += 2)
        for (double note : chords[(bar / 2) % 4])
        {
            Buffer pad = Synth::tone(4.6, [=](double) { return midiHz(note); }, Synth::Wave::TRIANGLE);
            Synth::lowpass(pad, 900);
            Synth::shape(pad, [](double t) { return std::min(1.0, t / 1.2) * std::exp(-std::max(0.0, t - 3.6) / 0.3); });
            Synth::mix(out, pad, Synth::length(bar * 2.0), 0.045, true);
        }
    // The tune: a pentatonic melody of bell notes, one bar of two seconds at a
    // time, resting every fourth bar.
    const int melody[16][4] = {{69, 72, 76, 74}, {72, 69, 67, 0}, {65, 69, 72, 69}, {0, 0, 0, 0},
                               {64, 67, 72, 76}, {74, 72, 67, 0}, {67, 71, 74, 71}, {0, 0, 0, 0},
                               {76, 74, 72, 69}, {72, 74, 76, 0}, {72, 69, 65, 69}, {0, 0, 0, 0},
                               {67, 72, 76, 79}, {76, 74, 72, 74}, {71, 67, 71, 74}, {0, 0, 0, 0}};
    for (int bar = 0; bar < 16; ++bar)
        for (int beat = 0; beat < 4; ++beat)
            if (melody[bar][beat] != 0)
                Synth::mix(out, bell(midiHz(melody[bar][beat]), 1.4, 0.45), Synth::length(bar * 2.0 + beat * 0.5), 0.09,
                           true);
    Synth::normalise(out, 0.6);
    return out;
}
}

namespace SoundArt
{
void generate(Output& out)
{
    Rng rng(61);
    for (int v = 1; v <= 4; ++v)
    {
        out.sound("sounds/Step" + std::to_string(v) + ".ogg", step(rng, v));
        out.sound("sounds/Attack" + std::to_string(v) + ".ogg", swing(rng, v));
        out.sound("sounds/Jump" + std::to_string(v) + ".ogg", jump(rng, v));
    }
    out.sound("sounds/Land.ogg", land(rng));
    out.sound("sounds/Item.ogg", item());
    // The title and the level request a clap every frame while it sounds, so
    // each is long enough to outlast the fades it covers.
    const double lengths[4] = {1.8, 2.4, 2.9, 3.6};
    const double nearness[4] = {1.0, 0.6, 0.8, 1.0};
    for (int k = 0; k < 4; ++k)
        out.sound("sounds/Thunder" + std::to_string(k + 1) + ".ogg", thunder(rng, lengths[k], nearness[k]));
    out.sound("sounds/Pain.ogg", pain());
    out.sound("sounds/Kill.ogg", kill(rng));
    out.sound("Sounds/Rain.ogg", rainMusic());
    out.sound("Sounds/RainAndThunder.ogg", rainAndThunderMusic());
}
}
