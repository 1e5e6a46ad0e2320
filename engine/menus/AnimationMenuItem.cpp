/*
 * Drives a menu item made of one animated picture, plus an optional second animation shown in its
 * place while selected. The constructor runs init, which makes the main animation loop for ever at
 * 15 frames a second and drops any selection animation. Each update moves both animations to the
 * item's position plus horizontalOffset before advancing them, so the main animation draws where
 * the last update put it. Sheet loads go through a scratch sprite, so a failed load leaves the
 * current frames in place.
 */
#include "AnimationMenuItem.h"

#include <utility>

namespace
{
// A sprite's own sheet load empties it before it reads the file; loading
// into a fresh sprite first keeps the old frames when the file is bad. The
// picture's alpha, scale and angle are the owner's and stay.
ErrorCode replaceFrames(AnimatedSprite& sprite, CRstring file, const uint& xTiles, const uint& yTiles)
{
    AnimatedSprite loaded;
    const ErrorCode result = loaded.loadFrames(file, xTiles, yTiles);
    if (result != NO_ERRORS)
        return result;
    loaded.image.alpha = sprite.image.alpha;
    loaded.image.scale = sprite.image.scale;
    loaded.image.angle = sprite.image.angle;
    loaded.image.screen = sprite.image.screen;
    // Only the picture is moved across; the target sprite's timer, loop count and position stay,
    // so a running item keeps its speed.
    sprite.image = std::move(loaded.image);
    return NO_ERRORS;
}
} // namespace

AnimationMenuItem::AnimationMenuItem() : MenuItem(), animation(), selectionAnimation()
{
    AnimationMenuItem::init();
}

void AnimationMenuItem::init()
{
    initItem(ANIMATION_MENU_ITEM);
    animation.timer.setMode(FPS15);
    animation.loops = -1;
    selectionAnimation.reset();
}

void AnimationMenuItem::update()
{
    const float x = position.x + static_cast<float>(horizontalOffset);
    animation.x = x;
    animation.y = position.y;
    animation.update();
    if (selectionAnimation)
    {
        selectionAnimation->x = x;
        selectionAnimation->y = position.y;
        selectionAnimation->update();
    }
}

void AnimationMenuItem::render(SDL_Surface* dst)
{
    if (!selected)
    {
        animation.render(dst);
    }
    else if (selectionAnimation)
    {
        // The position is set again here so that a selection animation made after the last update
        // still draws at the item.
        selectionAnimation->x = position.x + static_cast<float>(horizontalOffset);
        selectionAnimation->y = position.y;
        selectionAnimation->render(dst);
    }
}

Vector2di AnimationMenuItem::getDimensions()
{
    return Vector2di{static_cast<int>(animation.image.getWidth()), static_cast<int>(animation.image.getHeight())};
}

ErrorCode AnimationMenuItem::loadFrame(CRstring file)
{
    return animation.loadFrame(file);
}

ErrorCode AnimationMenuItem::loadFrames(CRstring file, const uint& xTiles, const uint& yTiles)
{
    return replaceFrames(animation, file, xTiles, yTiles);
}

AnimatedSprite& AnimationMenuItem::selectionSprite()
{
    if (!selectionAnimation)
        selectionAnimation.reset(new AnimatedSprite());
    return *selectionAnimation;
}

ErrorCode AnimationMenuItem::loadSelectionFrame(CRstring file)
{
    return selectionSprite().loadFrame(file);
}

ErrorCode AnimationMenuItem::loadSelectionFrames(CRstring file, const uint& xTiles, const uint& yTiles)
{
    return replaceFrames(selectionSprite(), file, xTiles, yTiles);
}
