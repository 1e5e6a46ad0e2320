#include "CollisionRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "FloatToInt.h"
#include "GFX.h"
#include "Image.h"
#include "Rectangle.h"

namespace {

bool sameColour(const Colour& a, const Colour& b)
{
    return a.isEqual(b.r, b.g, b.b, b.a);
}

Colour named(const NamedColour& n)
{
    Colour c;
    c.setColour(n);
    return c;
}

// Keyed pictures are RLE-encoded after their first blit and hold no plain
// pixels; they are decoded for good first, so that neither this lock nor a
// later single read decodes and re-encodes the whole picture. Surfaces that
// must be locked for other reasons are locked once around the loop.
class SurfaceLock
{
public:
    explicit SurfaceLock(SDL_Surface* s) : surface(s)
    {
        if (surface != nullptr)
        {
            GFX::keepDecoded(surface);
            GFX::lockSurface(surface);
        }
    }
    ~SurfaceLock()
    {
        if (surface != nullptr)
            GFX::unlockSurface(surface);
    }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    SDL_Surface* surface;
};

// The number of unit steps from 0 while below extent, kept within what a
// long long counts (the walk looks at runs of steps, not at each one).
long long stepCount(double extent)
{
    const double steps = std::ceil(extent);
    return steps < 4.0e18 ? static_cast<long long>(steps) : 4000000000000000000LL;
}

// The places along an axis that are not a pixel or a box without a
// picture, in their order along it.
const long long BEFORE_BOX = std::numeric_limits<long long>::min();
const long long BEFORE_PICTURE = BEFORE_BOX + 1;
const long long AFTER_BOX = std::numeric_limits<long long>::max();
const long long AFTER_PICTURE = AFTER_BOX - 1;

bool inBox(long long place)
{
    return place != BEFORE_BOX && place != AFTER_BOX;
}

bool onPicture(long long place)
{
    return place >= 0 && place < AFTER_PICTURE;
}

} // namespace

CollisionRegion::CollisionRegion() : image(nullptr), outline(nullptr), noCollision(named(WHITE))
{
}

CollisionRegion::~CollisionRegion()
{
    delete image;
    delete outline;
}

float CollisionRegion::boxWidth() const
{
    if (size.x != 0.0f)
        return size.x;
    return image != nullptr ? static_cast<float>(image->getWidth()) : 0.0f;
}

float CollisionRegion::boxHeight() const
{
    if (size.y != 0.0f)
        return size.y;
    return image != nullptr ? static_cast<float>(image->getHeight()) : 0.0f;
}

CollisionRegion::Box CollisionRegion::boxAt(const Vector2df& p) const
{
    return Box{p.x + offset.x, p.y + offset.y, boxWidth(), boxHeight()};
}

SDL_Surface* CollisionRegion::testedSurface(int& left, int& top) const
{
    left = 0;
    top = 0;
    if (image == nullptr || image->frames.empty())
        return nullptr;
    if (image->sheetMode)
    {
        if (image->clipAreas.empty())
            return nullptr;
        left = image->clipAreas[0].x;
        top = image->clipAreas[0].y;
    }
    return image->frames[0].surface;
}

Colour CollisionRegion::getCollisionColour(float x, float y, const bool& absolute) const
{
    if (absolute)
    {
        x -= position.x + offset.x;
        y -= position.y + offset.y;
    }
    const long long column = placeOnAxis(x, true);
    const long long row = placeOnAxis(y, false);
    if (!inBox(column) || !inBox(row))
        return noCollision;

    if (image == nullptr)
        return named(sameColour(noCollision, named(WHITE)) ? BLACK : WHITE);

    int left = 0;
    int top = 0;
    SDL_Surface* surface = testedSurface(left, top);
    // An explicit box may be larger than the picture; what lies beyond the
    // picture is empty rather than the reader's "no pixel" colour.
    if (surface == nullptr || !onPicture(column) || !onPicture(row))
        return noCollision;
    return GFX::getPixel(surface, static_cast<unsigned int>(column + left), static_cast<unsigned int>(row + top));
}

