#ifndef IMAGE_H
#define IMAGE_H

#include "Colour.h"
#include "ErrorCodes.h"
#include "ImageFrame.h"
#include "Types.h"
#include "Vectors.h"

#include <SDL.h>

#include <vector>

// A picture: a list of frames, or in sheet mode one surface cut into cells,
// drawn with a per-image alpha and optionally rotated and zoomed. The image
// owns the surfaces of its frames unless a frame is shared, so it can be
// moved but not copied (a copy would free the same surfaces twice).
class Image
{
public:
    Image();
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;

    // Frees the owned surfaces and leaves sheet mode; key, alpha, scale and
    // angle stay.
    void clear();

    // Appends a frame converted to the display format: 11 when the file
    // cannot be loaded or is not a sound picture (PictureCheck), 4 when
    // there is no display format to convert to.
    ErrorCode loadImage(CRstring file);
    // As loadImage, keyed on the frame's pixel (0, 0).
    ErrorCode loadImageKeyed(CRstring file);
    ErrorCode loadImageSheet(CRstring file, const uint& xTiles, const uint& yTiles);
    ErrorCode loadImageSheetKeyed(CRstring file, const uint& xTiles, const uint& yTiles);
    // Cuts a surface the caller keeps owning.
    ErrorCode loadImageSheet(SDL_Surface* surface, const uint& xTiles, const uint& yTiles, const int& skip,
                             const int& num);
    ErrorCode loadImageSheetKeyed(SDL_Surface* surface, const uint& xTiles, const uint& yTiles, const int& skip,
                                  const int& num);
    // Cuts frame 0 into cells, row by row, keeping num cells from skip on
    // (all the rest when num is 0). 7, with nothing changed, for no tiles,
    // no frame 0, or a skip past the last cell.
    ErrorCode setClipAreas(const uint& xTiles, const uint& yTiles, const int& skip, const int& num);

    // Keys a frame on a colour; frames with their own alpha channel cannot be
    // keyed and have keying switched off instead.
    ErrorCode setTransparentColour(const uint& frame, const Colour& c);
    // Keys a frame on the colour of one of its pixels.
    ErrorCode setTransparentColour(const uint& frame, const Vector2di& pixel);
    void setAlpha(const uint8& a);
    uint8 getAlpha() const;

    // Draws a frame (a cell in sheet mode) with its top-left corner at (x, y).
    void renderImage(uint frame, SDL_Surface* dst, const int& x, const int& y);
    void renderImage(int frame, const float& x, const float& y);

    uint getWidth() const;
    uint getHeight() const;
    uint size() const;

    // A negative frame means every frame.
    void setSurfaceSharing(const bool& shared, const int& frame);
    bool getSurfaceSharing(const int& frame) const;

    // Frame 0 only; callers lock around loops of pixel writes.
    void lock();
    void unlock();
    void setPixel(const int& x, const int& y, const Colour& c);
    void setPixel(const int& x, const int& y, const uint8& r, const uint8& g, const uint8& b, const uint8& a);
    void setPixel(const int& x, const int& y, const uint8& r, const uint8& g, const uint8& b);

    // Whole-image filters over every pixel of every frame.
    void toGreyscale();
    void toNegative();
    void swapRG();
    void swapRB();
    void swapGB();

    Colour colourKey;
    std::vector<ImageFrame> frames;
    SDL_Surface* screen;
    bool sheetMode;
    uint8 alpha;
    std::vector<SDL_Rect> clipAreas;
    Vector2df scale;
    float angle;

private:
    template <typename Change>
    void filter(Change change);
    // The rotated and zoomed copy of a source; null when SDL cannot make it.
    SDL_Surface* transform(SDL_Surface* source, const SDL_Rect& area, int& x, int& y) const;
    void takeFrom(Image& other);
};

#endif
