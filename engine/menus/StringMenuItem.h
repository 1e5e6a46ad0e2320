#ifndef STRINGMENUITEM_H
#define STRINGMENUITEM_H

#include <SDL.h>

#include <string>

#include "Colour.h"
#include "MenuItem.h"
#include "Text.h"
#include "Types.h"

// A text label, written with the menu's Text. Unselected it reads
// "  text  "; selected it reads "- text -" in selectedColour, so that with a
// one-character marker selecting a label does not shift it.
class StringMenuItem : public MenuItem
{
public:
    StringMenuItem();

    void render() override;
    void render(SDL_Surface* dst) override;
    // The size of text alone, without the spaces and markers around it.
    // Empty text or no font measure (0, 0) and leave dimensions as they were.
    Vector2di getDimensions() override;
    void init() override;

    // Places the label centred on a picture of pictureSize whose corner is
    // at `corner`, shifted right by offset; a label wider than the picture
    // starts left of it. Reads the label's size now, so the text must be set.
    void centreOn(const Vector2df& corner, const Vector2di& pictureSize, const int& offset);

    // Prints a label with its top-left corner at `at`; with `highlight` set
    // the font's colour is `colour` for this print only. Without a font, or
    // with a corner beyond the int range, nothing is drawn.
    static void printLabel(Text* font, SDL_Surface* dst, const Vector2df& at, CRstring label, const bool& highlight,
                           const Colour& colour);

    std::string text;
    // The menu's Text; not owned.
    Text* font;
    Colour selectedColour;
    char marker;
};

#endif
