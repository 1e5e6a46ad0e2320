// Reading the level file: the text the lines make, keys found by search and
// values read from two characters past them, item tuples, part sections,
// and what a missing file, key or section does.
#include "Effect.h"
#include "Environment.h"
#include "GameSupport.h"
#include "StdoutCapture.h"
#include "TempDir.h"
#include "TextInput.h"
#include "VideoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using namespace GameSupport;

namespace
{
// Builds the text of one part section whose values all follow from n. For n = 10 and width 1010 it
// gives dimensions=(1010,480), next=(11), previous=(9), nextHeroPos=(100,5), prevHeroPos=(200,6)
// and mask="m10". Extra keys go just before the layers, and no mask file of that name exists.
std::string section(int n, int width, const std::string& extra = "")
{
    return "Part" + std::to_string(n) + "\ndimensions=(" + std::to_string(width) + ",480)\nnext=(" +
           std::to_string(n + 1) + ")\nprevious=(" + std::to_string(n - 1) + ")\nnextHeroPos=(" +
           std::to_string(n * 10) + ",5)\nprevHeroPos=(" + std::to_string(n * 20) + ",6)\n" + extra +
           "layer0=\"a\"\nlayer1=\"b\"\nlayer2=\"c\"\nlayer3=\"d\"\nmask=\"m" + std::to_string(n) + "\"\n";
}

// A level folder with the file's text, entered for the test's length.
class LevelFolder
{
public:
    explicit LevelFolder(const std::string& text)
    {
        std::filesystem::create_directory(dir.file("levels"));
        dir.write("levels/Level1.txt", text);
        enter = std::make_unique<WorkingDirectory>(dir.path());
    }

private:
    TempDir dir;
    // Made in the constructor body, after the file exists. Being declared after dir, it is
    // destroyed first, so the working directory is left before the temporary folder goes.
    std::unique_ptr<WorkingDirectory> enter;
};
}

TEST(LevelFile, KeysAndValuesSplitOverLinesAndCrLfEnds)
{
    // Every key and value is broken by a CRLF line end. "Na\r\nme" must read as Name,
    // "(3,1\r\n2,34)" as x = 12 and y = 34, and "dimen\r\nsions=(12\r\n00" as 1200. The line ends
    // are dropped but the space before "Lane" stays.
    LevelFolder folder("Na\r\nme=\"Rainy\r\n Lane\"\r\nitems=(3,1\r\n2,34)(4,5,6)\r\nPart1\r\ndimen\r\nsions=(12\r\n"
                       "00,480)\r\nnext=(0)\r\nprevious=(2)\r\nnextHeroPos=(1,2)\r\nprevHeroPos=(3,4)\r\n"
                       "layer0=\"x\"\r\nlayer1=\"y\"\r\nlayer2=\"z\"\r\nlayer3=\"w\"\r\nmask=\"images/M\r\nask.png\"");
    Environment& world = Environment::getInstance();
    StdoutCapture out;
    EXPECT_EQ(world.loadLevel(), NO_ERRORS);
    // Only the pictures, which are not there, have lines of their own.
    EXPECT_EQ(out.finish().find("Parser Error"), std::string::npos);
    EXPECT_EQ(world.levelName, "Rainy Lane");
    EXPECT_EQ(world.levelText.find('\r'), std::string::npos);
    EXPECT_EQ(world.items[0].type, 3);
    EXPECT_EQ(world.items[0].x, 12);
    EXPECT_EQ(world.items[0].y, 34);
    EXPECT_EQ(world.items[1].type, 4);
    EXPECT_EQ(world.partWidth, 1200);
    EXPECT_EQ(world.partHeight, 480);
    EXPECT_EQ(world.previousPart, 2);
    EXPECT_EQ(world.prevHeroX, 3);
    EXPECT_EQ(world.prevHeroY, 4);
    // The mask value is the last thing in the file and "images/Mask.png\"" is 16 characters, so
    // this holds only if nothing, not even a line end, is added after the last line.
    EXPECT_EQ(world.levelText.size(), world.levelText.find("images/Mask.png\"") + 16);

    // Loading again starts from an empty text.
    const std::string first = world.levelText;
    // The text is compared with a copy taken before the call, since loadLevelFile rewrites
    // levelText in place.
    world.loadLevelFile();
    EXPECT_EQ(world.levelText, first);
}

