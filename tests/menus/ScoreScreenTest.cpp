/*
 * Tests for ScoreScreen, which reads a score table at init, lets the player type a name when the
 * score beats the tenth entry, and draws text and three firework emitters in its area. Each
 * fixture test makes a screen over a temporary score file with makeScreen, sets area and score,
 * then calls init before update and render, feeding keys through onCharacter. The table is saved
 * when the screen is destroyed, so file checks come after the screen's scope ends. Drawing is
 * checked against the same text rendered by a separately loaded Text or HiScore, compared pixel by
 * pixel.
 */
#include "ScoreScreen.h"

#include "ErrorCodes.h"
#include "HiScore.h"
#include "TempDir.h"
#include "VideoFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every Text in these tests loads this system font at SIZE, so measured widths and drawn pixels
// match those of the screen built by makeScreen.
const char* const SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const uint SIZE = 20;

// A screen over the whole 800 x 480 video mode with a score file in a fresh
// directory.
class ScoreScreenTest : public VideoFixture
{
protected:
    std::string scores() const { return dir.file("scores.txt"); }

    // Font loads are checked with EXPECT_, since ASSERT_ returns void and cannot be used in a
    // function returning a pointer. With withFonts false, no font is loaded, for tests that draw
    // no text.
    std::unique_ptr<ScoreScreen> makeScreen(unsigned int score, bool withFonts = true) const
    {
        auto s = std::make_unique<ScoreScreen>(scores());
        s->area = SDL_Rect{0, 0, 800, 480};
        s->score = score;
        if (withFonts)
        {
            EXPECT_EQ(s->text.loadFont(SANS, SIZE), NO_ERRORS);
            EXPECT_EQ(s->table.text.loadFont(SANS, SIZE), NO_ERRORS);
        }
        return s;
    }

    // Writes a score file of ten entries whose tenth score is `last`, with
    // `lastName` as the name written last.
    void writeTable(unsigned int last, unsigned int lastPos = 0, const std::string& lastName = "LST") const
    {
        HiScore table;
        // Scores run 1000, 950 and so on down to 600 at index 8, then index 9 is replaced by last.
        for (unsigned int i = 0; i < 10; ++i)
            table.scores[i] = 1000 - 50 * i;
        table.scores[9] = last;
        table.names[lastPos] = lastName;
        table.lastPos = lastPos;
        ASSERT_EQ(table.saveScoreTable(scores()), NO_ERRORS);
    }

    // The width that a print of the text in the screen's font measures.
    static int printedWidth(const std::string& content)
    {
        Text t;
        EXPECT_EQ(t.loadFont(SANS, SIZE), NO_ERRORS);
        t.print(nullptr, content);
        return t.width;
    }

    // Draws what the screen should show with a Text of its own.
    void expectLine(SDL_Surface* actual, const Vector2di& at, const std::string& content, NamedColour colour)
    {
        // The expected surface uses the screen's masks so that RGB reads from both surfaces
        // compare like for like.
        SDL_Surface* expected = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 480, 32, screen->format->Rmask,
                                                     screen->format->Gmask, screen->format->Bmask, 0);
        ASSERT_NE(expected, nullptr);
        SDL_FillRect(expected, nullptr, 0);
        Text t;
        ASSERT_EQ(t.loadFont(SANS, SIZE), NO_ERRORS);
        t.colour.setColour(colour);
        t.setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
        t.print(expected, content);
        const int lineHeight = TTF_FontLineSkip(t.font);
        int differences = 0;
        int lit = 0;
        // Only the rows within one line skip from at.y are compared, across the full width, so
        // text elsewhere does not count. Requiring lit > 0 keeps a blank expectation from passing.
        for (int y = at.y; y < at.y + lineHeight && y < 480; ++y)
            for (int x = 0; x < 800; ++x)
            {
                const Rgb want = pixelRgb(expected, x, y);
                if (want != Rgb{0, 0, 0})
                    ++lit;
                if (pixelRgb(actual, x, y) != want)
                    ++differences;
            }
        SDL_FreeSurface(expected);
        EXPECT_GT(lit, 0) << content;
        EXPECT_EQ(differences, 0) << content;
    }

    TempDir dir;
};

