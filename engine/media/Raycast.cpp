#include "Raycast.h"

#include <SDL_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "FloatToInt.h"
#include "GFX.h"
#include "TrigTable.h"
#include "VirtualPad.h"

const int Raycast::tileMap[MAP_SIZE][MAP_SIZE] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 0, 0, 0, 0, 2, 0, 2, 0, 2, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 2, 2, 0, 2, 2, 0, 0, 0, 0, 2, 0, 2, 0, 2, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 2, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 2, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 2, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 2, 0, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};

namespace
{
    const float START_X = 22.0f;
    const float START_Y = 12.0f;
    const float START_LOOK_X = -1.0f;
    const float START_LOOK_Y = 0.0f;
    const float START_PLANE_X = 0.0f;
    const float START_PLANE_Y = 0.74f;

    // Cells walked per call of handleInput while up or down is held.
    const float STEP = 0.2f;
    // 8-bit angles: 3 of the 256 steps of a turn per call.
    const uint8 TURN_LEFT = 3;
    const uint8 TURN_RIGHT = 253;

    // A viewer right against a wall would otherwise get a strip height far
    // beyond any int; the strip is cut to the viewport anyway.
    const float MIN_DISTANCE = 1.0f / 1024.0f;
    // And a huge viewport would still overflow it.
    const float MAX_STRIP = 1.0e9f;

    const char* const BACKGROUND_FILE = "images/Textures/Surface.png";
    const char* const FONT_FILE = "font/unispace.ttf";
    const uint FONT_SIZE = 15;
    const float TEXT_X = 64.0f;
    const float TEXT_Y = 64.0f;

    // The map index of a coordinate truncated toward zero, or -1 when it
    // lies outside the map (which also covers values that are not finite).
    int cellIndex(float v)
    {
        if (!(v > -1.0f && v < static_cast<float>(Raycast::MAP_SIZE)))
            return -1;
        return static_cast<int>(v);
    }

    // Cells outside the map count as solid, so nothing walks off it.
    bool isFree(float first, float second)
    {
        const int i = cellIndex(first);
        const int j = cellIndex(second);
        return i >= 0 && j >= 0 && Raycast::tileMap[i][j] == 0;
    }

    bool isDown(int state)
    {
        return state != 0;
    }

    // Every component alike, alpha included; inline, as it runs for every
    // buffer entry of every frame.
    inline bool sameColour(const Colour& a, const Colour& b)
    {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }

    const float INFINITE = std::numeric_limits<float>::infinity();

    // The ray length between two grid lines of one axis, per unit of the
    // perpendicular axis; a ray parallel to the lines never crosses them.
    float crossingDelta(float along, float across)
    {
        if (along == 0.0f)
            return INFINITE;
        return std::sqrt(1.0f + (across * across) / (along * along));
    }
}

Raycast::Raycast()
    : screen(GFX::getVideoSurface()),
      viewWidth(800),
      viewHeight(480),
      viewX(0),
      viewY(0),
      textureSize(64),
      eyeX(START_X),
      eyeY(START_Y),
      lookX(START_LOOK_X),
      lookY(START_LOOK_Y),
      cameraPlaneX(START_PLANE_X),
      cameraPlaneY(START_PLANE_Y),
      shownValue(0.0f)
{
    TrigTable::buildTables();
}

Raycast::~Raycast()
{
    TrigTable::deleteTables();
}

ErrorCode Raycast::init(int x, int y, int w, int h)
{
    const int width = std::max(w, 0);
    const int height = std::max(h, 0);
    // The buffer holds width x height colours: a viewport larger than the
    // screen would only add entries that never show, and an unchecked size
    // would allocate without bound.
    if (screen == nullptr || width > screen->w || height > screen->h)
        return INDEX_OUT_OF_BOUNDS;
    viewX = x;
    viewY = y;
    viewWidth = width;
    viewHeight = height;

    eyeX = START_X;
    eyeY = START_Y;
    lookX = START_LOOK_X;
    lookY = START_LOOK_Y;
    cameraPlaneX = START_PLANE_X;
    cameraPlaneY = START_PLANE_Y;
    shownValue = 0.0f;

    // A second init replaces the backdrop instead of stacking frames.
    background.image.clear();
    background.loadImage(BACKGROUND_FILE);
    background.x = x;
    background.y = y;

    text.loadFont(FONT_FILE, FONT_SIZE);
    text.setPosition(TEXT_X, TEXT_Y);

    columns.assign(static_cast<std::size_t>(viewWidth),
                   std::vector<Colour>(static_cast<std::size_t>(viewHeight), Colour(0, 0, 0, 0)));
    return NO_ERRORS;
}

ErrorCode Raycast::loadImage(CRstring file)
{
    return textures.loadImageKeyed(file);
}

