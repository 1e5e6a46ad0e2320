#ifndef ANIMATION_H
#define ANIMATION_H

#include "AnimatedSprite.h"

// An AnimatedSprite whose file loads keep every pixel: no colour key.
class Animation : public AnimatedSprite
{
public:
    // The surface forms stay available next to the overridden file forms.
    using AnimatedSprite::loadFrame;
    using AnimatedSprite::loadFrames;

    ErrorCode loadFrame(CRstring file) override;
    ErrorCode loadFrames(CRstring file, const uint& xTiles, const uint& yTiles) override;
};

#endif