TEST(LevelFile, ItemTuplesFillTheFreeSlotsInOrder)
{
    // Tuple by tuple, (3,10,20) takes slot 0, (0,5,5) is skipped, and (4,30,40) and (9,1,2) take
    // slots 1 and 2. (7, 8 ,x9) takes slot 3 with x = 8 and y = 0.
    std::string items = "items=(3,10,20)(0,5,5)(4,30,40)(9,1,2)(7, 8 ,x9)";
    // 256 more tuples start at slot 4 with k = 0. Slots 4 to 255 hold k = 0 to 251, so the last
    // four tuples find no slot.
    for (int k = 0; k < 256; ++k)
        items += "(1," + std::to_string(100 + k) + ",0)";
    LevelFolder folder("Name=\"L\"\n" + items + "\n" + section(1, 900));
    Environment& world = Environment::getInstance();
    world.loadLevel();
    EXPECT_EQ(world.items[0].type, 3);
    EXPECT_EQ(world.items[1].type, 4) << "a tuple of type 0 leaves its slot to the next";
    EXPECT_EQ(world.items[1].x, 30);
    EXPECT_EQ(world.items[2].type, 9);
    EXPECT_EQ(world.items[3].type, 7);
    EXPECT_EQ(world.items[3].x, 8) << "atoi skips leading blanks and stops at the first non-digit";
    EXPECT_EQ(world.items[3].y, 0);
    EXPECT_EQ(world.items[4].x, 100);
    EXPECT_EQ(world.items[255].type, 1);
    EXPECT_EQ(world.items[255].x, 100 + 251) << "tuples past the last slot are dropped";
}

TEST(LevelFile, PartSectionsAreFoundByTheirNumber)
{
    // The sections come in order, so Part1 precedes Part10 in the text.
    std::string text = "Name=\"L\"\nitems=(1,0,0)\n";
    for (int n = 1; n <= 10; ++n)
        text += section(n, 1000 + n);
    LevelFolder folder(text);
    Environment& world = Environment::getInstance();
    world.loadLevel();
    EXPECT_EQ(world.partWidth, 1001);
    EXPECT_EQ(world.nextPart, 2);
    EXPECT_EQ(world.nextHeroX, 10);
    // Setting currentPart and calling loadPart reads a different section of the text already
    // loaded, without reading the file again.
    world.currentPart = 10;
    world.loadPart();
    EXPECT_EQ(world.partWidth, 1010);
    EXPECT_EQ(world.nextPart, 11) << "next read apart from nextHeroPos";
    EXPECT_EQ(world.previousPart, 9);
    EXPECT_EQ(world.nextHeroX, 100);
    EXPECT_EQ(world.prevHeroX, 200);
    EXPECT_EQ(world.prevHeroY, 6);
    // The mask object exists even when its picture could not be read; only its image is empty.
    ASSERT_TRUE(world.mask);
    EXPECT_EQ(world.mask->image.getWidth(), 0u) << "its mask file does not exist";
}

TEST(LevelFile, NumbersAreReadAsAtoiReadsThem)
{
    // Each value is what atoi gives: " 42abc" is 42, "+7" is 7, "x" is 0, "1 2" is 1, "-0" is 0
    // and an empty field is 0. Empty picture names still leave the load at NO_ERRORS.
    LevelFolder folder("Name=\"L\"\nitems=(1,0,0)\nPart1\ndimensions=( 42abc,+7)\nnext=(x)\nprevious=(-3)\n"
                       "nextHeroPos=(1 2,-0)\nprevHeroPos=(,)\nlayer0=\"\"\nlayer1=\"\"\nlayer2=\"\"\nlayer3=\"\"\n"
                       "mask=\"\"\n");
    Environment& world = Environment::getInstance();
    EXPECT_EQ(world.loadLevel(), NO_ERRORS);
    EXPECT_EQ(world.partWidth, 42);
    EXPECT_EQ(world.partHeight, 7);
    EXPECT_EQ(world.nextPart, 0);
    EXPECT_EQ(world.previousPart, -3);
    EXPECT_EQ(world.nextHeroX, 1);
    EXPECT_EQ(world.nextHeroY, 0);
    EXPECT_EQ(world.prevHeroX, 0);
}

