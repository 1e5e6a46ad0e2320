#ifndef IMAGESTRINGMENUITEM_H
#define IMAGESTRINGMENUITEM_H

#include <SDL.h>

#include "ImageMenuItem.h"
#include "MenuItem.h"
#include "StringMenuItem.h"

// A picture with a label on it. Both parts are complete items of their own
// kinds: the combined item hands them its position and selection and draws
// the picture first, the label over it.
class ImageStringMenuItem : public MenuItem
{
public:
    ImageStringMenuItem();

    // Passes the selection of the last update on to both parts.
    void update() override;
    void render() override;
    void render(SDL_Surface* dst) override;
    // The larger width and the larger height of the two parts; stored.
    Vector2di getDimensions() override;
    // Moves the item and both parts to p.
    void setPosition(const Vector2df& p) override;
    void init() override;

    // Centres the label on the picture, shifted right by offset. Call it once
    // the text and the picture are in: both sizes are read now.
    void centreText(const int& offset);

    StringMenuItem textItem;
    ImageMenuItem imageItem;
};

#endif
