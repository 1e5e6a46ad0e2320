#ifndef ANIMATIONMENUITEM_H
#define ANIMATIONMENUITEM_H

#include <SDL.h>

#include <memory>

#include "AnimatedSprite.h"
#include "ErrorCodes.h"
#include "MenuItem.h"
#include "Types.h"

// An animation; selected, the selection animation stands in its place (and
// nothing at all shows while there is none). Both play on every update.
class AnimationMenuItem : public MenuItem
{
public:
    AnimationMenuItem();

    // Places both animations at the item (shifted by horizontalOffset) and
    // advances them.
    void update() override;
    void render(SDL_Surface* dst) override;
    // Drawing without a target shows nothing.
    using MenuItem::render;
    // The size of the animation's picture; dimensions are left as they were.
    Vector2di getDimensions() override;
    // The animation runs at 15 frames a second, for ever.
    void init() override;

    // Appends one keyed frame to the animation.
    ErrorCode loadFrame(CRstring file);
    // Replaces the animation's frames with a keyed sheet; a sheet that cannot
    // be loaded leaves the frames as they were.
    ErrorCode loadFrames(CRstring file, const uint& xTiles, const uint& yTiles);
    // As the two above for the selection animation, which is made on the
    // first call with an animated sprite's own defaults.
    ErrorCode loadSelectionFrame(CRstring file);
    ErrorCode loadSelectionFrames(CRstring file, const uint& xTiles, const uint& yTiles);

    AnimatedSprite animation;
    // Null until the first selection load.
    std::unique_ptr<AnimatedSprite> selectionAnimation;

private:
    AnimatedSprite& selectionSprite();
};

#endif
