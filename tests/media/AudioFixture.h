#ifndef AUDIOFIXTURE_H
#define AUDIOFIXTURE_H

// Shared set-up of the audio tests: the device opened on SDL's dummy driver
// (which mixes in real time) and WAV samples written at test time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "Audio.h"
#include "TempDir.h"

// A 22050 Hz 16-bit stereo tone of the given length, as the bytes of a WAV file.
inline std::string wavBytes(int milliseconds)
{
    const uint32_t frames = 22050u * static_cast<uint32_t>(milliseconds) / 1000u;
    const uint32_t dataSize = frames * 4u;
    std::string out;
    auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&out](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    put32(36u + dataSize);
    out += "WAVEfmt ";
    put32(16);
    put16(1);           // PCM
    put16(2);           // channels
    put32(22050);       // sample rate
    put32(22050u * 4u); // byte rate
    put16(4);           // block align
    put16(16);          // bits per sample
    out += "data";
    put32(dataSize);
    for (uint32_t i = 0; i < frames; ++i)
    {
        const auto sample = static_cast<int16_t>(8000.0 * std::sin(i * 0.05));
        put16(static_cast<uint16_t>(sample));
        put16(static_cast<uint16_t>(sample));
    }
    return out;
}

// Polls a condition until it holds or the time runs out; the dummy driver
// mixes in real time, so waits are generous and end early.
inline bool waitUntil(const std::function<bool()>& condition, Uint32 timeoutMs = 3000)
{
    const Uint32 start = SDL_GetTicks();
    while (!condition())
    {
        if (SDL_GetTicks() - start > timeoutMs)
            return false;
        SDL_Delay(5);
    }
    return true;
}

class AudioTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(openAudio(), 0) << SDL_GetError();
        dir.write("short.wav", wavBytes(60));
        dir.write("long.wav", wavBytes(4000));
        dir.write("junk.wav", "RIFF this is not a sample");
    }
    void TearDown() override { closeAudio(); }

    std::string file(const std::string& name) const { return dir.file(name); }

    TempDir dir;
};

#endif
