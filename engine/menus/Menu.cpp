/*
 * Keeps an ordered list of owned items, stacks each new item below the one before it, and tracks
 * one selected index, which update passes on to every item before the item updates itself. Items
 * differ in kind, so each setter and loader finds the part it needs (label, picture, animation or
 * directory entry) by dynamic cast. When the item lacks that part, a setter does nothing and a
 * loader returns an error code. The menu owns a single Text that every label points at; loadFont
 * replaces it and moves the labels onto the new one. Setters without an index act on the last item
 * added, so an item is normally configured right after addItem.
 */
#include "Menu.h"

#include <algorithm>
#include <limits>

#include "AnimationMenuItem.h"
#include "AnimationStringMenuItem.h"
#include "DirMenuItem.h"
#include "GFX.h"
#include "ImageMenuItem.h"
#include "ImageStringMenuItem.h"
#include "StringMenuItem.h"

namespace
{
// The label part of an item that has one: the label kind itself or the label
// of a combined kind. Directory entries have a label of their own kind.
StringMenuItem* labelOf(MenuItem* item)
{
    if (StringMenuItem* label = dynamic_cast<StringMenuItem*>(item))
        return label;
    if (ImageStringMenuItem* combined = dynamic_cast<ImageStringMenuItem*>(item))
        return &combined->textItem;
    if (AnimationStringMenuItem* combined = dynamic_cast<AnimationStringMenuItem*>(item))
        return &combined->textItem;
    return nullptr;
}

// The animation part of the two animation kinds.
AnimationMenuItem* animationOf(MenuItem* item)
{
    if (AnimationMenuItem* animation = dynamic_cast<AnimationMenuItem*>(item))
        return animation;
    if (AnimationStringMenuItem* combined = dynamic_cast<AnimationStringMenuItem*>(item))
        return &combined->animationItem;
    return nullptr;
}

// The picture part of the two picture kinds.
ImageMenuItem* pictureOf(MenuItem* item)
{
    if (ImageMenuItem* picture = dynamic_cast<ImageMenuItem*>(item))
        return picture;
    if (ImageStringMenuItem* combined = dynamic_cast<ImageStringMenuItem*>(item))
        return &combined->imageItem;
    return nullptr;
}

// A loader of the items that have a part of one kind: 7 when there is no item
// at the index, 8 when the item has no such part.
template <class Part, class Load>
ErrorCode loadInto(MenuItem* item, Part* (*partOf)(MenuItem*), Load load)
{
    if (item == nullptr)
        return INDEX_OUT_OF_BOUNDS;
    Part* part = partOf(item);
    if (part == nullptr)
        return INVALID_MENU_ITEM_TYPE;
    return load(*part);
}

// An unknown kind gives null, which addItem reports as INVALID_MENU_ITEM_TYPE without adding
// anything.
std::unique_ptr<MenuItem> makeItem(const int& type)
{
    switch (type)
    {
    case MENU_ITEM:
        return std::unique_ptr<MenuItem>(new MenuItem());
    case STRING_MENU_ITEM:
        return std::unique_ptr<MenuItem>(new StringMenuItem());
    case IMAGE_MENU_ITEM:
        return std::unique_ptr<MenuItem>(new ImageMenuItem());
    case ANIMATION_MENU_ITEM:
        return std::unique_ptr<MenuItem>(new AnimationMenuItem());
    case IMAGE_STRING_MENU_ITEM:
        return std::unique_ptr<MenuItem>(new ImageStringMenuItem());
    case ANIMATION_STRING_MENU_ITEM:
        return std::unique_ptr<MenuItem>(new AnimationStringMenuItem());
    case DIR_MENU_ITEM:
        return std::unique_ptr<MenuItem>(new DirMenuItem());
    default:
        return nullptr;
    }
}

// Points an item's label at a Text, when the item has a label.
void giveFont(MenuItem* item, Text* font)
{
    // Items with no label of either kind are left alone; the font passed is null while the menu
    // has none yet.
    if (StringMenuItem* label = labelOf(item))
        label->font = font;
    else if (DirMenuItem* entry = dynamic_cast<DirMenuItem*>(item))
        entry->font = font;
}

Text* fontOf(MenuItem* item)
{
    if (StringMenuItem* label = labelOf(item))
        return label->font;
    if (DirMenuItem* entry = dynamic_cast<DirMenuItem*>(item))
        return entry->font;
    return nullptr;
}
} // namespace

