#ifndef RAYCAST_H
#define RAYCAST_H

#include <SDL.h>

#include <vector>

#include "Background.h"
#include "Colour.h"
#include "ErrorCodes.h"
#include "Image.h"
#include "Text.h"
#include "Types.h"
#include "Vectors.h"

class VirtualPad;

// A first-person view of a fixed tile map: one ray per viewport column is
// walked from grid cell to grid cell until it enters a wall, and a textured
// strip whose height falls with the wall's distance is drawn for it. The
// columns are collected in a colour buffer and drawn in runs of one colour,
// over a background picture, with a number printed on top.
//
// The trigonometry tables are process-wide: a Raycast builds them and takes
// them down again, so only one should exist at a time. The video mode must
// be set before one is constructed.
class Raycast
{
public:
    static const int MAP_SIZE = 24;
    // 0 is floor, 1 the outer wall, 2 the inner walls; wall value v is drawn
    // with texture frame v - 1. Indexed [first][second], like eyeX and eyeY.
    static const int tileMap[MAP_SIZE][MAP_SIZE];

    Raycast();
    virtual ~Raycast();
    Raycast(const Raycast&) = delete;
    Raycast& operator=(const Raycast&) = delete;

    // Sets the viewport, puts the viewer at the start, loads the background
    // and the font and sizes the buffer to w columns of h entries. Missing
    // background or font files only leave those out of the picture. A
    // viewport wider or higher than the screen (or without a screen) is
    // refused with 7 and changes nothing: its buffer would only hold pixels
    // that can never be seen. Its position may be anywhere.
    ErrorCode init(int x, int y, int w, int h);
    // Appends a wall texture keyed on its pixel (0, 0): the first call gives
    // the walls of value 1, the second those of value 2.
    ErrorCode loadImage(CRstring file);
    // Walks with up and down, turns with right and left.
    void handleInput(VirtualPad* pad);
    void render(SDL_Surface* dst);

    void clearBuffer();
    // p is a position on the target; points outside the viewport are ignored.
    void setBufferPixel(const Vector2di& p, const Colour& c);
    // Cleared entries (alpha 0) leave the target as it is, and so does every
    // entry outside dst's clip rectangle.
    void drawBuffer(SDL_Surface* dst);

    SDL_Surface* screen;
    // columns[i][j] is the pixel at (viewX + i, viewY + j).
    std::vector<std::vector<Colour>> columns;
    int viewWidth;
    int viewHeight;
    int viewX;
    int viewY;
    int textureSize;
    // Viewer position in map cells, the view direction and the camera plane
    // across it, whose length sets the field of view.
    float eyeX;
    float eyeY;
    float lookX;
    float lookY;
    float cameraPlaneX;
    float cameraPlaneY;
    Image textures;
    Background background;
    Text text;
    // Printed after each frame; only the owner changes it.
    float shownValue;

private:
    // Casts the ray of one buffer column (0 is the viewport's left edge) and
    // stores its strip in the buffer.
    void castColumn(int column);
    // Rotates the view and the camera plane by an 8-bit angle.
    void turn(uint8 angle);
};

#endif
