/*
 * Checks FileLister against the fixture's temporary directory. The constructor reads a directory
 * into entryNames and entryTypes, with a header at index 0 that holds the directory path; the
 * first render builds one DirMenuItem per entry. enter and goUp move between directories, track
 * depth relative to the start (-1), and clear the items until the next render. restrict stops
 * going above the start directory, and filters choose which names are listed.
 */
#include "FileLister.h"

#include "DirMenuItem.h"

#include "MenuFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The type values the lister stores for directories and for regular files.
const int DIRECTORY = 0x4000;
const int REGULAR = 0x8000;

// A multiset, because with two filters the same entry can be listed twice.
typedef std::multiset<std::pair<std::string, int>> Listing;

// The entries after the header, as a set: the system lists them in no
// particular order.
Listing listed(const FileLister& lister)
{
    Listing entries;
    for (std::size_t i = 1; i < lister.entryNames.size(); ++i)
        entries.insert(std::make_pair(lister.entryNames[i], lister.entryTypes.at(i)));
    return entries;
}

std::multiset<std::string> names(const FileLister& lister)
{
    std::multiset<std::string> result;
    for (std::size_t i = 1; i < lister.entryNames.size(); ++i)
        result.insert(lister.entryNames[i]);
    return result;
}

// A temporary directory holding the subdirectory maps and the file a.txt.
class FileListerTest : public MenuFixture
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        root = dir.path();
        makeDir("maps");
        dir.write("a.txt", "text");
    }

    // ASSERT only leaves this helper, so a failed mkdir does not stop the calling test by itself.
    void makeDir(const std::string& name) { ASSERT_EQ(mkdir(dir.file(name).c_str(), 0755), 0) << name; }

    // Loads the font and draws once, which builds the items.
    void show(FileLister& lister)
    {
        // loadFont returns 0 on success; without a font, render has nothing to draw the items
        // with.
        ASSERT_EQ(lister.loadFont(FONT, FONT_SIZE), 0);
        lister.render();
    }

    // Puts the selection on the entry of that name.
    void choose(FileLister& lister, const std::string& name)
    {
        const auto found = std::find(lister.entryNames.begin(), lister.entryNames.end(), name);
        ASSERT_NE(found, lister.entryNames.end()) << name;
        // The selection is an index shared by entryNames and items.
        lister.selection = static_cast<int>(found - lister.entryNames.begin());
    }

    std::string root;
};
} // namespace

TEST_F(FileListerTest, ListsTheDirectoryBehindItsHeader)
{
    FileLister lister(root);
    EXPECT_EQ(lister.currentDirectory, root);
    EXPECT_EQ(lister.depth, -1);
    EXPECT_TRUE(lister.restrict);
    EXPECT_TRUE(lister.filters.empty());
    ASSERT_EQ(lister.entryNames.size(), lister.entryTypes.size());
    ASSERT_FALSE(lister.entryNames.empty());
    EXPECT_EQ(lister.entryNames[0], root);
    // The header has type 1, unlike the 0, DIRECTORY and REGULAR values that the real entries get.
    EXPECT_EQ(lister.entryTypes[0], 1);
    const Listing expected = {{".", DIRECTORY}, {"..", DIRECTORY}, {"maps", DIRECTORY}, {"a.txt", REGULAR}};
    EXPECT_EQ(listed(lister), expected);
    // The items come with the first render.
    EXPECT_TRUE(lister.items.empty());
}

TEST_F(FileListerTest, FirstRenderBuildsOneEntryPerNameAndSelectsTheFirstAfterTheHeader)
{
    FileLister lister(root);
    show(lister);
    ASSERT_EQ(lister.items.size(), lister.entryNames.size());
    EXPECT_EQ(lister.selection, 1);
    EXPECT_TRUE(anyLit(screen));
    for (std::size_t i = 0; i < lister.items.size(); ++i)
    {
        const DirMenuItem& item = dynamic_cast<const DirMenuItem&>(*lister.items[i]);
        EXPECT_EQ(item.name, lister.entryNames[i]);
        EXPECT_EQ(item.fileType, lister.entryTypes[i]);
        // Only the header cannot be selected.
        EXPECT_EQ(item.selectable, i != 0) << i;
        if (i > 0)
        {
            // Items are stacked downward in listing order.
            EXPECT_GT(item.position.y, lister.items[i - 1]->position.y);
        }
    }

    // Stepping back from the first entry skips the header.
    lister.selectPrevious();
    // Only checks that the header is skipped, not which entry the selection lands on.
    EXPECT_NE(lister.selection, 0);
    lister.update();
    EXPECT_TRUE(lister.items[lister.selection]->selected);

    // A second render keeps the items and the selection.
    const MenuItem* first = lister.items[0].get();
    lister.render();
    EXPECT_EQ(lister.items[0].get(), first);
}

