#ifndef SPRITELOADING_H
#define SPRITELOADING_H

#include "AnimatedSprite.h"
#include "Types.h"

// How the game's characters set up their animations: a sheet of frames in
// one row, every frame keyed on MAGENTA, a loop count and a step time. A
// picture that fails to load is reported with its file's name and leaves
// the animation without frames.
namespace SpriteLoading
{
// Step times: 100 ms (tenths of a second), 50 ms, or the sprite's default.
enum StepTime
{
    STEP_DEFAULT,
    STEP_50_MS,
    STEP_100_MS
};

void loadSheet(AnimatedSprite& sprite, CRstring file, uint frames, int loops, StepTime step);
// One picture as the only frame, keyed on MAGENTA.
void loadSingle(AnimatedSprite& sprite, CRstring file);
// Keys every frame of the sprite on MAGENTA.
void keyOnMagenta(AnimatedSprite& sprite);
}

#endif
