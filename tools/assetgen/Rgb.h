#ifndef RGB_H
#define RGB_H

#include <algorithm>
#include <cstdint>

// An opaque colour of the generated pictures. Every picture is plain RGB:
// transparency is the MAGENTA key, never an alpha channel.
struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr Rgb() = default;
    constexpr Rgb(int red, int green, int blue)
        : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)),
          b(static_cast<std::uint8_t>(blue)) {}
    // From 0xRRGGBB.
    static constexpr Rgb hex(std::uint32_t v) { return Rgb((v >> 16) & 255, (v >> 8) & 255, v & 255); }
    constexpr std::uint32_t packed() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    constexpr bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Rgb& o) const { return !(*this == o); }

    // Linear blend towards o; t = 0 gives this colour, t = 1 gives o.
    Rgb mix(const Rgb& o, double t) const
    {
        t = std::clamp(t, 0.0, 1.0);
        auto ch = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
        return Rgb(ch(r, o.r), ch(g, o.g), ch(b, o.b));
    }
    // Brighter (f > 1) or darker (f < 1), each channel clamped.
    Rgb scaled(double f) const
    {
        auto ch = [f](int a) { return std::clamp(static_cast<int>(a * f + 0.5), 0, 255); };
        return Rgb(ch(r), ch(g), ch(b));
    }
};

// The colour key of every keyed picture; no drawn pixel may have it.
constexpr Rgb MAGENTA(255, 0, 255);

#endif
