/*
 * Keeps an axis-aligned rectangle in level pixels, together with a red one-pixel outline sprite
 * that follows its top-left for drawing. Every position change re-places the outline, while
 * setRegion rebuilds the outline's picture only when the size changes. The rectangle is tested
 * against other regions and read against a CollisionMask, by single pixel or for any BLACK.
 */
#include "HitRegion.h"

HitRegion::HitRegion() : x(0), y(0), width(0), height(0), outline()
{
    outline.colour.setColour(RED);
    outline.refresh();
    outline.border = 1;
    outline.refresh();
}

HitRegion::~HitRegion() = default;

void HitRegion::placeOutline()
{
    outline.position.x = static_cast<float>(x);
    outline.position.y = static_cast<float>(y);
}

void HitRegion::setPosition(const int& newX, const int& newY)
{
    x = newX;
    y = newY;
    placeOutline();
}

void HitRegion::move(const int& dx, const int& dy)
{
    x += dx;
    y += dy;
    placeOutline();
}

// The position always changes; the outline is resized and redrawn only when the new size differs
// from the region's or the outline's.
void HitRegion::setRegion(const int& newX, const int& newY, const int& w, const int& h)
{
    x = newX;
    y = newY;
    placeOutline();
    // The hero sets its short-lived boxes every frame; the outline's picture
    // only changes with the size.
    if (w == width && h == height && outline.width == w && outline.height == h)
        return;
    width = w;
    height = h;
    outline.width = w;
    outline.height = h;
    outline.ensureSurface();
    outline.refresh();
}

int HitRegion::getX() const
{
    return x;
}

int HitRegion::getY() const
{
    return y;
}

int HitRegion::getWidth() const
{
    return width;
}

int HitRegion::getHeight() const
{
    return height;
}

// Empty regions never overlap, and edges that only touch do not count: regions at x 0 with width
// 60 and at x 60 give 60 < 60, false.
bool HitRegion::overlaps(const HitRegion& other) const
{
    if (width <= 0 || height <= 0 || other.width <= 0 || other.height <= 0)
        return false;
    return other.x - x < width && x - other.x < other.width && other.y - y < height && y - other.y < other.height;
}

// Offsets past the last column or row are clamped to it: with width 60, dx 60 reads column 59.
Colour HitRegion::getPixel(const CollisionMask& mask, const int& dx, const int& dy) const
{
    const int ex = dx >= width - 1 ? width - 1 : dx;
    const int ey = dy >= height - 1 ? height - 1 : dy;
    return mask.colourAt(x + ex, y + ey);
}

Colour HitRegion::getCentrePixel(const CollisionMask& mask) const
{
    return mask.colourAt(x + width / 2, y + height / 2);
}

// ex and ey shift the rectangle up and left before the mask is asked; a negative size never
// touches.
bool HitRegion::touchesBlack(const CollisionMask& mask, const int& ex, const int& ey) const
{
    if (width < 0 || height < 0)
        return false;
    const int left = x - ex, top = y - ey;
    return mask.anyBlack(left, top, left + width, top + height);
}

void HitRegion::render(SDL_Surface* dst)
{
    outline.render(dst);
}

void HitRegion::render()
{
    outline.render();
}

// Draws the outline moved back by the offset, then restores x, y and the outline's position, so
// the region itself is unchanged.
void HitRegion::renderOffset(int ox, int oy)
{
    x -= ox;
    y -= oy;
    placeOutline();
    outline.render();
    x += ox;
    y += oy;
    placeOutline();
}
