#ifndef IMAGEMENUITEM_H
#define IMAGEMENUITEM_H

#include <SDL.h>

#include <memory>

#include "ErrorCodes.h"
#include "Image.h"
#include "MenuItem.h"
#include "Types.h"

// A picture; selected, the selection picture stands in its place (and
// nothing at all shows while there is none). Frame 0 of each is drawn.
class ImageMenuItem : public MenuItem
{
public:
    ImageMenuItem();

    // Draws through the image's own screen.
    void render() override;
    void render(SDL_Surface* dst) override;
    // The picture's size; dimensions are left as they were.
    Vector2di getDimensions() override;
    void init() override;

    // Loads a frame keyed on its top-left pixel into the selection picture,
    // which is made on the first call. The code of the load.
    ErrorCode loadSelectionImage(CRstring file);

    // The picture; the menu loads it (Menu::loadImage).
    Image image;
    // Null until the first loadSelectionImage.
    std::unique_ptr<Image> selectionImage;
};

#endif