long long CollisionRegion::placeOnAxis(float rel, bool horizontal) const
{
    if (rel < 0.0f)
        return BEFORE_BOX;
    if (rel >= (horizontal ? boxWidth() : boxHeight()))
        return AFTER_BOX;
    if (image == nullptr)
        return 0;
    // Coordinates are truncated toward zero, so anything above -1 and below
    // the picture's size lands on one of its pixels.
    const float at = rel + (horizontal ? offset.x : offset.y);
    if (!(at > -1.0f))
        return BEFORE_PICTURE;
    if (!(at < static_cast<float>(horizontal ? image->getWidth() : image->getHeight())))
        return AFTER_PICTURE;
    return static_cast<int>(at);
}

bool CollisionRegion::isSolid(const float& x, const float& y) const
{
    return !sameColour(getCollisionColour(x, y, false), noCollision);
}

bool CollisionRegion::hitTest(const CollisionRegion& other, const Vector2df& posA, const Vector2df& posB,
                              const bool& pixelPerfect) const
{
    const Box a = boxAt(posA);
    const Box b = other.boxAt(posB);

    if (!pixelPerfect)
        return a.w > b.x - a.x && b.w > a.x - b.x && a.h > b.y - a.y && b.h > a.y - b.y;

    // The overlap is walked with integer steps from its corner, in double:
    // a float stepped by 1.0 stops moving at 2^24 and the walk would never
    // end. A box with a corner that is not a finite number, or a size that
    // is not a number, has no point a step lands on.
    const double left = std::max<double>(a.x, b.x);
    const double top = std::max<double>(a.y, b.y);
    const double right = std::min<double>(static_cast<double>(a.x) + a.w, static_cast<double>(b.x) + b.w);
    const double bottom = std::min<double>(static_cast<double>(a.y) + a.h, static_cast<double>(b.y) + b.h);
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y) ||
        std::isnan(a.w) || std::isnan(a.h) || std::isnan(b.w) || std::isnan(b.h) || !std::isfinite(right) ||
        !std::isfinite(bottom) || !(right > left) || !(bottom > top))
        return false;
    int unusedLeft = 0;
    int unusedTop = 0;
    // A picture without the frame (or cell) that is tested has nothing solid.
    if ((image != nullptr && testedSurface(unusedLeft, unusedTop) == nullptr) ||
        (other.image != nullptr && other.testedSurface(unusedLeft, unusedTop) == nullptr))
        return false;

    // Whether a point is solid depends on the column and on the row it
    // falls on in each region, and many steps may fall on the same ones:
    // far from the origin, or where a box is far larger than its picture,
    // a float coordinate rounds a long run of steps to one value. One step
    // of each run decides for the whole run, so the walk costs at most what
    // the two pictures (or boxes) can hold, whatever the positions.
    const std::vector<long long> columns =
        distinctSteps(other, left, a.x, b.x, stepCount(right - left), true);
    if (columns.empty())
        return false;
    const std::vector<long long> rows = distinctSteps(other, top, a.y, b.y, stepCount(bottom - top), false);

    const SurfaceLock lockA(testedSurface(unusedLeft, unusedTop));
    const SurfaceLock lockB(other.testedSurface(unusedLeft, unusedTop));
    for (const long long i : columns)
    {
        const double x = left + static_cast<double>(i);
        for (const long long j : rows)
        {
            const double y = top + static_cast<double>(j);
            if (isSolid(static_cast<float>(x - a.x), static_cast<float>(y - a.y)) &&
                other.isSolid(static_cast<float>(x - b.x), static_cast<float>(y - b.y)))
                return true;
        }
    }
    return false;
}

