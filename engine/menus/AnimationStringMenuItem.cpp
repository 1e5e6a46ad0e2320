/*
 * Combines an animation item and a string item under one menu entry by copying the outer item's
 * position, selection and horizontal offset into both parts. Update refreshes the parts' selection
 * before advancing only the animation, so render shows the selection state as of the last update.
 */
#include "AnimationStringMenuItem.h"

#include <algorithm>

AnimationStringMenuItem::AnimationStringMenuItem() : MenuItem(), animationItem(), textItem()
{
    AnimationStringMenuItem::init();
}

void AnimationStringMenuItem::init()
{
    initItem(ANIMATION_STRING_MENU_ITEM);
    textItem.marker = '-';
    animationItem.animation.timer.setMode(FPS15);
    animationItem.animation.loops = -1;
    // The offset is copied only here; a later change to horizontalOffset does not reach the parts
    // until init runs again.
    animationItem.horizontalOffset = horizontalOffset;
    textItem.horizontalOffset = horizontalOffset;
}

void AnimationStringMenuItem::update()
{
    animationItem.selected = selected;
    animationItem.update();
    textItem.selected = selected;
}

void AnimationStringMenuItem::render(SDL_Surface* dst)
{
    animationItem.render(dst);
    textItem.render(dst);
}

Vector2di AnimationStringMenuItem::getDimensions()
{
    const Vector2di picture = animationItem.getDimensions();
    const Vector2di label = textItem.getDimensions();
    // Example: a 64x32 picture under a 40x48 label gives 64x48.
    dimensions = Vector2di{std::max(picture.x, label.x), std::max(picture.y, label.y)};
    return dimensions;
}

void AnimationStringMenuItem::setPosition(const Vector2df& p)
{
    position = p;
    animationItem.position = p;
    textItem.position = p;
}

void AnimationStringMenuItem::centreText(const int& offset)
{
    textItem.centreOn(position, animationItem.getDimensions(), offset);
}

ErrorCode AnimationStringMenuItem::loadSelectionFrame(CRstring file)
{
    return animationItem.loadSelectionFrame(file);
}

ErrorCode AnimationStringMenuItem::loadSelectionFrames(CRstring file, const uint& xTiles, const uint& yTiles)
{
    return animationItem.loadSelectionFrames(file, xTiles, yTiles);
}
