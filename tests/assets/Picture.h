#ifndef PICTURE_H
#define PICTURE_H

#include <cstdint>
#include <string>
#include <vector>

// A PNG of the data folder as the tests read it: loaded with SDL_image and
// copied into plain 0xRRGGBB pixels. It also remembers whether the file
// brought an alpha channel or a colour key of its own.
class Picture
{
public:
    explicit Picture(const std::string& file);

    bool loaded() const { return !pixels.empty(); }
    int width() const { return w; }
    int height() const { return h; }
    bool hasAlphaChannel() const { return alphaChannel; }
    bool hasColourKey() const { return colourKey; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }

private:
    std::vector<std::uint32_t> pixels;
    int w = 0;
    int h = 0;
    bool alphaChannel = false;
    bool colourKey = false;
};

constexpr std::uint32_t KEY = 0xFF00FF;

#endif