TEST(LevelFile, MissingKeysAndSectionsKeepDefaultsAndSayWhat)
{
    // No "previous": the keys after it are still read from their own lines.
    const std::string part1 = "Part1\ndimensions=(900,480)\nnext=(2)\nnextHeroPos=(7,8)\nprevHeroPos=(9,10)\n"
                              "layer0=\"a\"\nlayer1=\"b\"\nlayer2=\"c\"\nlayer3=\"d\"\n";
    // The file has no Name key, and part 1 has neither previous nor mask; each absence is reported
    // on its own line.
    LevelFolder folder("items=(2,5,6)\n" + part1);
    Environment& world = Environment::getInstance();
    StdoutCapture out;
    EXPECT_EQ(world.loadLevel(), PARSE_ERROR);
    const std::string lines = out.finish();
    EXPECT_NE(lines.find("Vantor says: "), std::string::npos);
    EXPECT_NE(lines.find("no level name"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Part1 has no \"previous\""), std::string::npos) << lines;
    EXPECT_NE(lines.find("Part1 has no \"mask\""), std::string::npos) << lines;
    EXPECT_EQ(world.levelName, "");
    EXPECT_EQ(world.items[0].type, 2);
    EXPECT_EQ(world.partWidth, 900);
    EXPECT_EQ(world.nextPart, 2);
    EXPECT_EQ(world.previousPart, 0);
    EXPECT_EQ(world.nextHeroX, 7);
    EXPECT_EQ(world.prevHeroY, 10);
    // A mask object is made even without a mask key.
    ASSERT_TRUE(world.mask);

    world.currentPart = 3;
    StdoutCapture again;
    EXPECT_EQ(world.loadPart(), PARSE_ERROR);
    EXPECT_NE(again.finish().find("Part3 is missing"), std::string::npos);
    // A part that is missing resets the part fields to 0 rather than keeping part 1's values.
    EXPECT_EQ(world.partWidth, 0);
    EXPECT_EQ(world.nextPart, 0);
    EXPECT_EQ(world.prevHeroX, 0);
    ASSERT_TRUE(world.mask);
}

TEST(LevelFile, UnterminatedValuesAreNotRead)
{
    // The second item tuple lacks its closing parenthesis and the file ends right after "next=".
    // The item is reported and not stored, and nextPart stays 0.
    LevelFolder folder("Name=\"L\"\nitems=(3,1,2)(4,5\nPart1\ndimensions=(900,480\nnext=");
    Environment& world = Environment::getInstance();
    StdoutCapture out;
    EXPECT_EQ(world.loadLevel(), PARSE_ERROR);
    const std::string lines = out.finish();
    EXPECT_NE(lines.find("item"), std::string::npos) << lines;
    EXPECT_EQ(world.items[0].type, 3);
    EXPECT_EQ(world.items[1].type, 0);
    EXPECT_EQ(world.nextPart, 0);
}

TEST(LevelFile, ItemsThatCannotBeReadAreParseErrorsAndThePartStillLoads)
{
    struct Case
    {
        const char* what;
        std::string items;
        int readBefore;
    };
    // readBefore counts the tuples ahead of the bad one. In the third case (3,10,20) and (5,6,7)
    // are stored before the y of -20000000 stops the reading, giving 2.
    const Case cases[] = {
        {"no items key", "", 0},
        {"x beyond the world's reach", "items=(3,10,20)(4,99999999999,5)", 1},
        {"y beyond the world's reach", "items=(3,10,20)(5,6,7)(4,5,-20000000)", 2},
    };
    Environment& world = Environment::getInstance();
    for (const Case& c : cases)
    {
        // Each case gets a new temporary folder, which is removed at the end of its iteration.
        LevelFolder folder("Name=\"L\"\n" + c.items + "\n" + section(1, 900));
        StdoutCapture out;
        EXPECT_EQ(world.loadLevel(), PARSE_ERROR) << c.what;
        const std::string lines = out.finish();
        EXPECT_NE(lines.find("Vantor says: Parser Error. Check script. levels/Level1.txt: "), std::string::npos)
            << c.what << ": " << lines;
        int read = 0;
        // The count holds per case only because each load clears every slot first, as the next
        // test checks.
        for (const Item& item : world.items)
            read += item.type != ITEM_FREE;
        EXPECT_EQ(read, c.readBefore) << c.what << ": the items before the problem stay";
        EXPECT_EQ(world.partWidth, 900) << c.what;
        EXPECT_EQ(world.nextPart, 2) << c.what;
    }
}

TEST(LevelFile, LoadingAgainFillsTheSlotsAnewInsteadOfAddingTheItems)
{
    LevelFolder folder("Name=\"L\"\nitems=(3,10,20)(4,30,40)(5,50,60)\n" + section(1, 900));
    Environment& world = Environment::getInstance();
    ASSERT_EQ(world.loadLevel(), NO_ERRORS);
    // Marking an item collected and putting a health item in a free slot checks that a reload
    // leaves neither behind.
    world.items[1].type = ITEM_COLLECTED;
    world.items[7].type = ITEM_HEALTH;
    ASSERT_EQ(world.loadLevel(), NO_ERRORS);
    const int types[] = {3, 4, 5};
    for (int slot = 0; slot < Environment::ITEM_COUNT; ++slot)
        EXPECT_EQ(world.items[slot].type, slot < 3 ? types[slot] : ITEM_FREE) << "slot " << slot;
    EXPECT_EQ(world.items[1].x, 30);
    EXPECT_EQ(world.items[2].y, 60);
}

