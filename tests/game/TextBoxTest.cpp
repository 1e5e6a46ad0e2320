#include "TextBox.h"

#include "TempDir.h"
#include "TextInput.h"
#include "VideoFixture.h"
#include "WorkingDirectory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const Rgb FILL{40, 50, 60};

typedef std::array<std::string, TextBox::LINE_COUNT> Lines;

// A box in a folder of its own, with a video mode for its line writers.
class TextBoxTest : public VideoFixture
{
protected:
    void SetUp() override
    {
        VideoFixture::SetUp();
        fs::create_directories(dir.file("text"));
        cwd = std::make_unique<WorkingDirectory>(dir.path());
        box = std::make_unique<TextBox>();
    }

    void TearDown() override
    {
        box.reset();
        cwd.reset();
        VideoFixture::TearDown();
    }

    void load(const std::string& database)
    {
        dir.write("text/Text_Database.txt", database);
        box->loadDatabase();
    }

    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            box->typeStep();
    }

    void addFont()
    {
        fs::create_directories(dir.file("Fonts"));
        fs::copy_file(SANS, dir.file("Fonts/FrancoisOne.ttf"));
    }

    // Pixels differing from the fill colour in a band of rows.
    int litPixels(int y0, int y1)
    {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 300; ++x)
                lit += pixelRgb(screen, x, y) != FILL;
        return lit;
    }

    int renderedPixels()
    {
        fill(FILL.r, FILL.g, FILL.b);
        box->render();
        return litPixels(0, 120);
    }

    TempDir dir;
    std::unique_ptr<WorkingDirectory> cwd;
    std::unique_ptr<TextBox> box;
};

TEST_F(TextBoxTest, RevealsOneCharacterPerStepLineByLine)
{
    load("Hi=\"One\"+Two\"+Three\"+\"\n");
    EXPECT_EQ(box->database, "Hi=\"One\"+Two\"+Three\"+\"");
    box->showText("Hi");
    EXPECT_EQ(box->fullLines, (Lines{"One", "Two", "Three"}));
    EXPECT_TRUE(box->typing);
    EXPECT_EQ(box->lineIndex, 0);

    struct Step
    {
        int after;
        Lines shown;
    } expected[] = {{1, {"O", "", ""}},         {3, {"One", "", ""}},        {4, {"One", "T", ""}},
                    {6, {"One", "Two", ""}},    {7, {"One", "Two", "T"}},    {10, {"One", "Two", "Thre"}},
                    {11, {"One", "Two", "Three"}}};
    int done = 0;
    for (const Step& s : expected)
    {
        steps(s.after - done);
        done = s.after;
        EXPECT_EQ(box->shownLines, s.shown) << "after step " << s.after;
        EXPECT_EQ(box->typing, s.after < 11);
        EXPECT_EQ(box->finished, s.after == 11);
    }
    EXPECT_EQ(box->lineIndex, 0);
    EXPECT_EQ(box->charIndex, 0);

    // A finished reveal stays as it is.
    steps(5);
    EXPECT_EQ(box->shownLines, (Lines{"One", "Two", "Three"}));
    EXPECT_TRUE(box->finished);
}

