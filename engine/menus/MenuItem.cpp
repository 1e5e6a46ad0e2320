/*
 * Supplies the base behaviour that kinds override: the plain item draws, updates and measures
 * nothing, and its constructor leaves it unselectable, so it never takes a mouse hit.
 */
#include "MenuItem.h"

MenuItem::MenuItem()
    : selected(false), selectable(false), position(0.0f, 0.0f), dimensions{0, 0}, verticalSpacing(0),
      horizontalOffset(0), type(MENU_ITEM)
{
}

MenuItem::~MenuItem()
{
}

void MenuItem::update()
{
}

void MenuItem::render()
{
}

void MenuItem::render(SDL_Surface* /*dst*/)
{
}

Vector2di MenuItem::getDimensions()
{
    return Vector2di{0, 0};
}

void MenuItem::setPosition(const Vector2df& p)
{
    position = p;
}

void MenuItem::init()
{
}

void MenuItem::initItem(const MenuItemType& kind)
{
    selected = false;
    // Every kind reset here becomes selectable, unlike a plain item.
    selectable = true;
    verticalSpacing = 0;
    horizontalOffset = 0;
    position = Vector2df(0.0f, 0.0f);
    dimensions = Vector2di{0, 0};
    type = kind;
}

bool MenuItem::isMouseSelected(const int& x, const int& y)
{
    if (!selectable)
        return false;
    dimensions = getDimensions();
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    // Strict bounds: an item at x 10 with width 20 takes x 11 to 29, but not 10 or 30.
    return px > position.x && px < position.x + static_cast<float>(dimensions.x) && py > position.y &&
           py < position.y + static_cast<float>(dimensions.y);
}
