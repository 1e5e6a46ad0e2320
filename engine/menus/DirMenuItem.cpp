/*
 * Draws one directory-listing entry through the menu's shared Text, building the label from the
 * name, an optional marker in front and a directory suffix.
 */
#include "DirMenuItem.h"

#include "GFX.h"
#include "StringMenuItem.h"

DirMenuItem::DirMenuItem()
    : MenuItem(), name(), fileType(DirEntryType::UNKNOWN), font(nullptr), selectionColour(), marker('>')
{
    selectionColour.setColour(WHITE);
    DirMenuItem::init();
}

void DirMenuItem::init()
{
    initItem(DIR_MENU_ITEM);
    marker = '>';
    fileType = DirEntryType::UNKNOWN;
}

void DirMenuItem::render()
{
    render(GFX::getVideoSurface());
}

void DirMenuItem::render(SDL_Surface* dst)
{
    // Selected, with marker '>' and name "docs", a directory reads "> docs <DIR>".
    std::string label = selected ? std::string(1, marker) + " " + name : name;
    if (fileType == DirEntryType::DIRECTORY)
        label += " <DIR>";
    StringMenuItem::printLabel(font, dst, position, label, selected, selectionColour);
}

Vector2di DirMenuItem::getDimensions()
{
    if (name.empty() || font == nullptr)
        return Vector2di{0, 0};
    dimensions = font->getDimensions(name);
    return dimensions;
}
