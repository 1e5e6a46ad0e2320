/*
 * Draws one of two pictures at the item's position plus its horizontal offset: the plain image
 * while unselected, the selection picture while selected. init, which the constructor runs, sets
 * the item's kind and drops any selection picture, so calling init again discards one already
 * loaded.
 */
#include "ImageMenuItem.h"

#include "FloatToInt.h"

ImageMenuItem::ImageMenuItem() : MenuItem(), image(), selectionImage()
{
    ImageMenuItem::init();
}

void ImageMenuItem::init()
{
    initItem(IMAGE_MENU_ITEM);
    selectionImage.reset();
}

void ImageMenuItem::render()
{
    const float x = position.x + static_cast<float>(horizontalOffset);
    if (!selected)
        image.renderImage(0, x, position.y);
    else if (selectionImage)
        selectionImage->renderImage(0, x, position.y);
}

void ImageMenuItem::render(SDL_Surface* dst)
{
    const float fx = position.x + static_cast<float>(horizontalOffset);
    // A corner beyond the int range is far off every surface.
    if (!FloatToInt::fits(fx) || !FloatToInt::fits(position.y))
        return;
    const int x = static_cast<int>(fx);
    const int y = static_cast<int>(position.y);
    if (!selected)
        image.renderImage(0, dst, x, y);
    else if (selectionImage)
        selectionImage->renderImage(0, dst, x, y);
}

Vector2di ImageMenuItem::getDimensions()
{
    return Vector2di{static_cast<int>(image.getWidth()), static_cast<int>(image.getHeight())};
}

ErrorCode ImageMenuItem::loadSelectionImage(CRstring file)
{
    // A later call loads into the Image made by the first one.
    if (!selectionImage)
        selectionImage.reset(new Image());
    return selectionImage->loadImageKeyed(file);
}
