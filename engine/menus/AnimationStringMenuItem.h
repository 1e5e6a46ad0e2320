#ifndef ANIMATIONSTRINGMENUITEM_H
#define ANIMATIONSTRINGMENUITEM_H

#include <SDL.h>

#include "AnimationMenuItem.h"
#include "ErrorCodes.h"
#include "MenuItem.h"
#include "StringMenuItem.h"
#include "Types.h"

// An animation with a label on it. Both parts are complete items of their
// own kinds: the combined item hands them its position and selection and
// draws the animation first, the label over it.
class AnimationStringMenuItem : public MenuItem
{
public:
    AnimationStringMenuItem();

    // Passes the selection of the last update on and advances the animation.
    void update() override;
    void render(SDL_Surface* dst) override;
    // Drawing without a target shows nothing.
    using MenuItem::render;
    // The larger width and the larger height of the two parts; stored.
    Vector2di getDimensions() override;
    // Moves the item and both parts to p.
    void setPosition(const Vector2df& p) override;
    void init() override;

    // Centres the label on the animation, shifted right by offset. Call it
    // once the text and the frames are in: both sizes are read now.
    void centreText(const int& offset);

    ErrorCode loadSelectionFrame(CRstring file);
    ErrorCode loadSelectionFrames(CRstring file, const uint& xTiles, const uint& yTiles);

    AnimationMenuItem animationItem;
    StringMenuItem textItem;
};

#endif
