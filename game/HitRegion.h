#ifndef HITREGION_H
#define HITREGION_H

#include "CollisionMask.h"
#include "Colour.h"
#include "Rectangle.h"

#include <SDL.h>

// An axis-aligned box in world pixels: it covers x <= px < x + width and
// y <= py < y + height. It answers whether it overlaps another box, which
// mask colour lies at a point of it, and whether it touches BLACK; its red
// outline can draw it for debugging.
class HitRegion
{
public:
    HitRegion();
    virtual ~HitRegion();
    // The outline owns a surface.
    HitRegion(const HitRegion&) = delete;
    HitRegion& operator=(const HitRegion&) = delete;

    void setPosition(const int& newX, const int& newY);
    void move(const int& dx, const int& dy);
    void setRegion(const int& newX, const int& newY, const int& w, const int& h);

    int getX() const;
    int getY() const;
    int getWidth() const;
    int getHeight() const;

    // Boxes that only share an edge do not overlap, and a box of width or
    // height 0 (or less) overlaps nothing.
    bool overlaps(const HitRegion& other) const;
    // The mask colour at (dx, dy) in the box; offsets past the right or
    // bottom edge are clamped to the last column or row, so callers probe
    // the bottom row by passing the height.
    Colour getPixel(const CollisionMask& mask, const int& dx, const int& dy) const;
    Colour getCentrePixel(const CollisionMask& mask) const;
    // Whether a point of the box shifted by (-ex, -ey) is BLACK. The scan
    // takes one column and one row more than the box (both ends included),
    // so a wall just beside the box counts.
    bool touchesBlack(const CollisionMask& mask, const int& ex, const int& ey) const;

    void render(SDL_Surface* dst);
    void render();
    // Draws the outline shifted by (-ox, -oy), a camera position.
    void renderOffset(int ox, int oy);

    int x;
    int y;
    int width;
    int height;
    Rectangle outline;

private:
    void placeOutline();
};

#endif