TEST(LevelFile, APartNamingItselfAsNeighbourHasNoneOnThatSide)
{
    std::string part1 = section(1, 900);
    // "next=(2)" is 8 characters and "previous=(0)" is 12, so each replace swaps exactly that key
    // and its value.
    part1.replace(part1.find("next=(2)"), 8, "next=(1)");
    part1.replace(part1.find("previous=(0)"), 12, "previous=(1)");
    LevelFolder folder("Name=\"L\"\nitems=(1,0,0)\n" + part1 + section(2, 1200));
    Environment& world = Environment::getInstance();
    Effect& effect = Effect::getInstance();
    StdoutCapture out;
    EXPECT_EQ(world.loadLevel(), PARSE_ERROR);
    EXPECT_EQ(world.previousPart, 1) << "the field keeps what the file says";
    // Asking for either side of a part that names itself sets no pending change, leaves
    // currentPart at 1 and leaves alpha untouched.
    for (const int side : {static_cast<int>(PREVIOUS_PART), static_cast<int>(NEXT_PART)})
    {
        effect.alpha = 0;
        world.changePart(side);
        EXPECT_FALSE(world.partChangePending) << side;
        EXPECT_EQ(world.currentPart, 1) << side;
        EXPECT_EQ(effect.alpha, 0) << side << ": no fade starts";
    }
    // The part is entered again by its number, and then part 2.
    for (const int part : {1, 2})
    {
        // Unlike the side constants, a part number sets a pending change even when it is the
        // current part.
        world.changePart(part);
        ASSERT_TRUE(world.partChangePending);
        effect.alpha = 255;
        // enterPendingPart is called with alpha at 255 and must report that it entered the part.
        ASSERT_TRUE(world.enterPendingPart());
        EXPECT_EQ(world.currentPart, part);
    }
    EXPECT_EQ(world.partWidth, 1200);
    const std::string lines = out.finish();
    const std::string prefix = "Vantor says: Parser Error. Check script. levels/Level1.txt: ";
    for (const std::string side : {"next", "previous"})
    {
        const std::string line = prefix + "Part1 names itself as its " + side + " part; it has none\n";
        const size_t first = lines.find(line);
        EXPECT_NE(first, std::string::npos) << lines;
        EXPECT_EQ(lines.find(line, first + 1), std::string::npos) << "printed again on entering again: " << lines;
    }
    size_t parseErrors = 0;
    for (size_t at = lines.find(prefix); at != std::string::npos; at = lines.find(prefix, at + 1))
        ++parseErrors;
    // Only the two self-naming lines carry the parser prefix. Part 2 names a part 3 that is
    // absent, yet adds none.
    EXPECT_EQ(parseErrors, 2u) << lines;
}

TEST(LevelFile, TheLevelsErrorLinesArePrintedOnceNotAtEveryEntry)
{
    // Part 1 leads to part 7, which is not there; its pictures are missing.
    std::string part1 = section(1, 900);
    // Naming a part that does not exist is not a parse error at load time, only when that part is
    // entered.
    part1.replace(part1.find("previous=(0)"), 12, "previous=(7)");
    LevelFolder folder("Name=\"L\"\nitems=(1,0,0)\n" + part1);
    Environment& world = Environment::getInstance();
    Effect& effect = Effect::getInstance();
    StdoutCapture out;
    EXPECT_EQ(world.loadLevel(), NO_ERRORS);
    for (int round = 0; round < 3; ++round)
        for (const int target : {static_cast<int>(PREVIOUS_PART), 1})
        {
            // PREVIOUS_PART leads to part 7 and 1 leads back. Each entry is followed by a second
            // loadPart, so every section is read six times over the three rounds.
            world.changePart(target);
            effect.alpha = 255;
            EXPECT_TRUE(world.enterPendingPart());
            EXPECT_EQ(world.currentPart, target == 1 ? 1 : 7);
            EXPECT_EQ(world.loadPart(), target == 1 ? NO_ERRORS : PARSE_ERROR);
        }
    const std::string lines = out.finish();
    for (const char* once : {"Part7 is missing\n", " a\n", " b\n", " c\n", " d\n", " m1\n"})
    {
        const size_t first = lines.find(once);
        EXPECT_NE(first, std::string::npos) << once << " in " << lines;
        EXPECT_EQ(lines.find(once, first + 1), std::string::npos) << once << " in " << lines;
    }
    // Exactly six lines across all rounds: the missing part once, and the four layers and the mask
    // of part 1 once each.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 6) << lines;

    // A new reading of the file tells its problems again.
    StdoutCapture again;
    world.loadLevel();
    EXPECT_NE(again.finish().find(" m1\n"), std::string::npos);
}

