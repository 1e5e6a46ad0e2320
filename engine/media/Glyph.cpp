#include "Glyph.h"

#include <cctype>

Glyph::Glyph()
    : character(0), fontSize(0), font(nullptr), renderMode(RenderMode::SOLID), cursor(nullptr)
{
    colour.setColour(WHITE);
    background.setColour(WHITE);
}

Glyph::~Glyph()
{
    image.clear();
}

void Glyph::refresh()
{
    // A blank glyph (size 0) or one that is not attached to a Text has
    // nothing to render; the font library cannot render without a font.
    if (cursor == nullptr || font == nullptr || fontSize == 0)
        return;
    if (!std::isprint(static_cast<unsigned char>(character)))
        return;

    if (image.size() > 0)
        image.clear();

    const char text[2] = {character, '\0'};
    SDL_Surface* surface = nullptr;
    switch (renderMode)
    {
    case RenderMode::SOLID:
        surface = TTF_RenderText_Solid(font, text, colour.getSDLColour());
        break;
    case RenderMode::SHADED:
        surface = TTF_RenderText_Shaded(font, text, colour.getSDLColour(), background.getSDLColour());
        break;
    default:
        surface = TTF_RenderText_Blended(font, text, colour.getSDLColour());
        break;
    }

    // A character the font library renders nothing for leaves the image
    // empty: it is then drawn as nothing and is 0 pixels wide.
    if (surface != nullptr)
    {
        ImageFrame frame;
        frame.surface = surface;
        frame.shared = false;
        image.frames.push_back(frame);
    }
    image.sheetMode = false;
}

void Glyph::render(SDL_Surface* dst)
{
    // A null target is how owners measure a print without drawing it.
    if (cursor == nullptr || dst == nullptr)
        return;
    image.renderImage(0, dst, cursor->x, cursor->y);
}

void Glyph::render()
{
    render(image.screen);
}