TEST_F(FileListerTest, FiltersKeepMatchingNamesOncePerFilter)
{
    dir.write("shot.png", "");
    dir.write("shot.png.bak", "");
    dir.write("readme", "");
    makeDir("x.png");
    struct Case
    {
        std::vector<std::string> filters;
        std::multiset<std::string> expected;
    };
    // Filters match parts of names and are case-sensitive ("PNG" finds nothing). "DIR" matches
    // every directory, including "." and "..", but "dir" matches nothing. Each filter adds its own
    // matches, so x.png, which is a directory with "png" in its name, appears twice under {"png",
    // "DIR"}.
    const Case cases[] = {
        {{"png"}, {"shot.png", "shot.png.bak", "x.png"}},
        {{"png", "DIR"}, {"shot.png", "shot.png.bak", "x.png", "x.png", ".", "..", "maps"}},
        {{"DIR"}, {".", "..", "maps", "x.png"}},
        {{"txt", "bak"}, {"a.txt", "shot.png.bak"}},
        {{"PNG"}, {}},
        {{"dir"}, {}},
    };
    for (const Case& c : cases)
    {
        FileLister lister(root);
        lister.filters = c.filters;
        lister.readDirectory();
        // The message names the first filter and how many others follow it.
        EXPECT_EQ(names(lister), c.expected) << c.filters.front() << " and " << c.filters.size() - 1 << " more";
        EXPECT_EQ(lister.entryNames.size(), lister.entryTypes.size());
        EXPECT_EQ(lister.entryNames[0], root);
    }
}

TEST_F(FileListerTest, EntersDirectoriesAndGoesBackButNotAboveTheStart)
{
    FileLister lister(root);
    show(lister);

    // At the start directory ".." and going up change nothing.
    choose(lister, "..");
    // With restrict set, ".." at the start returns the start path and keeps the listing and its
    // items.
    EXPECT_EQ(lister.enter(), root);
    lister.goUp();
    EXPECT_EQ(lister.currentDirectory, root);
    EXPECT_EQ(lister.depth, -1);
    EXPECT_FALSE(lister.items.empty());

    choose(lister, "maps");
    // Entering a directory returns its path, lists it, and sets depth from -1 to 0.
    EXPECT_EQ(lister.enter(), root + "/maps");
    EXPECT_EQ(lister.currentDirectory, root + "/maps");
    EXPECT_EQ(lister.depth, 0);
    EXPECT_EQ(lister.entryNames[0], root + "/maps");
    const Listing inside = {{".", DIRECTORY}, {"..", DIRECTORY}};
    EXPECT_EQ(listed(lister), inside);
    // The items are built again at the next render; until then nothing is selected.
    EXPECT_TRUE(lister.items.empty());
    // With no items, the selection names nothing, and enter neither returns a path nor moves.
    EXPECT_EQ(lister.getSelectedName(), "");
    EXPECT_EQ(lister.enter(), "");
    EXPECT_EQ(lister.currentDirectory, root + "/maps");

    lister.render();
    choose(lister, "..");
    EXPECT_EQ(lister.enter(), root);
    EXPECT_EQ(lister.currentDirectory, root);
    EXPECT_EQ(lister.depth, -1);
    // Coming back lists the start directory again, with maps exactly once.
    EXPECT_EQ(listed(lister).count(std::make_pair(std::string("maps"), DIRECTORY)), 1u);

    lister.render();
    choose(lister, "maps");
    lister.enter();
    lister.goUp();
    EXPECT_EQ(lister.currentDirectory, root);
    EXPECT_EQ(lister.depth, -1);
    // A second goUp at the start changes nothing, because restrict is still set.
    lister.goUp();
    EXPECT_EQ(lister.currentDirectory, root);
}

TEST_F(FileListerTest, EnteringAFileOrTheDotGivesAPathAndStays)
{
    FileLister lister(root);
    show(lister);
    choose(lister, "a.txt");
    EXPECT_EQ(lister.getSelectedName(), "a.txt");
    // A file gives its full path, and the lister stays where it is with its items intact.
    EXPECT_EQ(lister.enter(), root + "/a.txt");
    EXPECT_EQ(lister.currentDirectory, root);
    EXPECT_EQ(lister.depth, -1);
    EXPECT_FALSE(lister.items.empty());

    choose(lister, ".");
    // "." is returned as it stands, not joined to the directory path.
    EXPECT_EQ(lister.enter(), ".");
    EXPECT_EQ(lister.currentDirectory, root);
    EXPECT_FALSE(lister.items.empty());

    // The header names the directory itself and enters nothing.
    lister.selection = 0;
    EXPECT_EQ(lister.getSelectedName(), root);
    EXPECT_EQ(lister.enter(), "");
    EXPECT_EQ(lister.currentDirectory, root);
}