TEST(LevelFile, AMissingFileIsReported)
{
    TempDir empty;
    WorkingDirectory enter(empty.path());
    Environment& world = Environment::getInstance();
    StdoutCapture out;
    // The message is the whole output, so no parse lines follow a file that cannot be opened.
    EXPECT_EQ(world.loadLevel(), FILE_NOT_FOUND);
    EXPECT_EQ(out.finish(), "Vantor says: File not found. levels/Level1.txt\n");
    // The mask left by earlier tests on the shared Environment is cleared when the file is
    // missing.
    EXPECT_FALSE(world.mask);
    EXPECT_TRUE(world.levelText.empty());
}

TEST(LevelFile, AFilePastTheBoundOnTextFilesIsReportedAsUnreadable)
{
    // No line end separates the name from the items key, yet the name is still read.
    const std::string level = "Name=\"Brook\"items=(1,2,3)\n" + section(1, 800);
    // The filler makes the file exactly MAX_BYTES long.
    const std::string filler(TextInput::MAX_BYTES - level.size(), ' ');
    Environment& world = Environment::getInstance();
    {
        LevelFolder folder(level + filler);
        StdoutCapture out;
        world.loadLevel();
        // The lines about missing pictures are discarded here; only the name matters.
        out.finish();
        EXPECT_EQ(world.levelName, "Brook") << "a file that fills the bound is read";
    }
    struct Case
    {
        const char* what;
        std::string content; // empty: a link to /dev/zero
    };
    for (const Case& c : {Case{"a byte past the bound", level + filler + " "}, Case{"a file without end", ""}})
    {
        TempDir dir;
        std::filesystem::create_directory(dir.file("levels"));
        if (c.content.empty())
            std::filesystem::create_symlink("/dev/zero", dir.file("levels/Level1.txt"));
        else
            dir.write("levels/Level1.txt", c.content);
        WorkingDirectory enter(dir.path());
        StdoutCapture out;
        // A file one byte too long and an endless file are both reported with the same message as
        // a missing file, and leave no text behind.
        EXPECT_EQ(world.loadLevel(), FILE_NOT_FOUND) << c.what;
        EXPECT_EQ(out.finish(), "Vantor says: File not found. levels/Level1.txt\n") << c.what;
        EXPECT_TRUE(world.levelText.empty()) << c.what;
    }
}

// The pictures are converted to the screen's format, so this one needs a
// video mode.
class GeneratedLevel : public VideoFixture
{
};

TEST_F(GeneratedLevel, ReadsWithItsPictures)
{
    WorkingDirectory enter(dataFolder());
    Environment& world = Environment::getInstance();
    StdoutCapture out;
    ASSERT_EQ(world.loadLevel(), NO_ERRORS);
    // With the generated data, every picture loads and no key or section is reported missing.
    EXPECT_EQ(out.finish(), "");
    EXPECT_FALSE(world.levelName.empty());
    int items = 0;
    for (const Item& item : world.items)
        items += item.type > 0;
    EXPECT_GT(items, 0);
    // The count of item types above 0 must lie between 1 and LIVE_ITEMS.
    EXPECT_LE(items, Environment::LIVE_ITEMS);
    const int firstWidth = world.partWidth;
    EXPECT_EQ(world.previousPart, 2);
    EXPECT_GT(world.prevHeroX, 0);
    ASSERT_TRUE(world.mask);
    EXPECT_GE(static_cast<int>(world.mask->image.getWidth()), world.partWidth + 900);
    EXPECT_GT(world.layer3.image.getWidth(), 0u);
    // The generated level leads from part 1 to part 2 through previousPart, so this loads the next
    // part along.
    world.currentPart = world.previousPart;
    ASSERT_EQ(world.loadPart(), NO_ERRORS);
    EXPECT_NE(world.partWidth, firstWidth);
    EXPECT_GE(static_cast<int>(world.mask->image.getWidth()), world.partWidth + 900);
}