// The video surface is read once, here, into screen; render(dst) draws wherever it is told.
Menu::Menu()
    : items(), position(0.0f, 0.0f), screen(GFX::getVideoSurface()), font(), selectionColour(), selection(0),
      textOffset(0), wrap(true)
{
    selectionColour.setColour(WHITE);
}

Menu::~Menu()
{
    font.reset();
    clear();
}

ErrorCode Menu::loadFont(CRstring file, const uint& size)
{
    // The old Text is held until the loop below has moved the labels off it, and is destroyed on
    // return.
    std::unique_ptr<Text> old = std::move(font);
    if (old)
        old->closeFont();
    font.reset(new Text());
    font->relative = false;
    // The labels get the new Text even when this load fails; the code is returned for the owner to
    // check.
    const ErrorCode result = font->loadFont(file, size);
    // No label may keep the Text that is about to go; labels added before
    // there was any font get this one too.
    for (const std::unique_ptr<MenuItem>& item : items)
    {
        // A label pointed at some other Text keeps it; only labels sharing the old pointer, null
        // included, move.
        if (fontOf(item.get()) == old.get())
            giveFont(item.get(), font.get());
    }
    return result;
}

void Menu::setTextColour(const Colour& c)
{
    // Without a font the colour is not kept anywhere, so it has to be set after loadFont.
    if (font)
        font->colour = c;
}

ErrorCode Menu::addItem(const int& type)
{
    std::unique_ptr<MenuItem> item = makeItem(type);
    if (!item)
        return INVALID_MENU_ITEM_TYPE;
    // The item takes whatever font the menu has now, null before loadFont; a later loadFont
    // repoints null ones.
    giveFont(item.get(), font.get());
    items.push_back(std::move(item));
    placeLastItem();
    return NO_ERRORS;
}

void Menu::placeLastItem()
{
    if (items.empty())
        return;
    MenuItem& last = *items.back();
    // The first item sits at the menu's position; any later one is then moved below its
    // predecessor.
    last.setPosition(position);
    if (items.size() >= 2)
    {
        MenuItem& before = *items[items.size() - 2];
        // Summed in 64 bits: any spacing is the owner's, and with the height
        // it may pass the int range.
        const long long gap = static_cast<long long>(before.getDimensions().y) + before.verticalSpacing;
        // Example: the item before at y 100, 20 high, with spacing 5, puts this one at y 125, at
        // that item's x.
        last.setPosition(Vector2df(before.position.x, before.position.y + static_cast<float>(gap)));
    }
}

MenuItem* Menu::itemAt(const uint& index) const
{
    return index < items.size() ? items[index].get() : nullptr;
}

uint Menu::lastItemIndex() const
{
    // On an empty menu this is past the end, where itemAt finds nothing.
    return items.empty() ? std::numeric_limits<uint>::max() : static_cast<uint>(items.size() - 1);
}

void Menu::setMarker(const uint& index, const char& marker)
{
    // Directory entries and the picture or animation kinds take no marker; an index out of range
    // does nothing.
    if (StringMenuItem* label = labelOf(itemAt(index)))
        label->marker = marker;
}

void Menu::setMarker(const char& marker)
{
    setMarker(lastItemIndex(), marker);
}

