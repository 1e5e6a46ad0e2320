// The sound effects and music: each opens with SDL_mixer, is Vorbis at
// 22050 Hz, and has the length the game relies on; the music loops cleanly.
#include "DataFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
class Sounds : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // Mono 16-bit at the files' own rate, so chunks hold the samples as decoded.
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    void TearDown() override
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Decoded samples of a file, empty when it does not load.
    static std::vector<std::int16_t> decode(const std::string& rel)
    {
        Mix_Chunk* chunk = Mix_LoadWAV(DataFolder::path(rel).c_str());
        if (!chunk)
            return {};
        const auto* s = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        std::vector<std::int16_t> samples(s, s + chunk->alen / 2);
        Mix_FreeChunk(chunk);
        return samples;
    }
};

// The sample rate stands in the Vorbis identification header: "\x01vorbis",
// a 4-byte version, the channel count and the rate (little-endian).
unsigned vorbisRate(const std::string& bytes)
{
    const size_t at = bytes.find("\x01vorbis");
    if (at == std::string::npos || at + 16 > bytes.size())
        return 0;
    const auto b = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 12 + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

TEST_F(Sounds, EffectsLoadWithTheirLengths)
{
    struct Effect
    {
        std::string file;
        double minSeconds, maxSeconds;
    };
    std::vector<Effect> effects;
    for (int v = 1; v <= 4; ++v)
    {
        effects.push_back({"sounds/Step" + std::to_string(v) + ".ogg", 0.05, 0.35});
        effects.push_back({"sounds/Attack" + std::to_string(v) + ".ogg", 0.1, 0.8});
        effects.push_back({"sounds/Jump" + std::to_string(v) + ".ogg", 0.1, 0.8});
    }
    // The title and the level ask for a clap every frame while it plays, so
    // it must outlast the fades: the first and the last are the long ones.
    effects.push_back({"sounds/Thunder1.ogg", 1.6, 6});
    effects.push_back({"sounds/Thunder2.ogg", 1.0, 6});
    effects.push_back({"sounds/Thunder3.ogg", 1.0, 6});
    effects.push_back({"sounds/Thunder4.ogg", 3.2, 8});
    for (const char* f : {"sounds/Land.ogg", "sounds/Item.ogg", "sounds/Pain.ogg", "sounds/Kill.ogg"})
        effects.push_back({f, 0.1, 1.5});
    for (const Effect& e : effects)
    {
        SCOPED_TRACE(e.file);
        EXPECT_EQ(vorbisRate(DataFolder::read(e.file)), 22050u);
        const std::vector<std::int16_t> s = decode(e.file);
        ASSERT_FALSE(s.empty()) << Mix_GetError();
        const double seconds = s.size() / 22050.0;
        EXPECT_GE(seconds, e.minSeconds);
        EXPECT_LE(seconds, e.maxSeconds);
        const int peak = std::abs(*std::max_element(s.begin(), s.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 3000) << "audible";
    }
}

// Music streams through SDL_mixer's music player and loops: the jump from
// the last sample back to the first must be no larger than the ordinary
// steps between neighbouring samples, or the seam clicks.
TEST_F(Sounds, MusicLoopsWithoutAClick)
{
    for (const char* f : {"Sounds/Rain.ogg", "Sounds/RainAndThunder.ogg"})
    {
        SCOPED_TRACE(f);
        EXPECT_EQ(vorbisRate(DataFolder::read(f)), 22050u);
        Mix_Music* music = Mix_LoadMUS(DataFolder::path(f).c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        Mix_FreeMusic(music);
        const std::vector<std::int16_t> s = decode(f);
        ASSERT_GT(s.size(), 22050u * 5);
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::abs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const int ordinary = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(s.front() - s.back()), ordinary);
    }
}
}
