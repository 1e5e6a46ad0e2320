#ifndef FILELISTER_H
#define FILELISTER_H

#include <SDL.h>

#include <string>
#include <vector>

#include "Menu.h"
#include "Types.h"

// A menu that lists one directory and walks the directory tree: the first
// line is the directory itself, directories read " <DIR>", entering a
// directory lists it and ".." goes up. By default it cannot go above the
// directory it was opened in. The owner moves the selection with the menu's
// operations, calls update and render once a frame and enter when the user
// confirms an entry. The menu's font must be loaded before the first render,
// which builds the items.
class FileLister : public Menu
{
public:
    explicit FileLister(CRstring path);
    // Opens the process's current directory.
    FileLister();
    ~FileLister() override;

    // Lists currentDirectory into entryNames and entryTypes, in the order the
    // system gives the entries ("." and ".." included), and drops the items,
    // which the next render builds from the new lists. A directory that
    // cannot be opened leaves both lists and the items as they were.
    void readDirectory();
    // Builds one directory entry per listed name and selects the first entry
    // after the header, which cannot be selected.
    void buildMenu();

    // Builds the items when there are none, then draws onto screen.
    virtual void render();
    using Menu::render;
    // Lists the directory when nothing is listed yet, then updates the menu.
    virtual void update();

    // The selected entry's name; "" when the selection names no entry.
    std::string getSelectedName();
    // To the parent directory; nothing at the start directory while restrict
    // is on, at the top of the tree, or when the parent cannot be opened.
    void goUp();
    // Acts on the selected entry: ".." goes up, a directory is entered. The
    // result is the full path of a file, the directory listed after the step
    // for a directory or "..", "." for ".", and "" when the selection names
    // no entry.
    std::string enter();

    std::string currentDirectory;
    // Directories entered below the start directory, minus one.
    int depth;
    // Forbids going above the start directory.
    bool restrict;
    // Entry 0 is currentDirectory itself; entryTypes holds the type of each
    // name, as a DirMenuItem's fileType.
    std::vector<std::string> entryNames;
    // Extensions without their dot, or "DIR" for directories; an entry is
    // listed once for every filter it passes. Empty lists everything.
    std::vector<std::string> filters;
    std::vector<int> entryTypes;

private:
    // Lists a directory; false, with the lists unchanged, when it cannot be
    // opened.
    bool listDirectory(CRstring directory);
    // Whether the selection names both a listed entry and its item.
    bool hasSelectedEntry() const;
};

#endif