TEST_F(ScoreScreenTest, ScoreEntersOnlyWhenItBeatsTheTenthEntry)
{
    // With fileFirst false there is no score file, so init starts from the default table, whose
    // tenth score is 0.
    struct Case { const char* what; bool fileFirst; unsigned int last; unsigned int score; bool entering; };
    const Case cases[] = {
        {"fresh table, score 0", false, 0, 0, false},
        {"fresh table, score 1", false, 0, 1, true},
        {"tenth is 500, score 500", true, 500, 500, false},
        {"tenth is 500, score 501", true, 500, 501, true},
        {"beyond the int range", true, 500, 4000000000u, true},
    };
    for (const Case& c : cases)
    {
        // Removing the file left by the previous case's init makes a fresh-table case really start
        // without one.
        std::filesystem::remove(scores());
        if (c.fileFirst)
            writeTable(c.last);
        auto s = makeScreen(c.score, false);
        s->init();
        // A score enters only when strictly above the tenth: 500 ties and stays out, 501 enters,
        // and 4000000000, past the int range, still enters.
        EXPECT_EQ(s->entering, c.entering) << c.what;
        // A missing file is created with the default table at once.
        HiScore onDisk;
        EXPECT_EQ(onDisk.loadScoreTable(scores()), NO_ERRORS) << c.what;
        EXPECT_EQ(onDisk.scores[9], c.last) << c.what;
    }
}

TEST_F(ScoreScreenTest, LayoutAndFireworksOfAWideArea)
{
    auto s = makeScreen(10);
    s->init();
    EXPECT_EQ(s->letterText, "   ");
    EXPECT_EQ(s->okText, "OK?");
    EXPECT_EQ(s->gameOverText, "Game Over!");
    EXPECT_EQ(s->text.bounds.w, 800);
    EXPECT_EQ(s->text.bounds.h, 480);
    EXPECT_EQ(s->table.scoreX, 559);

    // Centred across the width, at the fifths of the height.
    EXPECT_EQ(s->gameOverPos.x, (800 - printedWidth("Game Over!")) / 2);
    // The four lines sit at fifths of 480, that is 96, 192, 288 and 384, each with x = (800 -
    // printed width) / 2.
    EXPECT_EQ(s->gameOverPos.y, 96);
    EXPECT_EQ(s->scorePos.x, (800 - printedWidth("OK?")) / 2);
    EXPECT_EQ(s->scorePos.y, 192);
    EXPECT_EQ(s->namePos.x, (800 - printedWidth("AAA")) / 2);
    EXPECT_EQ(s->namePos.y, 288);
    EXPECT_EQ(s->letterPos.x, (800 - printedWidth("   ")) / 2);
    EXPECT_EQ(s->letterPos.y, 384);

    struct Want { int particles; int lifetime; float velocity; float deviation; Colour colour; };
    const Want wants[] = {
        {200, 3000, 2.8f, 0.01f, Colour(255, 255, 255, 255)},
        {100, 1500, 3.8f, 0.05f, Colour(255, 255, 0, 255)},
        {50, 1100, 4.5f, 0.05f, Colour(128, 128, 255, 255)},
    };
    // All three emitters start at the area's centre (400, 240), with one slot per particle and
    // bounds equal to the area.
    ASSERT_EQ(s->emitters.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
    {
        const Emitter& e = s->emitters[i];
        const Want& w = wants[i];
        EXPECT_EQ(e.maxParticles, w.particles) << i;
        EXPECT_EQ(e.slotCount(), w.particles) << i;
        EXPECT_EQ(e.lifetime, w.lifetime) << i;
        EXPECT_FLOAT_EQ(e.maxVelocity.x, w.velocity) << i;
        EXPECT_FLOAT_EQ(e.maxVelocity.y, w.velocity) << i;
        EXPECT_FLOAT_EQ(e.deviation, w.deviation) << i;
        EXPECT_TRUE(e.colour.isEqual(w.colour.r, w.colour.g, w.colour.b, w.colour.a)) << i;
        EXPECT_FLOAT_EQ(e.position.x, 400.0f) << i;
        EXPECT_FLOAT_EQ(e.position.y, 240.0f) << i;
        EXPECT_EQ(e.bounds.w, 800) << i;
        EXPECT_EQ(e.bounds.h, 480) << i;
    }
}

TEST_F(ScoreScreenTest, TallOrEmptyAreasGiveNoFireworks)
{
    for (const SDL_Rect area : {SDL_Rect{0, 0, 480, 800}, SDL_Rect{0, 0, 0, 0}, SDL_Rect{0, 0, 800, 0}})
    {
        auto s = makeScreen(10, false);
        s->area = area;
        s->init();
        ASSERT_EQ(s->emitters.size(), 3u);
        for (const Emitter& e : s->emitters)
            EXPECT_EQ(e.slotCount(), 0) << area.w << "x" << area.h;
        s->update();
        s->render(screen);
    }
}

TEST_F(ScoreScreenTest, FireworksDrawInsideTheArea)
{
    auto s = makeScreen(10, false);
    s->init();
    fill(0, 0, 0);
    for (int frame = 0; frame < 3; ++frame)
    {
        s->update();
        s->render(screen);
    }
    int lit = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x)
            if (pixelRgb(screen, x, y) != Rgb{0, 0, 0})
                ++lit;
    // Three frames of fireworks alone, with no fonts loaded, must light more than twenty pixels.
    EXPECT_GT(lit, 20);
}

