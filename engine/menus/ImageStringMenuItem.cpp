/*
 * Combines a picture and a label into one menu item: the item forwards its position and selection
 * to the two parts and draws the picture before the label, so the label lies on top. init gives
 * the label the marker '-' and sets both parts' horizontal offsets to zero, so both parts start at
 * the item's own position until centreText moves the label.
 */
#include "ImageStringMenuItem.h"

#include <algorithm>

ImageStringMenuItem::ImageStringMenuItem() : MenuItem(), textItem(), imageItem()
{
    ImageStringMenuItem::init();
}

void ImageStringMenuItem::init()
{
    initItem(IMAGE_STRING_MENU_ITEM);
    textItem.marker = '-';
    textItem.horizontalOffset = 0;
    imageItem.horizontalOffset = 0;
}

void ImageStringMenuItem::update()
{
    imageItem.selected = selected;
    imageItem.update();
    textItem.selected = selected;
}

void ImageStringMenuItem::render()
{
    imageItem.render();
    textItem.render();
}

void ImageStringMenuItem::render(SDL_Surface* dst)
{
    imageItem.render(dst);
    textItem.render(dst);
}

Vector2di ImageStringMenuItem::getDimensions()
{
    // Example: a 64x32 picture with a 90x20 label gives 90x32.
    const Vector2di picture = imageItem.getDimensions();
    const Vector2di label = textItem.getDimensions();
    dimensions = Vector2di{std::max(picture.x, label.x), std::max(picture.y, label.y)};
    return dimensions;
}

void ImageStringMenuItem::setPosition(const Vector2df& p)
{
    position = p;
    imageItem.position = p;
    textItem.position = p;
}

void ImageStringMenuItem::centreText(const int& offset)
{
    textItem.centreOn(position, imageItem.getDimensions(), offset);
}
