#include "StringMenuItem.h"

#include "FloatToInt.h"

StringMenuItem::StringMenuItem() : MenuItem(), text(), font(nullptr), selectedColour(), marker('-')
{
    selectedColour.setColour(WHITE);
    StringMenuItem::init();
}

void StringMenuItem::init()
{
    initItem(STRING_MENU_ITEM);
    marker = '-';
}

void StringMenuItem::printLabel(Text* font, SDL_Surface* dst, const Vector2df& at, CRstring label,
                                const bool& highlight, const Colour& colour)
{
    // A corner beyond the int range is far off every surface, and no start
    // could hold it.
    if (font == nullptr || !FloatToInt::fits(at.x) || !FloatToInt::fits(at.y))
        return;
    // Every label starts at its own corner, whatever the font printed before.
    font->start.x = static_cast<int>(at.x);
    font->start.y = static_cast<int>(at.y);
    font->cursor = font->start;

    const Colour before = font->colour;
    if (highlight)
        font->colour = colour;
    font->print(dst, label);
    font->colour = before;
}

void StringMenuItem::render()
{
    if (font != nullptr)
        render(font->screen);
}

void StringMenuItem::render(SDL_Surface* dst)
{
    const std::string label =
        selected ? std::string(1, marker) + " " + text + " " + std::string(1, marker) : "  " + text + "  ";
    printLabel(font, dst, position, label, selected, selectedColour);
}

Vector2di StringMenuItem::getDimensions()
{
    if (text.empty() || font == nullptr)
        return Vector2di{0, 0};
    dimensions = font->getDimensions(text);
    return dimensions;
}

void StringMenuItem::centreOn(const Vector2df& corner, const Vector2di& pictureSize, const int& offset)
{
    const Vector2di label = getDimensions();
    // Half differences are cut toward zero before they are added; summed in
    // 64 bits, as any offset may come with them.
    const long long halfWidth = (static_cast<long long>(pictureSize.x) - label.x) / 2;
    const long long halfHeight = (static_cast<long long>(pictureSize.y) - label.y) / 2;
    position.x = corner.x + static_cast<float>(offset + halfWidth);
    position.y = corner.y + static_cast<float>(halfHeight);
}