void Menu::setAllMarkers(const char& marker)
{
    // Counts down from the last index; the unsigned test stops after index 0 and does nothing on
    // an empty menu.
    for (uint i = static_cast<uint>(items.size()); i-- > 0;)
        setMarker(i, marker);
}

void Menu::setHorizontalOffset(const uint& index, const int& offset)
{
    if (MenuItem* item = itemAt(index))
        item->horizontalOffset = offset;
}

void Menu::setHorizontalOffset(const int& offset)
{
    setHorizontalOffset(lastItemIndex(), offset);
}

void Menu::setSelectable(const uint& index, const bool& flag)
{
    if (MenuItem* item = itemAt(index))
        item->selectable = flag;
}

void Menu::setSelectable(const bool& flag)
{
    setSelectable(lastItemIndex(), flag);
}

void Menu::setText(const uint& index, CRstring text)
{
    // Without a font the text is dropped, not stored for later, so text set before loadFont is
    // lost.
    if (!font)
        return;
    MenuItem* item = itemAt(index);
    if (StringMenuItem* label = labelOf(item))
        label->text = text;
    else if (DirMenuItem* entry = dynamic_cast<DirMenuItem*>(item))
        entry->name = text;
}

void Menu::setText(CRstring text)
{
    setText(lastItemIndex(), text);
}

void Menu::setVerticalSpacing(const uint& index, const int& spacing)
{
    MenuItem* item = itemAt(index);
    if (item == nullptr)
        return;
    // Only the last item is placed again, below the one before it: spacing set on an earlier item
    // moves nothing already placed, and the last item's own spacing first counts when the next
    // item is added.
    item->verticalSpacing = spacing;
    placeLastItem();
}

void Menu::setVerticalSpacing(const int& spacing)
{
    setVerticalSpacing(lastItemIndex(), spacing);
}

void Menu::centreText()
{
    // Only the two combined kinds are centred, each with the menu's textOffset and the part sizes
    // they have now.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
    {
        if (ImageStringMenuItem* picture = dynamic_cast<ImageStringMenuItem*>(item->get()))
            picture->centreText(textOffset);
        else if (AnimationStringMenuItem* animation = dynamic_cast<AnimationStringMenuItem*>(item->get()))
            animation->centreText(textOffset);
    }
}

ErrorCode Menu::loadSelectionFrames(const uint& index, CRstring file, const uint& xTiles, const uint& yTiles)
{
    // The lambda runs at once inside loadInto, so capturing the arguments by reference is enough.
    return loadInto(itemAt(index), animationOf,
                    [&](AnimationMenuItem& animation) { return animation.loadSelectionFrames(file, xTiles, yTiles); });
}

ErrorCode Menu::loadSelectionFrames(CRstring file, const uint& xTiles, const uint& yTiles)
{
    return loadSelectionFrames(lastItemIndex(), file, xTiles, yTiles);
}

ErrorCode Menu::loadSelectionFrame(const uint& index, CRstring file)
{
    return loadInto(itemAt(index), animationOf,
                    [&](AnimationMenuItem& animation) { return animation.loadSelectionFrame(file); });
}

ErrorCode Menu::loadSelectionFrame(CRstring file)
{
    return loadSelectionFrame(lastItemIndex(), file);
}

ErrorCode Menu::loadFrames(const uint& index, CRstring file, const uint& xTiles, const uint& yTiles)
{
    return loadInto(itemAt(index), animationOf,
                    [&](AnimationMenuItem& animation) { return animation.loadFrames(file, xTiles, yTiles); });
}

ErrorCode Menu::loadFrames(CRstring file, const uint& xTiles, const uint& yTiles)
{
    return loadFrames(lastItemIndex(), file, xTiles, yTiles);
}

ErrorCode Menu::loadFrame(const uint& index, CRstring file)
{
    return loadInto(itemAt(index), animationOf,
                    [&](AnimationMenuItem& animation) { return animation.loadFrame(file); });
}

