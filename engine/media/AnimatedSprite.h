#ifndef ANIMATEDSPRITE_H
#define ANIMATEDSPRITE_H

#include <SDL.h>

#include "ErrorCodes.h"
#include "Image.h"
#include "Timer.h"
#include "Types.h"

// Directions an AnimatedSprite plays in; any other value holds the frame.
enum AnimationMode
{
    FORWARD = 0,
    REVERSE = 1,
    PULSE = 2
};

// A sequence of frames (or the cells of a sheet) played one step per timer
// period. Owners drive it through the public fields: they set the loop count,
// mode, frame, position and the timer's period directly, and clear finished
// to replay a one-shot animation.
class AnimatedSprite
{
public:
    AnimatedSprite();
    // Owners may hold an Animation through a pointer to this class.
    virtual ~AnimatedSprite() = default;
    AnimatedSprite(AnimatedSprite&&) = default;
    AnimatedSprite& operator=(AnimatedSprite&&) = default;

    // Appends one frame keyed on its top-left pixel.
    virtual ErrorCode loadFrame(CRstring file);
    // Replaces the frames with a keyed sheet of xTiles x yTiles cells.
    virtual ErrorCode loadFrames(CRstring file, const uint& xTiles, const uint& yTiles);
    // Replaces the frames with a sheet cut from a surface the sprite does not
    // own; keyed on its top-left pixel when transparent is set.
    ErrorCode loadFrames(SDL_Surface* surface, const uint& xTiles, const uint& yTiles, const int& skip,
                         const int& num, const bool& transparent);
    // Appends a surface that the sprite then owns and frees.
    ErrorCode loadFrame(SDL_Surface* surface);

    // Takes at most one step when at least one timer period has passed.
    void update();
    void render(SDL_Surface* dst);

    Image image;
    Timer timer;
    int loops;
    int mode;
    bool finished;
    bool returning;
    uint frame;
    float x;
    float y;
    SDL_Surface* screen;

private:
    void step(const uint& count);
    // The end of a pass: finish on the frame given, or carry on from restart.
    void endPass(const uint& last, const uint& restart);
};

#endif