void Raycast::handleInput(VirtualPad* pad)
{
    if (pad == nullptr || pad->players == nullptr || pad->currentPlayer < 0 ||
        static_cast<unsigned int>(pad->currentPlayer) >= pad->playerCount)
        return;
    const VirtualPadPlayer& player = pad->players[pad->currentPlayer];

    // Each axis moves on its own, so the viewer slides along a wall it
    // walks into at an angle.
    if (isDown(player.up))
    {
        if (isFree(eyeX + lookX * STEP, eyeY))
            eyeX += lookX * STEP;
        if (isFree(eyeX, eyeY + lookY * STEP))
            eyeY += lookY * STEP;
    }
    if (isDown(player.down))
    {
        if (isFree(eyeX - lookX * STEP, eyeY))
            eyeX -= lookX * STEP;
        if (isFree(eyeX, eyeY - lookY * STEP))
            eyeY -= lookY * STEP;
    }
    if (isDown(player.right))
        turn(TURN_RIGHT);
    if (isDown(player.left))
        turn(TURN_LEFT);
}

void Raycast::turn(uint8 angle)
{
    const float s = TrigTable::lutSin(angle);
    const float c = TrigTable::lutCos(angle);
    const float oldLookX = lookX;
    lookX = lookX * c - lookY * s;
    lookY = oldLookX * s + lookY * c;
    const float oldPlaneX = cameraPlaneX;
    cameraPlaneX = cameraPlaneX * c - cameraPlaneY * s;
    cameraPlaneY = oldPlaneX * s + cameraPlaneY * c;
}

void Raycast::render(SDL_Surface* dst)
{
    if (dst == nullptr)
        return;
    clearBuffer();
    background.render(dst);

    // Texels are read through GFX::getPixel, which keeps a texture out of
    // its run-length form for good. Columns are counted from the viewport's
    // edge: its position on the target may lie anywhere in the int range,
    // where viewX + viewWidth would overflow. A column the buffer has no
    // room for could store nothing.
    const std::size_t count = std::min(columns.size(), static_cast<std::size_t>(std::max(viewWidth, 0)));
    for (std::size_t column = 0; column < count; ++column)
        castColumn(static_cast<int>(column));

    drawBuffer(dst);
    // Text::print draws nothing without a font, so a missing font file
    // leaves only the number out.
    text.print(dst, shownValue);
}

void Raycast::castColumn(int column)
{
    if (viewWidth <= 0 || column < 0 || static_cast<std::size_t>(column) >= columns.size())
        return;
    std::vector<Colour>& entries = columns[static_cast<std::size_t>(column)];
    // -1 at the viewport's left edge, 0 at its middle.
    const float camera = 2.0f * static_cast<float>(column) / static_cast<float>(viewWidth) - 1.0f;
    const float rayX = lookX + cameraPlaneX * camera;
    const float rayY = lookY + cameraPlaneY * camera;

    int mx = cellIndex(eyeX);
    int my = cellIndex(eyeY);
    if (mx < 0 || my < 0)
        return;
    const float deltaX = crossingDelta(rayX, rayY);
    const float deltaY = crossingDelta(rayY, rayX);

    int stepX = 1;
    int stepY = 1;
    float sideX = INFINITE;
    float sideY = INFINITE;
    if (rayX < 0.0f)
    {
        stepX = -1;
        sideX = (eyeX - static_cast<float>(mx)) * deltaX;
    }
    else if (rayX > 0.0f)
        sideX = (static_cast<float>(mx) + 1.0f - eyeX) * deltaX;
    if (rayY < 0.0f)
    {
        stepY = -1;
        sideY = (eyeY - static_cast<float>(my)) * deltaY;
    }
    else if (rayY > 0.0f)
        sideY = (static_cast<float>(my) + 1.0f - eyeY) * deltaY;
    // A ray of no length crosses no grid line and has no wall to find.
    if (sideX == INFINITE && sideY == INFINITE)
        return;

    // Ties step along the second axis.
    int side = 0;
    while (true)
    {
        if (sideX < sideY)
        {
            sideX += deltaX;
            mx += stepX;
            side = 0;
        }
        else
        {
            sideY += deltaY;
            my += stepY;
            side = 1;
        }
        // The outer wall stops every ray from inside the map; a viewer put
        // outside it by its owner sees nothing rather than reading past it.
        if (mx < 0 || my < 0 || mx >= MAP_SIZE || my >= MAP_SIZE)
            return;
        if (tileMap[mx][my] > 0)
            break;
    }

    const int wall = tileMap[mx][my];
    const uint frameIndex = static_cast<uint>(wall - 1);
    // A wall whose texture was never loaded is left out.
    if (frameIndex >= textures.frames.size() || textures.frames[frameIndex].surface == nullptr)
        return;
    SDL_Surface* texture = textures.frames[frameIndex].surface;

    const float distance = side == 0 ? (static_cast<float>(mx) - eyeX + static_cast<float>((1 - stepX) / 2)) / rayX
                                     : (static_cast<float>(my) - eyeY + static_cast<float>((1 - stepY) / 2)) / rayY;
    if (!std::isfinite(distance))
        return;
    const float perpendicular = std::max(std::fabs(distance), MIN_DISTANCE);

    // Strip height and rows, cut to the viewport.
    const float fullHeight = std::min(static_cast<float>(viewHeight) / perpendicular, MAX_STRIP);
    const int height = static_cast<int>(fullHeight);
    if (height <= 0)
        return;
    // Rows are target rows, in double and 64-bit arithmetic: viewHeight +
    // 2 * viewY and viewY + viewHeight overflow int for a viewport far down
    // the target, and a float would round such rows; a double holds every
    // one of them exactly.
    const double twiceCentre = static_cast<double>(viewHeight) + 2.0 * static_cast<double>(viewY);
    const double centre = twiceCentre * 0.5;
    const long long firstRow = viewY;
    const long long endRow =
        firstRow + std::min(static_cast<long long>(viewHeight), static_cast<long long>(entries.size()));
    const long long top = std::max(static_cast<long long>(static_cast<double>(-height / 2) + centre), firstRow);
    const long long bottom = std::min(static_cast<long long>(static_cast<double>(height / 2) + centre), endRow);

    // Texture column: where along the wall face the ray hit, mirrored on the
    // faces seen from the other side so that no face shows its texture
    // back to front.
    float along = side == 0 ? eyeY + distance * rayY : eyeX + distance * rayX;
    along -= std::floor(along);
    int tx = FloatToInt::clamped(along * static_cast<float>(textureSize));
    if ((side == 0 && rayX > 0.0f) || (side == 1 && rayY < 0.0f))
        tx = textureSize - tx - 1;
    tx = std::clamp(tx, 0, textureSize - 1);

    for (long long r = top; r < bottom; ++r)
    {
        const double scaled =
            static_cast<double>(r) * 256.0 - twiceCentre * 128.0 + static_cast<double>(height) * 128.0;
        int ty = FloatToInt::clamped(static_cast<double>(textureSize) * scaled / static_cast<double>(height) / 256.0);
        ty = std::clamp(ty, 0, textureSize - 1);
        Colour c = GFX::getPixel(texture, static_cast<unsigned int>(tx), static_cast<unsigned int>(ty));
        // Transparent texels leave the entry cleared, so the background
        // shows through.
        if (c.a == 0)
            continue;
        // Faces along the first axis are shaded darker, which sets the
        // corners of the maze apart.
        if (side == 1)
        {
            c.r = static_cast<uint8>(c.r / 2);
            c.g = static_cast<uint8>(c.g / 2);
            c.b = static_cast<uint8>(c.b / 2);
        }
        // top and bottom lie inside the buffer's rows.
        entries[static_cast<std::size_t>(r - firstRow)] = c;
    }
}