TEST_F(FileListerTest, NoSelectedEntryGivesAnEmptyNameAndDoesNothing)
{
    FileLister lister(root);
    // Before the first render there are no items to select.
    EXPECT_EQ(lister.getSelectedName(), "");
    EXPECT_EQ(lister.enter(), "");
    show(lister);
    // Both a negative index and one past the last item count as no selection.
    for (int selection : {-1, 99})
    {
        lister.selection = selection;
        EXPECT_EQ(lister.getSelectedName(), "");
        EXPECT_EQ(lister.enter(), "");
        EXPECT_EQ(lister.currentDirectory, root);
        EXPECT_EQ(lister.depth, -1);
    }
}

TEST_F(FileListerTest, GoingUpWithoutRestrictionDropsAFinalSeparatorFirst)
{
    makeDir("maps/deep");
    FileLister lister(root + "/maps/deep/");
    lister.restrict = false;
    // The first goUp only removes the trailing "/", yet depth still falls by one; each later step
    // removes one path part, so three calls take depth from -1 to -4.
    lister.goUp();
    EXPECT_EQ(lister.currentDirectory, root + "/maps/deep");
    EXPECT_EQ(lister.depth, -2);
    lister.goUp();
    EXPECT_EQ(lister.currentDirectory, root + "/maps");
    EXPECT_EQ(lister.entryNames[0], root + "/maps");
    EXPECT_EQ(listed(lister).count(std::make_pair(std::string("deep"), DIRECTORY)), 1u);
    lister.goUp();
    EXPECT_EQ(lister.currentDirectory, root);
    EXPECT_EQ(lister.depth, -4);
}

TEST_F(FileListerTest, RootStaysRootAndANameWithoutSeparatorStays)
{
    FileLister top("/");
    top.restrict = false;
    // Going up from "/" keeps "/" and still lists its entries.
    top.goUp();
    EXPECT_EQ(top.currentDirectory, "/");
    EXPECT_EQ(top.entryNames.at(0), "/");
    EXPECT_GT(top.entryNames.size(), 1u);

    ASSERT_EQ(chdir(root.c_str()), 0);
    FileLister relative("maps");
    relative.restrict = false;
    // A relative path with no separator has no parent to go to, so nothing changes, and ".."
    // likewise returns "maps".
    relative.goUp();
    EXPECT_EQ(relative.currentDirectory, "maps");
    EXPECT_EQ(relative.depth, -1);
    show(relative);
    choose(relative, "..");
    EXPECT_EQ(relative.enter(), "maps");
}

TEST_F(FileListerTest, DirectoryThatCannotBeOpenedChangesNothing)
{
    makeDir("gone");
    FileLister lister(root);
    show(lister);
    const std::vector<std::string> before = lister.entryNames;
    choose(lister, "gone");
    const int selected = lister.selection;
    ASSERT_EQ(rmdir(dir.file("gone").c_str()), 0);
    // Opening the removed directory fails, so enter returns the current path and leaves the
    // entries, items and selection as they were.
    EXPECT_EQ(lister.enter(), root);
    EXPECT_EQ(lister.currentDirectory, root);
    EXPECT_EQ(lister.depth, -1);
    EXPECT_EQ(lister.entryNames, before);
    EXPECT_EQ(lister.items.size(), before.size());
    EXPECT_EQ(lister.selection, selected);

    // Nor does a parent that moved away.
    makeDir("p");
    makeDir("p/q");
    FileLister inner(dir.file("p/q"));
    inner.restrict = false;
    // After the rename, the parent of p/q no longer exists under its old path, so goUp finds
    // nothing to list.
    ASSERT_EQ(std::rename(dir.file("p").c_str(), dir.file("r").c_str()), 0);
    inner.goUp();
    EXPECT_EQ(inner.currentDirectory, dir.file("p/q"));
    EXPECT_EQ(inner.depth, -1);
    EXPECT_EQ(inner.entryNames.at(0), dir.file("p/q"));
}

TEST_F(FileListerTest, MissingStartDirectoryIsListedOnceItExists)
{
    const std::string later = dir.file("later");
    FileLister lister(later);
    EXPECT_EQ(lister.currentDirectory, later);
    // A start directory that does not exist yet leaves everything empty, even the header.
    EXPECT_TRUE(lister.entryNames.empty());
    EXPECT_TRUE(lister.entryTypes.empty());
    ASSERT_EQ(lister.loadFont(FONT, FONT_SIZE), 0);
    lister.render();
    EXPECT_TRUE(lister.items.empty());
    EXPECT_EQ(lister.getSelectedName(), "");
    EXPECT_EQ(lister.enter(), "");
    lister.update();
    EXPECT_TRUE(lister.entryNames.empty());

    makeDir("later");
    // update reads the directory again once it exists: the header, "." and "..".
    lister.update();
    ASSERT_EQ(lister.entryNames.size(), 3u);
    EXPECT_EQ(lister.entryNames[0], later);
    lister.render();
    EXPECT_EQ(lister.items.size(), 3u);
}