TEST_F(ScoreScreenTest, NameEntryFromLettersToSavedEntry)
{
    writeTable(500);
    {
        auto s = makeScreen(720);
        s->init();
        ASSERT_TRUE(s->entering);
        EXPECT_EQ(s->name, "");
        // Clearing the emitters keeps sparks out of the pixel comparisons of the text lines.
        s->emitters.clear();
        s->letter = 'M';

        fill(0, 0, 0);
        s->render(screen);
        expectLine(screen, s->letterPos, "M  ", YELLOW);
        expectLine(screen, s->scorePos, "720", BLUE);
        expectLine(screen, s->gameOverPos, "Game Over!", ORANGE);

        for (const char c : {'a', '1', 'b', ' ', 'c'})
            s->onCharacter(c);
        // Digits and spaces are dropped, so five keys give "abc".
        EXPECT_EQ(s->name, "abc");
        s->update();
        EXPECT_TRUE(s->entering);
        fill(0, 0, 0);
        s->render(screen);
        // With three letters typed, the letter line shows '?' and the name line adds "OK?".
        EXPECT_EQ(s->letterText[0], '?');
        expectLine(screen, s->namePos, "abc OK?", WHITE);
        expectLine(screen, s->letterPos, "?  ", YELLOW);

        // A fourth letter confirms; anything after it is ignored.
        s->onCharacter('7');
        s->onCharacter('x');
        s->onCharacter('y');
        // '7' is dropped, 'x' is taken as the fourth letter, and 'y' after it is ignored.
        EXPECT_EQ(s->name, "abcx");
        s->update();
        EXPECT_FALSE(s->entering);
        EXPECT_EQ(s->name, "");
        EXPECT_EQ(s->table.names[6], "ABC");
        // On update the name is cut to three letters, upper-cased and stored at index 6, between
        // 750 and 700 in the written table. Entry then ends with the name cleared.
        EXPECT_EQ(s->table.scores[6], 720u);
        EXPECT_EQ(s->table.lastPos, 9u);
        s->onCharacter('q');
        EXPECT_EQ(s->name, "");

        // From now on the table is shown in place of the entry.
        fill(0, 0, 0);
        s->render(screen);
        SDL_Surface* tableOnly = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 480, 32, screen->format->Rmask,
                                                      screen->format->Gmask, screen->format->Bmask, 0);
        ASSERT_NE(tableOnly, nullptr);
        SDL_FillRect(tableOnly, nullptr, 0);
        // The expected picture is a separate HiScore with the same font, bounds, names and scores,
        // so any extra drawing by the screen shows up as differences.
        HiScore expected;
        ASSERT_EQ(expected.text.loadFont(SANS, SIZE), NO_ERRORS);
        expected.setBoundaries(SDL_Rect{0, 0, 800, 480});
        expected.names = s->table.names;
        expected.scores = s->table.scores;
        expected.render(tableOnly);
        int differences = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 800; ++x)
                if (pixelRgb(screen, x, y) != pixelRgb(tableOnly, x, y))
                    ++differences;
        SDL_FreeSurface(tableOnly);
        EXPECT_EQ(differences, 0);
    }
    // The screen saved its table when it went.
    HiScore onDisk;
    // Destroying the screen at the end of the block saved the entered row to the file.
    ASSERT_EQ(onDisk.loadScoreTable(scores()), NO_ERRORS);
    EXPECT_EQ(onDisk.names[6], "ABC");
    EXPECT_EQ(onDisk.scores[6], 720u);
    EXPECT_EQ(onDisk.lastPos, 9u);
}

