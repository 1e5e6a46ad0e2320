/*
 * Loads frames without a colour key, and a sheet load clears the old frames and restarts the timer
 * first.
 */
#include "Animation.h"

ErrorCode Animation::loadFrame(CRstring file)
{
    return image.loadImage(file);
}

ErrorCode Animation::loadFrames(CRstring file, const uint& xTiles, const uint& yTiles)
{
    image.clear();
    timer.start();
    return image.loadImageSheet(file, xTiles, yTiles);
}