ErrorCode Menu::loadFrame(CRstring file)
{
    return loadFrame(lastItemIndex(), file);
}

ErrorCode Menu::loadSelectionImage(const uint& index, CRstring file)
{
    return loadInto(itemAt(index), pictureOf,
                    [&](ImageMenuItem& picture) { return picture.loadSelectionImage(file); });
}

ErrorCode Menu::loadSelectionImage(CRstring file)
{
    return loadSelectionImage(lastItemIndex(), file);
}

ErrorCode Menu::loadImage(const uint& index, CRstring file)
{
    // The picture part's main image is loaded here; the selection picture has its own loader
    // above.
    return loadInto(itemAt(index), pictureOf,
                    [&](ImageMenuItem& picture) { return picture.image.loadImageKeyed(file); });
}

ErrorCode Menu::loadImage(CRstring file)
{
    return loadImage(lastItemIndex(), file);
}

int Menu::clampedSelection() const
{
    // Needs at least one item, since std::clamp needs the low bound not above the high one; a
    // selection past either end counts as that end, so 9 in a four-item menu reads as 3.
    return std::clamp(selection, 0, static_cast<int>(items.size()) - 1);
}

void Menu::selectNext()
{
    stepSelection(1);
}

void Menu::selectPrevious()
{
    stepSelection(-1);
}

void Menu::stepSelection(int direction)
{
    const int count = static_cast<int>(items.size());
    if (count == 0)
        return;
    const int from = clampedSelection();
    // One pass over the items at most, so that a menu without a selectable
    // item cannot keep the search going.
    for (int step = 1; step <= count; ++step)
    {
        // Example: four items, selection 3, direction 1: step 1 gives 4, which wraps to 0; were
        // item 0 unselectable, step 2 gives 5, wrapping to 1. The last step comes back to from
        // itself, so a sole selectable item stays selected.
        int candidate = from + direction * step;
        if (candidate < 0 || candidate >= count)
        {
            if (!wrap)
            {
                // Without wrapping the selection stops at the end it ran to.
                selection = direction > 0 ? count - 1 : 0;
                return;
            }
            candidate += direction > 0 ? -count : count;
        }
        // An unselectable candidate is passed over; when none is found the selection keeps its
        // value, even one out of range.
        if (items[candidate]->selectable)
        {
            selection = candidate;
            return;
        }
    }
}

bool Menu::mouseSelect(const int& x, const int& y)
{
    // Searched from the last item down, so where items overlap the one added later wins; a miss
    // leaves the selection as it was.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
    {
        if (items[i]->isMouseSelected(x, y))
        {
            selection = i;
            return true;
        }
    }
    return false;
}

void Menu::update()
{
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
    {
        MenuItem* item = items[i].get();
        // Exactly the item at selection is marked; with the selection out of range, none is.
        item->selected = i == selection;
        // Labels take the menu's selection colour every frame, so a colour set on an item directly
        // is overwritten here.
        if (StringMenuItem* label = labelOf(item))
            label->selectedColour = selectionColour;
        else if (DirMenuItem* entry = dynamic_cast<DirMenuItem*>(item))
            entry->selectionColour = selectionColour;
        // Each item updates after its flags are set, so it sees this frame's selection.
        item->update();
    }
}

void Menu::render(SDL_Surface* dst)
{
    // Drawn from the last item to the first, so where items overlap, the first one lies on top.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        (*item)->render(dst);
}

void Menu::deleteItem(const int& index)
{
    // Later items move down one index but keep their places on screen, and selection is not
    // changed.
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    items.erase(items.begin() + index);
}

void Menu::deleteLastItem()
{
    // On an empty menu the index is -1, which deleteItem rejects.
    deleteItem(static_cast<int>(items.size()) - 1);
}

void Menu::clear()
{
    // Items are destroyed from the last to the first; selection keeps its value.
    while (!items.empty())
        items.pop_back();
}