TEST_F(FileListerTest, EntriesOfOtherKindsOrWithoutStatusHaveTypeZero)
{
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0644), 0);
    ASSERT_EQ(symlink("nowhere", dir.file("dangling").c_str()), 0);
    ASSERT_EQ(symlink("maps", dir.file("link").c_str()), 0);
    FileLister lister(root);
    const Listing entries = listed(lister);
    // Entries that are neither directories nor regular files get type 0, and so do links whose
    // target is missing.
    EXPECT_EQ(entries.count(std::make_pair(std::string("pipe"), 0)), 1u);
    EXPECT_EQ(entries.count(std::make_pair(std::string("dangling"), 0)), 1u);
    // A link to a directory takes the type of its target.
    EXPECT_EQ(entries.count(std::make_pair(std::string("link"), DIRECTORY)), 1u);
}

TEST_F(FileListerTest, DefaultStartIsTheWorkingDirectoryHoweverLong)
{
    ASSERT_EQ(chdir(root.c_str()), 0);
    {
        FileLister lister;
        EXPECT_EQ(lister.currentDirectory, root);
        EXPECT_EQ(listed(lister).count(std::make_pair(std::string("a.txt"), REGULAR)), 1u);
    }

    // Far longer than a 260-character buffer.
    std::string path = root;
    // Eight parts of 61 characters, slash included, add 488 characters to the path.
    const std::string part(60, 'd');
    for (int i = 0; i < 8; ++i)
    {
        path += "/" + part;
        ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    }
    ASSERT_EQ(chdir(path.c_str()), 0);
    {
        FileLister lister;
        EXPECT_EQ(lister.currentDirectory, path);
        EXPECT_EQ(lister.entryNames.at(0), path);
    }

    // A working directory that no longer exists cannot be named.
    ASSERT_EQ(rmdir(path.c_str()), 0);
    FileLister lister;
    // If the working directory has been removed, the default start falls back to ".".
    EXPECT_EQ(lister.currentDirectory, ".");
    EXPECT_EQ(lister.depth, -1);
}

TEST_F(FileListerTest, ABackslashInANameIsPartOfTheName)
{
    // Beside "a", a directory named a\b, and one whose name ends in one.
    makeDir("a");
    // On this platform a backslash is an ordinary character in a name, not a separator.
    makeDir("a\\b");
    dir.write("a\\b/c.txt", "text");
    makeDir("x\\");
    dir.write("x\\/f", "text");

    FileLister lister(root);
    show(lister);
    choose(lister, "a\\b");
    EXPECT_EQ(lister.enter(), root + "/a\\b");
    EXPECT_EQ(lister.depth, 0);
    EXPECT_EQ(names(lister), (std::multiset<std::string>{".", "..", "c.txt"}));
    // Up again: back where it started, not in "a".
    lister.goUp();
    // Going up removes the whole name a\b, so the lister is back at the start rather than in "a".
    EXPECT_EQ(lister.currentDirectory, root);
    EXPECT_EQ(lister.depth, -1);

    show(lister);
    choose(lister, "x\\");
    EXPECT_EQ(lister.enter(), root + "/x\\");
    EXPECT_EQ(listed(lister).count(std::make_pair(std::string("f"), REGULAR)), 1u);
    choose(lister, "..");
    show(lister);
    // The render in show builds new items, so ".." is chosen again before entering it.
    choose(lister, "..");
    EXPECT_EQ(lister.enter(), root);
    EXPECT_EQ(lister.depth, -1);
}

TEST_F(FileListerTest, ListingAgainDropsItemsThatNoLongerNameTheirEntries)
{
    FileLister lister(root);
    show(lister);
    ASSERT_EQ(lister.items.size(), lister.entryNames.size());

    // Only a.txt passes the filter: the old items named ".", ".." and maps.
    lister.filters = {"txt"};
    lister.readDirectory();
    // Items that no longer name their entries are dropped, which leaves enter with no selection.
    EXPECT_TRUE(lister.items.empty());
    EXPECT_EQ(lister.enter(), "");
    EXPECT_EQ(lister.currentDirectory, root);

    show(lister);
    // The header and a.txt; the first render selects a.txt, so enter gives its path.
    ASSERT_EQ(lister.entryNames.size(), 2u);
    EXPECT_EQ(lister.enter(), root + "/a.txt");
    EXPECT_EQ(lister.currentDirectory, root);
}