void Raycast::clearBuffer()
{
    for (std::vector<Colour>& column : columns)
        std::fill(column.begin(), column.end(), Colour(0, 0, 0, 0));
}

void Raycast::setBufferPixel(const Vector2di& p, const Colour& c)
{
    const long i = static_cast<long>(p.x) - viewX;
    const long j = static_cast<long>(p.y) - viewY;
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= columns.size())
        return;
    std::vector<Colour>& column = columns[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(j) >= column.size())
        return;
    column[static_cast<std::size_t>(j)] = c;
}

void Raycast::drawBuffer(SDL_Surface* dst)
{
    if (dst == nullptr)
        return;
    // SDL_gfx takes 16-bit positions, so an entry beyond them would wrap
    // back onto the target: like every other draw (GFX::blitAt), the part
    // outside dst's clip rectangle is cut off first, in 64-bit arithmetic,
    // and what is left lies inside the 16-bit range.
    const SDL_Rect& clip = dst->clip_rect;
    const long long clipLeft = clip.x;
    const long long clipRight = clipLeft + clip.w;
    const long long clipTop = clip.y;
    const long long clipBottom = clipTop + clip.h - 1;
    const long long left = viewX;
    const long long top = viewY;
    GFX::lockSurface(dst);
    for (std::size_t i = columns.size(); i-- > 0;)
    {
        const long long x = left + static_cast<long long>(i);
        if (x < clipLeft || x >= clipRight)
            continue;
        const std::vector<Colour>& column = columns[i];
        if (column.empty() || top > clipBottom || top + static_cast<long long>(column.size()) <= clipTop)
            continue;
        // Scanned from the bottom up; each run of one colour costs one call.
        std::size_t j2 = column.size();
        while (j2-- > 0)
        {
            const Colour& c = column[j2];
            std::size_t j1 = j2;
            while (j1 > 0 && sameColour(column[j1 - 1], c))
                --j1;
            // A cleared run would blend to nothing; it is skipped outright.
            if (c.a != 0)
            {
                const long long y1 = std::max(top + static_cast<long long>(j1), clipTop);
                const long long y2 = std::min(top + static_cast<long long>(j2), clipBottom);
                if (y1 == y2)
                    pixelRGBA(dst, static_cast<Sint16>(x), static_cast<Sint16>(y1), c.r, c.g, c.b, c.a);
                else if (y1 < y2)
                    vlineRGBA(dst, static_cast<Sint16>(x), static_cast<Sint16>(y2), static_cast<Sint16>(y1), c.r, c.g,
                              c.b, c.a);
            }
            j2 = j1;
        }
    }
    GFX::unlockSurface(dst);
}
