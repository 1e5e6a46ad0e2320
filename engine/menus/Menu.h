#ifndef MENU_H
#define MENU_H

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "Colour.h"
#include "ErrorCodes.h"
#include "MenuItem.h"
#include "Text.h"
#include "Types.h"
#include "Vectors.h"

// A vertical list of items with one current selection. The menu owns its
// items and the one Text all labels are written with; each new item is placed
// below the one before. Settings go to one item at a time, addressed by its
// index or, in the forms without an index, as the item added last, so that
// an owner builds a menu in one pass: add an item, set it up, add the next.
// Each frame the owner moves the selection, then calls update and render.
//
// Owners read and write position, selectionColour, selection, textOffset and
// wrap directly. An index that is not below the number of items (the
// last-item forms on an empty menu included) changes nothing; the loaders
// report 7 for it and 8 for an item of a kind without that picture.
class Menu
{
public:
    Menu();
    virtual ~Menu();

    // Replaces the Text of the labels with a new one opened on the file at
    // that size; labels that held the old Text (or none yet) take the new
    // one. 0, or 12 when the font cannot be opened.
    ErrorCode loadFont(CRstring file, const uint& size);
    // The colour of every label that is not selected; nothing without a font.
    void setTextColour(const Colour& c);

    // Appends an item of that kind, placed below the last one. 8, with
    // nothing added, for a type that names no kind.
    ErrorCode addItem(const int& type);
    // Places the last item below the one before it (at position when it is
    // the only one), by the size that one has now. Earlier items stay put.
    void placeLastItem();

    // Labels only (the plain and the combined kinds); directory entries keep
    // their own marker.
    void setMarker(const uint& index, const char& marker);
    void setMarker(const char& marker);
    void setAllMarkers(const char& marker);
    void setHorizontalOffset(const uint& index, const int& offset);
    void setHorizontalOffset(const int& offset);
    void setSelectable(const uint& index, const bool& flag);
    void setSelectable(const bool& flag);
    // The label's text or the directory entry's name; nothing without a font.
    void setText(const uint& index, CRstring text);
    void setText(CRstring text);
    // Sets the gap below the item, then places the last item again.
    void setVerticalSpacing(const uint& index, const int& spacing);
    void setVerticalSpacing(const int& spacing);
    // Centres the label of every combined item on its picture, shifted by
    // textOffset. Call it once all labels and pictures are in.
    void centreText();

    // Animations: the animation kind and the animation with a label.
    ErrorCode loadSelectionFrames(const uint& index, CRstring file, const uint& xTiles, const uint& yTiles);
    ErrorCode loadSelectionFrames(CRstring file, const uint& xTiles, const uint& yTiles);
    ErrorCode loadSelectionFrame(const uint& index, CRstring file);
    ErrorCode loadSelectionFrame(CRstring file);
    ErrorCode loadFrames(const uint& index, CRstring file, const uint& xTiles, const uint& yTiles);
    ErrorCode loadFrames(CRstring file, const uint& xTiles, const uint& yTiles);
    ErrorCode loadFrame(const uint& index, CRstring file);
    ErrorCode loadFrame(CRstring file);
    // Pictures: the picture kind and the picture with a label. Keyed on the
    // loaded frame's top-left pixel.
    ErrorCode loadSelectionImage(const uint& index, CRstring file);
    ErrorCode loadSelectionImage(CRstring file);
    ErrorCode loadImage(const uint& index, CRstring file);
    ErrorCode loadImage(CRstring file);

    // Moves the selection to the next (previous) selectable item. With wrap
    // on the search goes round the ends; with it off it stops on the last
    // (first) item, selectable or not. A selection outside the items counts
    // from the nearest item; when no item can be selected the selection stays.
    void selectNext();
    void selectPrevious();
    // Selects the item under the point, the one added later where items
    // overlap; false, with the selection unchanged, when there is none.
    bool mouseSelect(const int& x, const int& y);

    // Marks the selected item, hands selectionColour to the labels and
    // updates every item.
    void update();
    void render(SDL_Surface* dst);

    // Later items move down one index. The selection is left as it is.
    void deleteItem(const int& index);
    void deleteLastItem();
    void clear();

    std::vector<std::unique_ptr<MenuItem>> items;
    // Where the first item is placed.
    Vector2df position;
    // Where the forms without a target draw.
    SDL_Surface* screen;
    std::unique_ptr<Text> font;
    Colour selectionColour;
    int selection;
    // Passed to the combined items by centreText.
    int textOffset;
    bool wrap;

private:
    // The item at index, or null when there is none.
    MenuItem* itemAt(const uint& index) const;
    // The last item's index, or one that names no item on an empty menu.
    uint lastItemIndex() const;
    // The selection moved into the items; the menu must not be empty.
    int clampedSelection() const;
    // Moves the selection to the next selectable item forward (1) or back
    // (-1); selectNext and selectPrevious.
    void stepSelection(int direction);
};

#endif
