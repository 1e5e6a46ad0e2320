#ifndef COLOUR_H
#define COLOUR_H

#include "Types.h"

#include <SDL.h>

// The preset colours; every one of them is opaque. The underlying type is
// fixed so that any int passed as a NamedColour is a valid value (setColour
// ignores values outside the presets).
enum NamedColour : int
{
    BLACK = 0,
    RED = 1,
    LIGHT_RED = 2,
    GREEN = 3,
    LIGHT_GREEN = 4,
    BLUE = 5,
    LIGHT_BLUE = 6,
    YELLOW = 7,
    PURPLE = 8,
    MAGENTA = 9,
    CYAN = 10,
    ORANGE = 11,
    BROWN = 12,
    DARK_GREY = 13,
    GREY = 14,
    LIGHT_GREY = 15,
    WHITE = 16
};

// A colour value of four bytes. Where a colour serves as a colour key its
// alpha byte is the flag: 0 means no key is set.
class Colour
{
public:
    // Opaque blue; owners set their colours explicitly.
    Colour();
    Colour(const uint8& r, const uint8& g, const uint8& b, const uint8& a);

    // A value outside the presets keeps red, green and blue.
    void setColour(const NamedColour& n);
    void setColour(const uint8& r, const uint8& g, const uint8& b, const uint8& a);
    void setColour(const Colour& c);
    // Red in the lowest byte (0xBBGGRR); opaque.
    void setColour(const int& packed);
    // Components meant in 0..1, scaled to 0..255.
    void setColour(const float& r, const float& g, const float& b, const float& a);
    // Components truncated to whole numbers first, then scaled up.
    void setScaled(const float& r, const float& g, const float& b, const float& a);
    // Each component times 255, modulo 256 (so 1 becomes 255).
    void scaleUp();

    Colour greyscale() const;

    bool isEqual(const uint8& r, const uint8& g, const uint8& b, const uint8& a) const;
    // True when every component is strictly below the given one.
    bool isLess(const uint8& r, const uint8& g, const uint8& b, const uint8& a) const;

    void swapRG();
    void swapGB();
    void swapRB();

    // The pixel value of this colour in the surface's format (0 for none).
    Uint32 toPixel(SDL_Surface* s) const;
    void fromPixel(const Uint32& pixel, SDL_PixelFormat* fmt);
    SDL_Color getSDLColour() const;

    // Hue, saturation and lightness of c on a 0..255 scale into r, g, b;
    // this colour's alpha stays.
    void toHSL(const Colour& c);
    // Reads r, g, b as hue, saturation and lightness and gives the colour.
    Colour fromHSL() const;

    uint8 r;
    uint8 g;
    uint8 b;
    uint8 a;
};

#endif
