#ifndef COLLISIONREGION_H
#define COLLISIONREGION_H

#include "Colour.h"
#include "SimpleDirection.h"
#include "Vectors.h"

#include <vector>

class Image;
class Rectangle;

// A box that may carry a picture deciding what inside it is solid: a pixel
// in the no-collision colour is empty, any other colour is solid. Without a
// picture the whole box is solid.
//
// The box of a region at p starts at p + offset; a 0 component of size stands
// for the picture's width or height (0 without a picture). offset is also
// where the box starts inside the picture.
class CollisionRegion
{
public:
    CollisionRegion();
    ~CollisionRegion();
    // Owns its picture and outline.
    CollisionRegion(const CollisionRegion&) = delete;
    CollisionRegion& operator=(const CollisionRegion&) = delete;

    // With absolute set, (x, y) is in the coordinates of position, otherwise
    // relative to the box's top-left corner.
    Colour getCollisionColour(float x, float y, const bool& absolute) const;

    // Whether this region at posA and other at posB overlap; boxes that only
    // touch at an edge do not.
    bool hitTest(const CollisionRegion& other, const Vector2df& posA, const Vector2df& posB,
                 const bool& pixelPerfect) const;
    bool hitTest(const CollisionRegion& other, const bool& pixelPerfect) const;

    // The side of this region that other touches, or NONE.
    SimpleDirection directionTest(const CollisionRegion& other, const Vector2df& posA, const Vector2df& posB,
                                  const bool& pixelPerfect) const;
    SimpleDirection directionTest(const CollisionRegion& other, const bool& pixelPerfect) const;

    // Shrinks the box to the solid pixels of the picture.
    void fitToImage();

    // Draws the picture and, for debugging, a green outline of the box.
    void render();

    Image* image;
    Rectangle* outline;
    Colour noCollision;
    Vector2df position;
    Vector2df offset;
    Vector2df size;

private:
    struct Box
    {
        float x;
        float y;
        float w;
        float h;
    };

    float boxWidth() const;
    float boxHeight() const;
    // The box of this region placed at p.
    Box boxAt(const Vector2df& p) const;
    // The surface that is tested and the corner of the tested area in it;
    // null without a picture frame (or without cell 0 in sheet mode).
    SDL_Surface* testedSurface(int& left, int& top) const;
    bool isSolid(const float& x, const float& y) const;
    // Where a coordinate relative to the box falls along one axis, as the
    // colour lookup places it: before or after the box, inside it but off
    // the picture, or on a pixel row or column of the picture (its index; 0
    // for every point of a box without a picture). Ordered along the axis.
    long long placeOnAxis(float rel, bool horizontal) const;
    // The first of count walk steps that this region and other both place
    // on something that can be solid, one step for each run of steps that
    // both place alike; the walk starts at start, at boxStart and
    // otherStart in the two regions' boxes.
    std::vector<long long> distinctSteps(const CollisionRegion& other, double start, double boxStart,
                                         double otherStart, long long count, bool horizontal) const;
};

#endif
