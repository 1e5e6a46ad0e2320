/*
 * Loads character animations from files, reports failed loads, keys every frame on MAGENTA and
 * sets the step timer from a StepTime.
 */
#include "SpriteLoading.h"

#include "Colour.h"
#include "LoadReport.h"
#include "Timer.h"

namespace SpriteLoading
{
void keyOnMagenta(AnimatedSprite& sprite)
{
    Colour magenta;
    magenta.setColour(MAGENTA);
    for (uint f = 0; f < sprite.image.frames.size(); ++f)
        sprite.image.setTransparentColour(f, magenta);
}

void loadSheet(AnimatedSprite& sprite, CRstring file, uint frames, int loops, StepTime step)
{
    LoadReport::checkFile(sprite.loadFrames(file, frames, 1), file);
    keyOnMagenta(sprite);
    sprite.loops = loops;
    // STEP_DEFAULT leaves the timer's mode untouched; 50 ms uses a custom scaler of 50.
    if (step == STEP_100_MS)
        sprite.timer.setMode(DECI_SECONDS);
    else if (step == STEP_50_MS)
    {
        sprite.timer.setMode(CUSTOM);
        sprite.timer.setScaler(50.0f);
    }
}

void loadSingle(AnimatedSprite& sprite, CRstring file)
{
    LoadReport::checkFile(sprite.loadFrame(file), file);
    keyOnMagenta(sprite);
}
}
