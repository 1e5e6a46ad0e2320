#ifndef DIRMENUITEM_H
#define DIRMENUITEM_H

#include <SDL.h>

#include <string>

#include "Colour.h"
#include "MenuItem.h"
#include "Text.h"

// The kinds of entry a DirMenuItem stands for.
namespace DirEntryType
{
    enum Type
    {
        UNKNOWN = -1,
        OTHER = 0,
        // The directory itself, shown first in a listing.
        HEADER = 1,
        DIRECTORY = 0x4000,
        REGULAR_FILE = 0x8000
    };
}

// One entry of a directory listing: its name, with " <DIR>" behind the
// names of directories; selected, a marker and a space go in front.
class DirMenuItem : public MenuItem
{
public:
    DirMenuItem();

    // Draws onto the current screen surface.
    void render() override;
    void render(SDL_Surface* dst) override;
    // The size of the bare name, without marker or suffix. An empty name or
    // no font measure (0, 0) and leave dimensions as they were.
    Vector2di getDimensions() override;
    void init() override;

    std::string name;
    // One of DirEntryType.
    int fileType;
    // The menu's Text; not owned.
    Text* font;
    Colour selectionColour;
    char marker;
};

#endif