TEST_F(ScoreScreenTest, ANameOfFourAtUpdateIsCutAndUpperCased)
{
    auto s = makeScreen(42, false);
    s->init();
    s->name = "wxyz";
    s->update();
    EXPECT_FALSE(s->entering);
    EXPECT_EQ(s->name, "");
    // A four-letter name set directly is entered at the next update as "WXY", and 42 lands in the
    // first row of the default table.
    EXPECT_EQ(s->table.names[0], "WXY");
    EXPECT_EQ(s->table.scores[0], 42u);
}

TEST_F(ScoreScreenTest, ScoreFilesThatCannotBeReadAreNeverOverwritten)
{
    struct Case { const char* what; std::string content; };
    const Case cases[] = {
        {"plain text", "not\na\nscore\nfile\n"},
        {"first line empty", "\nAAA\n"},
        {"one scrambled line", Encryption().encrypt("AAA")},
    };
    for (const Case& c : cases)
    {
        dir.write("scores.txt", c.content);
        {
            auto s = makeScreen(900, false);
            s->init();
            // Each unreadable file makes init fall back to ten "AAA" names and let the score in.
            // Yet after an entry and the screen's destruction, the file's bytes are unchanged.
            EXPECT_TRUE(s->entering) << c.what;
            EXPECT_EQ(s->table.names, std::vector<std::string>(10, "AAA")) << c.what;
            s->name = "abcd";
            s->update();
        }
        EXPECT_EQ(dir.read("scores.txt"), c.content) << c.what;
    }

    // A folder in the file's place stays too.
    std::filesystem::remove(scores());
    std::filesystem::create_directory(scores());
    {
        auto s = makeScreen(900, false);
        s->init();
    }
    // A directory at the file's path is left in place.
    EXPECT_TRUE(std::filesystem::is_directory(scores()));
}

TEST_F(ScoreScreenTest, AnEmptyScoreFileIsReplacedByTheDefaultTable)
{
    dir.write("scores.txt", "");
    {
        auto s = makeScreen(5, false);
        s->init();
        EXPECT_EQ(s->name, "");
    }
    HiScore onDisk;
    // After the screen is gone, the empty file holds the default table.
    ASSERT_EQ(onDisk.loadScoreTable(scores()), NO_ERRORS);
    EXPECT_EQ(onDisk.names, std::vector<std::string>(10, "AAA"));
}

// Only letters the player types are entered: the name written last is not
// offered, so neither does the next player's first letter confirm a stored
// name of three letters nor does the first update enter one of four.
TEST_F(ScoreScreenTest, TheNameBeingEnteredStartsEmpty)
{
    for (const std::string stored : {"LST", "LONG"})
    {
        std::filesystem::remove(scores());
        // The stored name goes at index 4, which writeTable also records as the last position
        // written.
        writeTable(500, 4, stored);
        auto s = makeScreen(900, false);
        s->init();
        ASSERT_TRUE(s->entering) << stored;
        EXPECT_EQ(s->name, "") << stored;
        s->update();
        EXPECT_TRUE(s->entering) << stored;
        s->onCharacter('q');
        s->update();
        EXPECT_TRUE(s->entering) << stored;
        // A single typed 'q' is the whole name, and the table keeps both the stored name and its
        // top score while entry goes on.
        EXPECT_EQ(s->name, "q") << stored;
        EXPECT_EQ(s->table.names[4], stored) << stored;
        EXPECT_EQ(s->table.scores[0], 1000u) << stored;
    }

    std::filesystem::remove(scores());
    auto s = makeScreen(1, false);
    // A lastPos of 10 lies outside the ten rows; init still clears the leftover name.
    s->table.lastPos = 10;
    s->name = "old";
    s->init();
    EXPECT_EQ(s->name, "");
}

