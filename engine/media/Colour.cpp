/*
 * Holds an RGBA colour as four bytes and converts it from presets, packed ints, float fractions
 * and SDL pixels, and back to SDL pixels and SDL_Color. toHSL and fromHSL reuse the same byte
 * fields for hue, saturation and lightness, so the caller must track whether a Colour holds RGB or
 * HSL. Float input goes through lowByte, which wraps instead of clamping, while HSL results go
 * through toByte, which clamps and rounds.
 */
#include "Colour.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Indexed by NamedColour from BLACK to WHITE; setColour checks that range before reading.
const uint8 presets[WHITE + 1][3] = {
    {0, 0, 0},       {255, 0, 0},     {255, 128, 128}, {0, 255, 0},     {128, 255, 128},
    {0, 0, 255},     {128, 128, 255}, {255, 255, 0},   {128, 0, 128},   {255, 0, 255},
    {0, 255, 255},   {255, 128, 0},   {128, 64, 0},    {64, 64, 64},    {128, 128, 128},
    {192, 192, 192}, {255, 255, 255}};

// Truncates toward zero and keeps the low byte, as a cast through int does,
// without converting a value beyond the int range (NaN and the infinities
// give 0).
uint8 lowByte(const float& value)
{
    if (!std::isfinite(value))
        return 0;
    // 300.7 truncates to 300 and fmod gives 44; -1.0 gives fmod -1, whose low byte is 255.
    return static_cast<uint8>(static_cast<int>(std::fmod(std::trunc(value), 256.0f)) & 0xFF);
}

// One channel of the HSL to RGB conversion; all values in 0..1.
float hueToChannel(const float& p, const float& q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

uint8 toByte(const float& unit)
{
    // 0.5 becomes 127.5 and rounds to 128; -0.2 clamps to 0.
    return static_cast<uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Colour::Colour() : r(0), g(0), b(255), a(255) {}

Colour::Colour(const uint8& r, const uint8& g, const uint8& b, const uint8& a) : r(r), g(g), b(b), a(a) {}

void Colour::setColour(const NamedColour& n)
{
    // A name outside the range leaves r, g and b as they were but still makes the colour opaque.
    if (n >= BLACK && n <= WHITE)
    {
        r = presets[n][0];
        g = presets[n][1];
        b = presets[n][2];
    }
    a = 255;
}

void Colour::setColour(const uint8& r, const uint8& g, const uint8& b, const uint8& a)
{
    this->r = r;
    this->g = g;
    this->b = b;
    this->a = a;
}

void Colour::setColour(const Colour& c)
{
    *this = c;
}

void Colour::setColour(const int& packed)
{
    // Red comes from the lowest byte and blue from the third; the top byte is ignored and alpha is
    // always 255.
    r = static_cast<uint8>(packed & 0xFF);
    g = static_cast<uint8>((packed >> 8) & 0xFF);
    b = static_cast<uint8>((packed >> 16) & 0xFF);
    a = 255;
}

void Colour::setColour(const float& r, const float& g, const float& b, const float& a)
{
    // 1.0 maps to 255, while 1.2 gives 306, which keeps only its low byte, 50.
    this->r = lowByte(r * 255.0f);
    this->g = lowByte(g * 255.0f);
    this->b = lowByte(b * 255.0f);
    this->a = lowByte(a * 255.0f);
}

void Colour::setScaled(const float& r, const float& g, const float& b, const float& a)
{
    this->r = lowByte(r);
    this->g = lowByte(g);
    this->b = lowByte(b);
    this->a = lowByte(a);
    scaleUp();
}

void Colour::scaleUp()
{
    r = static_cast<uint8>(r * 255);
    g = static_cast<uint8>(g * 255);
    b = static_cast<uint8>(b * 255);
    a = static_cast<uint8>(a * 255);
}

Colour Colour::greyscale() const
{
    // 255, 255, 255 sums to 765 and scales to 252; the result is opaque whatever this colour's
    // alpha.
    const uint8 v = static_cast<uint8>(static_cast<float>(r + g + b) * 0.33f);
    return Colour(v, v, v, 255);
}

bool Colour::isEqual(const uint8& r, const uint8& g, const uint8& b, const uint8& a) const
{
    return this->r == r && this->g == g && this->b == b && this->a == a;
}

bool Colour::isLess(const uint8& r, const uint8& g, const uint8& b, const uint8& a) const
{
    // True only when every channel, alpha included, is strictly smaller.
    return this->r < r && this->g < g && this->b < b && this->a < a;
}

void Colour::swapRG()
{
    std::swap(r, g);
}

void Colour::swapGB()
{
    std::swap(g, b);
}

void Colour::swapRB()
{
    std::swap(r, b);
}

Uint32 Colour::toPixel(SDL_Surface* s) const
{
    if (s == nullptr)
        return 0;
    return SDL_MapRGBA(s->format, r, g, b, a);
}

void Colour::fromPixel(const Uint32& pixel, SDL_PixelFormat* fmt)
{
    // A null format leaves all four channels unchanged.
    if (fmt != nullptr)
        SDL_GetRGBA(pixel, fmt, &r, &g, &b, &a);
}

SDL_Color Colour::getSDLColour() const
{
    SDL_Color c;
    c.r = r;
    c.g = g;
    c.b = b;
    // SDL_Color has no alpha slot, so a is dropped.
    c.unused = 0;
    return c;
}

void Colour::toHSL(const Colour& c)
{
    const int maxC = std::max({c.r, c.g, c.b});
    const int minC = std::min({c.r, c.g, c.b});
    const int lightness = (maxC + minC) / 2;
    // With no spread, hue and saturation are 0 and lightness is the shared channel value.
    if (maxC == minC)
    {
        r = 0;
        g = 0;
        b = static_cast<uint8>(maxC);
        return;
    }
    const float delta = static_cast<float>(maxC - minC);
    // Below the middle lightness the saturation is measured against the sum
    // of the extremes, above it against their distance from full white.
    const float saturation = lightness <= 127 ? delta / static_cast<float>(maxC + minC)
                                              : delta / static_cast<float>(510 - maxC - minC);
    float hue; // in sixths of a turn
    if (maxC == c.r)
        hue = static_cast<float>(c.g - c.b) / delta;
    else if (maxC == c.g)
        hue = 2.0f + static_cast<float>(c.b - c.r) / delta;
    else
        hue = 4.0f + static_cast<float>(c.r - c.g) / delta;
    if (hue < 0.0f)
        hue += 6.0f;
    // Pure red (255, 0, 0) gives lightness 127, saturation 255 / 255 = 1 and hue 0, stored as (0,
    // 255, 127).
    r = toByte(hue / 6.0f);
    g = toByte(saturation);
    b = static_cast<uint8>(lightness);
}

Colour Colour::fromHSL() const
{
    // Zero saturation gives a grey of the lightness byte and keeps alpha.
    if (g == 0)
        return Colour(b, b, b, a);
    const float hue = r / 255.0f;
    const float saturation = g / 255.0f;
    const float lightness = b / 255.0f;
    const float q = b <= 127 ? lightness * (1.0f + saturation) : lightness + saturation - lightness * saturation;
    const float p = 2.0f * lightness - q;
    // Red reads the hue a third of a turn ahead and blue a third behind. For example (0, 255, 127)
    // gives q = 0.996 and p = 0, and returns (254, 0, 0).
    return Colour(toByte(hueToChannel(p, q, hue + 1.0f / 3.0f)), toByte(hueToChannel(p, q, hue)),
                  toByte(hueToChannel(p, q, hue - 1.0f / 3.0f)), a);
}