std::vector<long long> CollisionRegion::distinctSteps(const CollisionRegion& other, double start, double boxStart,
                                                      double otherStart, long long count, bool horizontal) const
{
    // The same arithmetic as the walk's, so that each step is placed where
    // the walk reads it.
    const auto places = [&](long long i) {
        const double at = start + static_cast<double>(i);
        return std::make_pair(placeOnAxis(static_cast<float>(at - boxStart), horizontal),
                              other.placeOnAxis(static_cast<float>(at - otherStart), horizontal));
    };
    std::vector<long long> steps;
    for (long long i = 0; i < count;)
    {
        const std::pair<long long, long long> here = places(i);
        // A box without a picture places every point in it at 0.
        if (onPicture(here.first) && onPicture(here.second))
            steps.push_back(i);
        // Places only grow along the axis, so the steps placed as i is form
        // one run: strides that double find a step past it, halving then
        // finds where it ends. Most runs are one step long and cost one look.
        long long inRun = i;
        long long past = count;
        for (long long stride = 1; stride < past - inRun; stride *= 2)
        {
            if (places(inRun + stride) != here)
            {
                past = inRun + stride;
                break;
            }
            inRun += stride;
        }
        while (past - inRun > 1)
        {
            const long long middle = inRun + (past - inRun) / 2;
            if (places(middle) == here)
                inRun = middle;
            else
                past = middle;
        }
        i = past;
    }
    return steps;
}

bool CollisionRegion::hitTest(const CollisionRegion& other, const bool& pixelPerfect) const
{
    return hitTest(other, position, other.position, pixelPerfect);
}

SimpleDirection CollisionRegion::directionTest(const CollisionRegion& other, const Vector2df& posA,
                                               const Vector2df& posB, const bool& pixelPerfect) const
{
    if (!hitTest(other, posA, posB, pixelPerfect))
        return SimpleDirection(SimpleDirection::NONE);

    const Box a = boxAt(posA);
    const Box b = other.boxAt(posB);

    const float overlapWidth = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float overlapHeight = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    // Relative to the smaller box, a wide flat overlap means the regions meet
    // above or below, a tall narrow one that they meet at the side.
    if (overlapWidth / std::min(a.w, b.w) > overlapHeight / std::min(a.h, b.h))
    {
        const bool below = a.y + a.h * 0.5f > b.y + b.h * 0.5f;
        return SimpleDirection(below ? SimpleDirection::UP : SimpleDirection::DOWN);
    }
    const bool rightOf = a.x + a.w * 0.5f > b.x + b.w * 0.5f;
    return SimpleDirection(rightOf ? SimpleDirection::LEFT : SimpleDirection::RIGHT);
}

SimpleDirection CollisionRegion::directionTest(const CollisionRegion& other, const bool& pixelPerfect) const
{
    return directionTest(other, position, other.position, pixelPerfect);
}

void CollisionRegion::fitToImage()
{
    if (image == nullptr || image->frames.empty())
        return;
    int left = 0;
    int top = 0;
    SDL_Surface* surface = testedSurface(left, top);
    const int w = static_cast<int>(image->getWidth());
    const int h = static_cast<int>(image->getHeight());
    int minX = w;
    int minY = h;
    int maxX = 0;
    int maxY = 0;
    if (surface != nullptr)
    {
        const SurfaceLock lock(surface);
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                const Colour c = GFX::getPixel(surface, static_cast<unsigned int>(x + left),
                                               static_cast<unsigned int>(y + top));
                if (sameColour(c, noCollision))
                    continue;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        }
    }
    offset = Vector2df(static_cast<float>(minX), static_cast<float>(minY));
    size = Vector2df(static_cast<float>(maxX - minX + 1), static_cast<float>(maxY - minY + 1));
}

void CollisionRegion::render()
{
    if (image != nullptr)
        image->renderImage(0, position.x, position.y);

    // A box with no extent has nothing to outline (and a surface of that
    // size cannot be made).
    if (size.x <= 0.0f || size.y <= 0.0f)
        return;
    // A size beyond the int range is cut to it; no surface that large can
    // be made, so such an outline draws nothing.
    const int width = FloatToInt::clamped(size.x);
    const int height = FloatToInt::clamped(size.y);
    if (outline == nullptr)
    {
        // The border is chosen once, from the first size drawn.
        outline = new Rectangle();
        outline->colour = named(GREEN);
        outline->border = std::max(1, FloatToInt::clamped(size.x / 100.0f));
    }
    outline->width = width;
    outline->height = height;
    outline->ensureSurface();
    outline->refresh();
    outline->position = Vector2df(position.x + offset.x, position.y + offset.y);
    outline->render();
}