// The sparks grow with the area's width over its height, but a flat area
// asks for no more than ten times the sparks of a landscape screen.
TEST_F(ScoreScreenTest, FireworksGrowWithTheWidthUpToACap)
{
    struct Case { SDL_Rect area; int first; };
    const Case cases[] = {
        {{0, 0, 800, 480}, 200},
        {{0, 0, 1600, 480}, 600},
        {{0, 0, 800, 80}, 2000},
        {{0, 0, 800, 1}, 2000},
    };
    for (const Case& c : cases)
    {
        auto s = makeScreen(10, false);
        s->area = c.area;
        s->init();
        ASSERT_EQ(s->emitters.size(), 3u);
        // The second and third emitters get half and a quarter of the first's sparks. An 800 by
        // 480 area gives 200, 100 and 50; twice the width gives 600; very flat areas stop at 2000,
        // 1000 and 500.
        EXPECT_EQ(s->emitters[0].slotCount(), c.first) << c.area.w << "x" << c.area.h;
        EXPECT_EQ(s->emitters[1].slotCount(), c.first / 2) << c.area.w << "x" << c.area.h;
        EXPECT_EQ(s->emitters[2].slotCount(), c.first / 4) << c.area.w << "x" << c.area.h;
    }
}

TEST_F(ScoreScreenTest, NothingIsDrawnBeforeInit)
{
    auto s = makeScreen(10);
    // The table is given bounds by hand, yet before init neither the entry view nor the table view
    // draws anything, sampled at every third pixel.
    s->table.setBoundaries(SDL_Rect{0, 0, 800, 480});
    fill(0, 0, 0);
    s->render(screen);
    s->entering = false;
    s->render(screen);
    for (int y = 0; y < 480; y += 3)
        for (int x = 0; x < 800; x += 3)
            ASSERT_EQ(pixelRgb(screen, x, y), (Rgb{0, 0, 0})) << x << "," << y;
    // Nothing was loaded or created, so nothing is saved either.
    s.reset();
    EXPECT_FALSE(std::filesystem::exists(scores()));
}

TEST(ScoreScreen, CentreOffset)
{
    struct Case { Vector2di size; int w; int h; Vector2di offset; };
    const Case cases[] = {
        {{100, 20}, 800, 480, {350, 230}},
        {{101, 21}, 800, 480, {349, 229}},
        {{0, 0}, 7, 5, {3, 2}},
        {{105, 9}, 100, 4, {-2, -2}},
    };
    for (const Case& c : cases)
    {
        // Offsets are (w - size) / 2 with integer division truncating toward zero: (800 - 101) / 2
        // = 349, and (100 - 105) / 2 = -2, not -3.
        const Vector2di o = ScoreScreen::centreOffset(c.size, c.w, c.h);
        EXPECT_EQ(o.x, c.offset.x) << c.size.x;
        EXPECT_EQ(o.y, c.offset.y) << c.size.y;
    }
}

TEST(ScoreScreen, StartsWithoutLayout)
{
    ScoreScreen s;
    // A default screen uses "scores.txt" and starts entering with letter 'A', but has no layout
    // text or emitters until init.
    EXPECT_EQ(s.file, "scores.txt");
    EXPECT_EQ(s.score, 0u);
    EXPECT_EQ(s.letter, 'A');
    EXPECT_TRUE(s.entering);
    EXPECT_TRUE(s.name.empty());
    EXPECT_TRUE(s.letterText.empty());
    EXPECT_TRUE(s.emitters.empty());
    EXPECT_EQ(s.area.w, 0);
    EXPECT_EQ(s.area.h, 0);
    EXPECT_EQ(s.table.count, 10u);
}

} // namespace