TEST_F(TextBoxTest, ParsesEntries)
{
    struct Case
    {
        const char* database;
        const char* key;
        Lines full;
    } cases[] = {
        // File lines are joined with nothing between them.
        {"Hi=\"On\ne\"+Tw\no\"\n+Three\"+\"", "Hi", {"One", "Two", "Three"}},
        {"H\ni=\"One\"+Two\"+Three\"+\"", "Hi", {"One", "Two", "Three"}},
        // The separator may be any character.
        {"Hi=\"One\"*Two\"/Three\"#\"", "Hi", {"One", "Two", "Three"}},
        {"A=\"first\"+\"Bye=\"Ciao\"+\"B=\"last\"+\"", "Bye", {"Ciao", "", ""}},
        // White space inside a line shows as a space.
        {"W=\"a b\tc\rd\ve\ff\"+\"", "W", {"a b c d e f", "", ""}},
        // Text beyond the third line is dropped.
        {"Many=\"1\"+2\"+3\"+4\"+5\"+\"", "Many", {"1", "2", "3"}},
        // The first occurrence counts, even inside a longer key.
        {"Hello=\"A\"+\"Hell=\"B\"+\"", "Hell", {"", "", ""}},
        {"Hi=\"x\"+\"", "Nope", {"", "", ""}},
        // An entry cut short by the end of the file keeps what it read.
        {"Hi=\"One\"+Tw", "Hi", {"One", "Tw", ""}},
        {"Hi=\"One\"", "Hi", {"One", "", ""}},
        {"Hi=", "Hi", {"", "", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.database);
        load(c.database);
        box->showText(c.key);
        EXPECT_EQ(box->fullLines, c.full);
        EXPECT_EQ(box->lineIndex, 0);
        EXPECT_TRUE(box->typing);
    }
}

TEST_F(TextBoxTest, ShortEntriesAndUnknownKeysEndTheirReveal)
{
    // One line: done after its last character, since the second is empty.
    load("Bye=\"Ciao\"+\"");
    box->showText("Bye");
    steps(3);
    EXPECT_TRUE(box->typing);
    steps(1);
    EXPECT_FALSE(box->typing);
    EXPECT_TRUE(box->finished);
    EXPECT_EQ(box->shownLines, (Lines{"Ciao", "", ""}));

    // Nothing to show: the first step ends the reveal.
    load("Bye=\"Ciao\"+\"");
    box->showText("Hello");
    EXPECT_TRUE(box->typing);
    steps(1);
    EXPECT_FALSE(box->typing);
    EXPECT_TRUE(box->finished);
    EXPECT_EQ(box->shownLines, (Lines{"", "", ""}));

    // Without a database nothing is found either.
    box->loadDatabase();
    EXPECT_EQ(box->database, "Bye=\"Ciao\"+\"");
    fs::remove(dir.file("text/Text_Database.txt"));
    box->loadDatabase();
    EXPECT_EQ(box->database, "");
    box->showText("Bye");
    steps(1);
    EXPECT_TRUE(box->finished);
    EXPECT_EQ(box->fullLines, (Lines{"", "", ""}));
}

TEST_F(TextBoxTest, ADatabasePastTheBoundOnTextFilesIsNone)
{
    const std::string entry = "Bye=\"Ciao\"+\"";
    const std::string filler(TextInput::MAX_BYTES - entry.size() - 1, ' ');
    load(entry + "\n" + filler);
    EXPECT_TRUE(box->database == entry + filler);
    load(entry + "\n" + filler + "!");
    EXPECT_EQ(box->database.size(), 0u);

    // A database without end is read up to the bound only.
    fs::remove(dir.file("text/Text_Database.txt"));
    fs::create_symlink("/dev/zero", dir.file("text/Text_Database.txt"));
    box->loadDatabase();
    EXPECT_EQ(box->database.size(), 0u);
    box->showText("Bye");
    steps(1);
    EXPECT_TRUE(box->finished);
}

TEST_F(TextBoxTest, FurtherEntriesAppendUntilTheNextLoad)
{
    load("Hi=\"One\"+Two\"+Three\"+\"Bye=\"Ciao\"+\"");
    box->showText("Hi");
    steps(11);
    box->showText("Bye");
    EXPECT_EQ(box->fullLines, (Lines{"OneCiao", "Two", "Three"}));
    EXPECT_TRUE(box->typing);
    // The reveal runs through the held lines again, appending.
    steps(7 + 3 + 5);
    EXPECT_FALSE(box->typing);
    EXPECT_EQ(box->shownLines, (Lines{"OneOneCiao", "TwoTwo", "ThreeThree"}));

    box->loadDatabase();
    EXPECT_EQ(box->fullLines, (Lines{"", "", ""}));
    EXPECT_EQ(box->shownLines, (Lines{"", "", ""}));
    EXPECT_FALSE(box->typing);
    EXPECT_FALSE(box->finished);
}

TEST_F(TextBoxTest, TypeDelaySkipsSteps)
{
    load("Hi=\"One\"+\"");
    box->showText("Hi");
    box->typeDelay = 1;
    // Every second step reveals a character, the first one waits.
    const char* shown[] = {"", "O", "O", "On", "On", "One"};
    for (const char* s : shown)
    {
        steps(1);
        EXPECT_EQ(box->shownLines[0], s);
    }
    EXPECT_TRUE(box->finished);
}

TEST_F(TextBoxTest, DrawsTheShownLinesWhileTypingAndAfter)
{
    addFont();
    load("Hi=\"One\"+Two\"+Three\"+\"");
    ASSERT_NE(box->lineTexts[2].font, nullptr);
    EXPECT_EQ(box->lineTexts[2].fontSize, 20u);
    EXPECT_EQ(box->lineTexts[1].start.x, 10);
    EXPECT_EQ(box->lineTexts[1].start.y, 36);

    // Loaded but not shown: nothing.
    EXPECT_EQ(renderedPixels(), 0);

    box->showText("Hi");
    EXPECT_EQ(renderedPixels(), 0);
    steps(3);
    EXPECT_GT(renderedPixels(), 0);
    // Only the first line so far, from (10, 8) on.
    EXPECT_GT(litPixels(8, 36), 0);
    EXPECT_EQ(litPixels(0, 8), 0);
    EXPECT_EQ(litPixels(36, 120), 0);

    steps(8);
    ASSERT_TRUE(box->finished);
    fill(FILL.r, FILL.g, FILL.b);
    box->render();
    EXPECT_GT(litPixels(36, 64), 0);
    EXPECT_GT(litPixels(64, 100), 0);

    // A new load clears the box.
    box->loadDatabase();
    EXPECT_EQ(renderedPixels(), 0);
}

TEST_F(TextBoxTest, WithoutItsFontTheBoxDrawsNothing)
{
    load("Hi=\"One\"+\"");
    EXPECT_EQ(box->lineTexts[0].font, nullptr);
    box->showText("Hi");
    steps(3);
    EXPECT_EQ(box->shownLines[0], "One");
    EXPECT_EQ(renderedPixels(), 0);
}

TEST_F(TextBoxTest, BeforeLoadingNothingBreaks)
{
    EXPECT_EQ(box->fullLines, (Lines{"", "", ""}));
    box->showText("Hi");
    steps(2);
    EXPECT_TRUE(box->finished);
    EXPECT_EQ(renderedPixels(), 0);
}

TEST_F(TextBoxTest, OneInstance)
{
    TextBox* first = TextBox::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextBox::getInstance(), first);
    EXPECT_FALSE(first->typing);
}

// The generated database and font fit the box.
TEST_F(TextBoxTest, ReadsTheGeneratedDatabase)
{
    const char* data = std::getenv("VANTOR_DATA_DIR");
    if (data == nullptr || !fs::exists(std::string(data) + "/text/Text_Database.txt"))
        GTEST_SKIP() << "no generated data folder";
    WorkingDirectory inData(data);
    box->loadDatabase();
    EXPECT_NE(box->lineTexts[0].font, nullptr);
    box->showText("Welcome");
    EXPECT_EQ(box->fullLines, (Lines{"Welcome to Lumbrook!", "Mind the puddles,", "and the mossy ones."}));
    for (int i = 0; i < 200 && box->typing; ++i)
        box->typeStep();
    EXPECT_EQ(box->shownLines, box->fullLines);
    EXPECT_TRUE(box->finished);
}

} // namespace
