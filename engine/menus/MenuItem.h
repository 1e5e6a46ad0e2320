#ifndef MENUITEM_H
#define MENUITEM_H

#include <SDL.h>

#include "Vectors.h"

// The kinds of menu item; stored in every item and passed to Menu::addItem.
enum MenuItemType
{
    MENU_ITEM = 0,
    STRING_MENU_ITEM = 1,
    IMAGE_MENU_ITEM = 2,
    ANIMATION_MENU_ITEM = 3,
    IMAGE_STRING_MENU_ITEM = 4,
    ANIMATION_STRING_MENU_ITEM = 5,
    DIR_MENU_ITEM = 6
};

// One entry of a menu. The plain item draws nothing and cannot be selected;
// each kind decides how it looks selected and unselected. Items are owned by
// their menu, which reads and writes the public fields directly, so an item
// is neither copied nor moved.
class MenuItem
{
public:
    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    virtual void update();
    // Draws onto a surface the item keeps for itself.
    virtual void render();
    virtual void render(SDL_Surface* dst);
    virtual Vector2di getDimensions();
    virtual void setPosition(const Vector2df& p);
    // Puts the kind's settings back to their starting values.
    virtual void init();

    // Whether the point lies strictly inside the item's box, which starts at
    // position and ignores horizontalOffset. Items that cannot be selected
    // never contain a point. Measures the item anew into dimensions.
    bool isMouseSelected(const int& x, const int& y);

    bool selected;
    bool selectable;
    Vector2df position;
    Vector2di dimensions;
    // Gap the menu leaves below this item when it places the next one.
    int verticalSpacing;
    // Added to x where a picture or an animation is drawn.
    int horizontalOffset;
    MenuItemType type;

protected:
    // The settings every kind's init starts from: not selected, selectable,
    // at (0, 0), unmeasured, without spacing or offset.
    void initItem(const MenuItemType& kind);
};

#endif
