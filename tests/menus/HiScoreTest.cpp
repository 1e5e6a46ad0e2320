/*
 * Checks the score table's defaults, how addScore ranks a new entry in the two scoring modes, how
 * setBoundaries places the drawing columns, and how a table is saved to and loaded from a file of
 * scrambled lines. savedLines saves a table into a TempDir and splits the file with rawLines, so
 * single lines can be inspected, or damaged and written back for loadScoreTable. Failed loads and
 * saves must leave both the table in memory and any file on disk unchanged. The last test draws a
 * table on the video fixture's screen and finds its columns from the bounding boxes of lit pixels.
 */
#include "HiScore.h"

#include "ErrorCodes.h"
#include "TempDir.h"
#include "VideoFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Font used by the render test; loadFont on it must return NO_ERRORS there.
const char* const SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

using Scores = std::vector<unsigned int>;
using Names = std::vector<std::string>;

// The raw lines of a file as saved: split at every line feed.
std::vector<std::string> rawLines(const std::string& content)
{
    std::vector<std::string> lines;
    std::string::size_type from = 0;
    for (;;)
    {
        // Every line feed ends a line, so "a\nb" gives {"a", "b"}, "a\n" gives {"a", ""} and an
        // empty string gives one empty line; a trailing line feed therefore shows up as an extra
        // empty last line.
        const std::string::size_type at = content.find('\n', from);
        lines.push_back(content.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return lines;
        // Step past the line feed so the next search starts on the following line.
        from = at + 1;
    }
}

// Writes both arrays straight into the table and skips addScore's ranking; their sizes need not
// match the table's count, which the test of unsaveable tables relies on.
void setEntries(HiScore& table, const Names& names, const Scores& scores)
{
    table.names = names;
    table.scores = scores;
}

// Saves a small table and returns the raw lines of its file.
std::vector<std::string> savedLines(const TempDir& dir, HiScore& table)
{
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void;
    // after a failed save the file is still read below.
    EXPECT_EQ(table.saveScoreTable(dir.file("scores.txt")), NO_ERRORS);
    return rawLines(dir.read("scores.txt"));
}

TEST(HiScore, NewTableHoldsTenDefaultEntries)
{
    // The default constructor gives ten slots with three-letter default names and all scores zero.
    HiScore table;
    EXPECT_EQ(table.count, 10u);
    EXPECT_EQ(table.nameLength, 3u);
    EXPECT_EQ(table.names, Names(10, "AAA"));
    EXPECT_EQ(table.scores, Scores(10, 0));
    EXPECT_EQ(table.lastPos, 0u);
    EXPECT_EQ(table.scoringMode, 0);
    EXPECT_EQ(table.title, "Hi Scores");
    EXPECT_EQ(table.rankX, 120);
    EXPECT_EQ(table.topY, 5);
    EXPECT_TRUE(table.text.relative);

    // Four slots; with a second argument of 8 the default names are still "AAA".
    HiScore wide(4, 8);
    EXPECT_EQ(wide.names, Names(4, "AAA"));
    wide.lastPos = 2;
    wide.scores[1] = 7;
    // resetTable zeroes every score but leaves lastPos at 2.
    wide.resetTable();
    EXPECT_EQ(wide.scores, Scores(4, 0));
    EXPECT_EQ(wide.lastPos, 2u);
    // freeTable empties both arrays; the addScore and render calls below must then just return,
    // storing no score.
    wide.freeTable();
    EXPECT_TRUE(wide.names.empty());
    EXPECT_TRUE(wide.scores.empty());
    // An emptied table neither ranks nor draws anything.
    wide.addScore("ZZZ", 5);
    wide.render(nullptr);
    EXPECT_TRUE(wide.scores.empty());
}

TEST(HiScore, RanksNewScoresInBothModes)
{
    struct Step { const char* name; unsigned int score; };
    // Each case fills a three-slot table with the names A, B, C and the given scores, adds the
    // steps in order, and gives the expected arrays and lastPos.
    struct Case
    {
        const char* what;
        int mode;
        Scores start;
        std::vector<Step> added;
        Scores scores;
        Names names;
        unsigned int lastPos;
    };
    // Mode 0 ranks higher scores first and puts a new score below an equal one, so a score equal
    // to the last slot is not kept. Any other mode ranks lower scores first, fills a slot holding
    // 0 before anything else, and puts a new score above an equal one. For "lower: fills empty
    // slots in order": X 50 gives {50, 0, 0}, Y 30 goes above it as {30, 50, 0}, and Z 40 lands
    // between as {30, 40, 50}. In every case that places a score, lastPos ends at 2, the last
    // index of these tables.
    const Case cases[] = {
        {"higher: pushes the rest down", 0, {100, 90, 80}, {{"NEW", 95}}, {100, 95, 90}, {"A", "NEW", "B"}, 2},
        {"higher: a tie goes below", 0, {100, 90, 80}, {{"NEW", 90}}, {100, 90, 90}, {"A", "B", "NEW"}, 2},
        {"higher: a best score", 0, {100, 90, 80}, {{"NEW", 101}}, {101, 100, 90}, {"NEW", "A", "B"}, 2},
        {"higher: takes only the last", 0, {100, 90, 80}, {{"NEW", 85}}, {100, 90, 85}, {"A", "B", "NEW"}, 2},
        {"higher: too low", 0, {100, 90, 80}, {{"NEW", 50}}, {100, 90, 80}, {"A", "B", "C"}, 7},
        {"higher: ties the last", 0, {100, 90, 80}, {{"NEW", 80}}, {100, 90, 80}, {"A", "B", "C"}, 7},
        {"lower: fills empty slots in order", 1, {0, 0, 0}, {{"X", 50}, {"Y", 30}, {"Z", 40}}, {30, 40, 50},
         {"Y", "Z", "X"}, 2},
        {"lower: too high", 1, {0, 0, 0}, {{"X", 50}, {"Y", 30}, {"Z", 40}, {"W", 60}}, {30, 40, 50},
         {"Y", "Z", "X"}, 2},
        {"lower: a tie goes above", 1, {0, 0, 0}, {{"X", 50}, {"Y", 30}, {"Z", 40}, {"NEW", 40}}, {30, 40, 40},
         {"Y", "NEW", "Z"}, 2},
        {"lower: any mode but 0", -5, {10, 20, 0}, {{"NEW", 15}}, {10, 15, 20}, {"A", "NEW", "B"}, 2},
        {"lower: first of empties", 1, {10, 0, 0}, {{"NEW", 99}}, {10, 99, 0}, {"A", "NEW", "B"}, 2},
    };
    for (const Case& c : cases)
    {
        HiScore table(3, 3);
        table.setScoringMode(c.mode);
        setEntries(table, {"A", "B", "C"}, c.start);
        // Set outside the range, so a case that places nothing shows lastPos untouched.
        table.lastPos = 7;
        for (const Step& step : c.added)
            table.addScore(step.name, step.score);
        EXPECT_EQ(table.scores, c.scores) << c.what;
        EXPECT_EQ(table.names, c.names) << c.what;
        EXPECT_EQ(table.lastPos, c.lastPos) << c.what;
    }
}

TEST(HiScore, BoundariesPlaceTheColumns)
{
    struct Case { SDL_Rect box; int rankX; int topY; int scoreX; float nameX; };
    // rankX and topY are the box's corner plus a tenth of its width and height: 0 + 800/10 = 80, 0
    // + 480/10 = 48, 10 + 400/10 = 50, 20 + 200/10 = 40. The name and score columns are fixed
    // figures for each box, and an empty box puts every column at zero.
    const Case cases[] = {
        {{0, 0, 800, 480}, 80, 48, 559, 239.5f},
        {{10, 20, 400, 200}, 50, 40, 289, 119.5f},
        {{0, 0, 0, 0}, 0, 0, 0, 0.0f},
    };
    for (const Case& c : cases)
    {
        HiScore table;
        table.setBoundaries(c.box);
        EXPECT_EQ(table.rankX, c.rankX) << c.box.w;
        EXPECT_EQ(table.topY, c.topY) << c.box.w;
        EXPECT_EQ(table.scoreX, c.scoreX) << c.box.w;
        EXPECT_FLOAT_EQ(table.nameX, c.nameX) << c.box.w;
        // The text area takes the box's x, width and height.
        EXPECT_EQ(table.text.bounds.x, c.box.x);
        EXPECT_EQ(table.text.bounds.w, c.box.w);
        EXPECT_EQ(table.text.bounds.h, c.box.h);
    }
}

TEST(HiScore, DefaultTableFileHasTwentyOneScrambledLines)
{
    TempDir dir;
    HiScore table;
    const std::vector<std::string> lines = savedLines(dir, table);
    // Ten names, ten scores and the lastPos line. A trailing line feed would give rawLines an
    // empty 22nd line, so this count also shows that the file does not end with one.
    ASSERT_EQ(lines.size(), 21u);
    // A fresh Encryption must decrypt what the table's own crypt wrote.
    Encryption reader;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        // At least three bytes, because the checks below need the last two to be the key byte and
        // the single closing zero byte.
        ASSERT_GE(line.size(), 3u) << i;
        EXPECT_EQ(line.back(), '\0') << i;
        EXPECT_EQ(line.find('\0'), line.size() - 1) << i;
        EXPECT_EQ(static_cast<unsigned char>(line[line.size() - 2]), table.crypt.key) << i;
        EXPECT_EQ(line.find('\r'), std::string::npos) << i;
        // Names decrypt to "AAA", and the score and lastPos lines decrypt to "0", while the plain
        // name never appears in the file.
        EXPECT_EQ(reader.decrypt(line), i < 10 ? "AAA" : "0") << i;
        EXPECT_EQ(line.find("AAA"), std::string::npos) << i;
    }
    // Only the saved file is left in the directory, so no side file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(HiScore, SavedTableLoadsBackWholeInAnotherTable)
{
    TempDir dir;
    HiScore table(4, 3);
    // Scores above INT_MAX up to the largest unsigned int, an empty name and a name with a space
    // must all survive the round trip.
    setEntries(table, {"ZED", "a b", "", "~!}"}, {4294967295u, 3000000000u, 2147483648u, 1});
    table.lastPos = 3;
    ASSERT_EQ(table.saveScoreTable(dir.file("s.txt")), NO_ERRORS);

    HiScore loaded(4, 3);
    ASSERT_EQ(loaded.loadScoreTable(dir.file("s.txt")), NO_ERRORS);
    EXPECT_EQ(loaded.names, table.names);
    EXPECT_EQ(loaded.scores, table.scores);
    EXPECT_EQ(loaded.lastPos, 3u);

    // Saving again over the old file replaces it.
    loaded.addScore("NEW", 5);
    // In mode 0 the score 5 beats only the last score, 1, so just that slot changes, and lastPos
    // is again 3, the last index of four slots.
    ASSERT_EQ(loaded.saveScoreTable(dir.file("s.txt")), NO_ERRORS);
    HiScore again(4, 3);
    ASSERT_EQ(again.loadScoreTable(dir.file("s.txt")), NO_ERRORS);
    EXPECT_EQ(again.scores, (Scores{4294967295u, 3000000000u, 2147483648u, 5}));
    EXPECT_EQ(again.lastPos, 3u);
}

TEST(HiScore, NamesAreStoredAsPrintableText)
{
    TempDir dir;
    HiScore table(2, 3);
    // The first name holds a line feed, an embedded zero byte (hence the explicit length of 6) and
    // a byte above 127; the second holds a tab and a carriage return.
    setEntries(table, {std::string("A\nB\0C\x90", 6), "\t\r~"}, {2, 1});
    const std::vector<std::string> lines = savedLines(dir, table);
    // Five lines, so the embedded line feed did not split the name across two lines.
    EXPECT_EQ(lines.size(), 5u);
    HiScore loaded(2, 3);
    ASSERT_EQ(loaded.loadScoreTable(dir.file("scores.txt")), NO_ERRORS);
    // Each of those bytes comes back as '?', so "A\nB\0C\x90" loads as "A?B?C?", while printable
    // bytes are kept.
    EXPECT_EQ(loaded.names, (Names{"A?B?C?", "??~"}));
    EXPECT_EQ(loaded.scores, (Scores{2, 1}));
}

TEST(HiScore, FilesThatAreNoScoreFilesLeaveTheTable)
{
    TempDir dir;
    HiScore source(2, 3);
    setEntries(source, {"ONE", "TWO"}, {20, 10});
    source.lastPos = 1;
    const std::vector<std::string> good = savedLines(dir, source);
    ASSERT_EQ(good.size(), 5u);
    // Joins the first n lines with line feeds between them and none after the last, the layout of
    // a saved file.
    auto join = [](const std::vector<std::string>& lines, std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += (i > 0 ? "\n" : "") + lines[i];
        return s;
    };
    std::vector<std::string> unkeyed = good;
    // Replaces the first score line with plain digits that lack the key byte and the zero byte.
    unkeyed[2] = "123";
    std::vector<std::string> lostZero = good;
    // Drops the zero byte that closes the lastPos line.
    lostZero[4].pop_back();

    struct Case { const char* what; std::string content; };
    // Each case must be refused with FILE_NOT_FOUND before the table is touched: short files, a
    // damaged line and readable text are all rejected as a whole.
    const Case cases[] = {
        {"empty file", ""},
        {"first line empty", "\n" + join(good, 5)},
        {"one line", join(good, 1)},
        {"names only", join(good, 3)},
        {"score line without key", join(unkeyed, 5)},
        {"last line without zero byte", join(lostZero, 5)},
        {"plain text", "AAA\nBBB\n10\n5\n0"},
    };
    for (const Case& c : cases)
    {
        dir.write("bad.txt", c.content);
        HiScore table(2, 3);
        setEntries(table, {"KEE", "PME"}, {9, 8});
        table.lastPos = 1;
        EXPECT_EQ(table.loadScoreTable(dir.file("bad.txt")), FILE_NOT_FOUND) << c.what;
        EXPECT_EQ(table.names, (Names{"KEE", "PME"})) << c.what;
        EXPECT_EQ(table.scores, (Scores{9, 8})) << c.what;
        EXPECT_EQ(table.lastPos, 1u) << c.what;
        // Loading never rewrites the file it reads.
        EXPECT_EQ(dir.read("bad.txt"), c.content) << c.what;
    }

    HiScore table(2, 3);
    // A missing file and a directory give the same code, and the table keeps its default names.
    EXPECT_EQ(table.loadScoreTable(dir.file("missing.txt")), FILE_NOT_FOUND);
    EXPECT_EQ(table.loadScoreTable(dir.path()), FILE_NOT_FOUND);
    EXPECT_EQ(table.names, Names(2, "AAA"));
}

TEST(HiScore, LastPositionLinesAndDamagedNumbers)
{
    TempDir dir;
    // Lines are scrambled here by a separate Encryption, and the loader takes them as it takes
    // lines from a table's own crypt.
    Encryption crypt;
    auto line = [&crypt](const std::string& plain) { return crypt.encrypt(plain); };
    // Two names and two scores. "x7" is not a number and loads as 0, while a missing key byte or
    // zero byte rejects the whole file.
    const std::string entries = line("ONE") + "\n" + line("TWO") + "\n" + line("20") + "\n" + line("x7") + "\n";
    struct Case { const char* what; std::string tail; unsigned int lastPos; };
    // A lastPos line is kept only when it is a number below the count, which is 2 here. The values
    // 2 and -1 and non-digits load as 0, lines after it are ignored, and a file with no lastPos
    // line leaves the earlier value of 5.
    const Case cases[] = {
        {"no last position line", "", 5},
        {"in range", line("1"), 1},
        {"equal to the count", line("2"), 0},
        {"negative", line("-1"), 0},
        {"not a number", line("zz"), 0},
        {"followed by more lines", line("1") + "\nextra", 1},
    };
    for (const Case& c : cases)
    {
        std::string content = entries + c.tail;
        // With no tail, drop the trailing line feed so the file ends after the fourth line instead
        // of on an empty fifth one.
        if (c.tail.empty())
            content.pop_back();
        dir.write("s.txt", content);
        HiScore table(2, 3);
        table.lastPos = 5;
        ASSERT_EQ(table.loadScoreTable(dir.file("s.txt")), NO_ERRORS) << c.what;
        EXPECT_EQ(table.names, (Names{"ONE", "TWO"})) << c.what;
        EXPECT_EQ(table.scores, (Scores{20, 0})) << c.what;
        EXPECT_EQ(table.lastPos, c.lastPos) << c.what;
    }
}

TEST(HiScore, FailedSaveKeepsTheFileOnDisk)
{
    TempDir dir;
    HiScore table(2, 3);
    // A path inside a missing directory and the directory itself both fail to save, and the
    // directory is not replaced.
    EXPECT_EQ(table.saveScoreTable(dir.file("no-such-dir/s.txt")), UNABLE_TO_SAVE_FILE);
    EXPECT_EQ(table.saveScoreTable(dir.path()), UNABLE_TO_SAVE_FILE);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path()));

    ASSERT_EQ(table.saveScoreTable(dir.file("s.txt")), NO_ERRORS);
    const std::string before = dir.read("s.txt");
    // A larger table is saved by a child whose files may not grow past 1 KB:
    // the write fails part way, and the table already on disk must survive.
    const pid_t child = fork();
    if (child == 0)
    {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // child by signal, so the save itself reports the failure.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits of 1024 bytes, well below the 1001 lines of at least three bytes
        // that 500 entries need.
        const rlimit limit = {1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        HiScore big(500, 3);
        // _exit hands the save's code back as the exit status without running atexit handlers or
        // flushing stdio buffers copied from the parent.
        _exit(big.saveScoreTable(dir.file("s.txt")));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), UNABLE_TO_SAVE_FILE);
    // The old file is intact byte for byte, and no partial file is left beside it.
    EXPECT_EQ(dir.read("s.txt"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

// A table without its entries, after freeTable or with arrays that do not
// hold one entry per slot, would write a file that no load accepts: the save
// fails and a good file on disk stays as it was.
TEST(HiScore, ATableWithoutItsEntriesIsNeverSaved)
{
    TempDir dir;
    HiScore good(2, 3);
    setEntries(good, {"ONE", "TWO"}, {20, 10});
    good.lastPos = 1;
    ASSERT_EQ(good.saveScoreTable(dir.file("s.txt")), NO_ERRORS);
    const std::string before = dir.read("s.txt");

    struct Case { const char* what; Names names; Scores scores; bool freed; };
    const Case cases[] = {
        {"freed", {}, {}, true},
        {"one name short", {"ONE"}, {20, 10}, false},
        {"one score too many", {"ONE", "TWO"}, {20, 10, 5}, false},
    };
    for (const Case& c : cases)
    {
        HiScore table(2, 3);
        if (c.freed)
            table.freeTable();
        else
            setEntries(table, c.names, c.scores);
        // Overwriting a good file and creating a new one both fail; the old file keeps its bytes
        // and no new file appears.
        EXPECT_EQ(table.saveScoreTable(dir.file("s.txt")), UNABLE_TO_SAVE_FILE) << c.what;
        EXPECT_EQ(dir.read("s.txt"), before) << c.what;
        EXPECT_EQ(table.saveScoreTable(dir.file("new.txt")), UNABLE_TO_SAVE_FILE) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.file("new.txt"))) << c.what;
    }

    // A load gives a freed table its entries back, and it saves again.
    HiScore table(2, 3);
    table.freeTable();
    ASSERT_EQ(table.loadScoreTable(dir.file("s.txt")), NO_ERRORS);
    EXPECT_EQ(table.names, (Names{"ONE", "TWO"}));
    EXPECT_EQ(table.scores, (Scores{20, 10}));
    EXPECT_EQ(table.saveScoreTable(dir.file("s.txt")), NO_ERRORS);
    HiScore reread(2, 3);
    ASSERT_EQ(reread.loadScoreTable(dir.file("s.txt")), NO_ERRORS);
    EXPECT_EQ(reread.names, (Names{"ONE", "TWO"}));
    // lastPos 1 came through the load and the save that followed it.
    EXPECT_EQ(reread.lastPos, 1u);
}

// Gives the video fixture's screen to the render test under its own suite name.
class HiScoreRender : public VideoFixture
{
};

// The bounding box of the lit pixels in a band of rows and columns.
struct Lit
{
    // Start values lie beyond any pixel index, so right stays -1 when nothing in the band is lit.
    int left = 100000;
    int right = -1;
    int top = 100000;
    int bottom = -1;
};

// Scans the half-open band [x0, x1) x [y0, y1) and widens the box at each pixel that is not black.
Lit litPixels(SDL_Surface* s, int x0, int y0, int x1, int y1)
{
    Lit lit;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pixelRgb(s, x, y) != Rgb{0, 0, 0})
            {
                lit.left = std::min(lit.left, x);
                lit.right = std::max(lit.right, x);
                lit.top = std::min(lit.top, y);
                lit.bottom = std::max(lit.bottom, y);
            }
    return lit;
}

TEST_F(HiScoreRender, DrawsHeadingThenOneLinePerEntry)
{
    HiScore table(3, 3);
    ASSERT_EQ(table.text.loadFont(SANS, 16), NO_ERRORS);
    // An 800 x 480 box puts the ranks at 80, the top at 48, the names at 239.5 and the scores at
    // 559, as in the boundary test.
    table.setBoundaries(SDL_Rect{0, 0, 800, 480});
    setEntries(table, {"ABC", "DEF", "GHI"}, {300, 200, 100});
    fill(0, 0, 0);
    table.render(screen);

    // Rows are measured in the font's line skip.
    const int skip = TTF_FontLineSkip(table.text.font);
    // Nothing stands left of the rank column or above the heading.
    const Lit all = litPixels(screen, 0, 0, 800, 480);
    EXPECT_GE(all.left, 80);
    EXPECT_LT(all.left, 90);
    EXPECT_GE(all.top, 48);
    // The heading, one blank line and three entries make five lines.
    EXPECT_LT(all.bottom, 48 + 5 * skip);

    // The heading starts at the name column.
    const Lit heading = litPixels(screen, 0, 48, 800, 48 + skip);
    EXPECT_GE(heading.left, 239);
    EXPECT_LT(heading.left, 250);
    // Each entry stands on its own line, two lines below the heading:
    // rank, name and score in their columns.
    for (int i = 0; i < 3; ++i)
    {
        const int y = 48 + (2 + i) * skip;
        // The bands split at the name column (239) and the score column (559).
        const Lit rank = litPixels(screen, 0, y, 239, y + skip);
        const Lit name = litPixels(screen, 239, y, 559, y + skip);
        const Lit score = litPixels(screen, 559, y, 800, y + skip);
        EXPECT_GE(rank.left, 80) << i;
        EXPECT_LT(rank.right, 100) << i;
        EXPECT_LT(name.left, 250) << i;
        EXPECT_LT(name.right, 300) << i;
        EXPECT_LT(score.left, 570) << i;
        EXPECT_GT(score.right, 580) << i;
    }
    // The line between heading and entries stays empty.
    const Lit gap = litPixels(screen, 0, 48 + skip + 2, 800, 48 + 2 * skip - 2);
    EXPECT_EQ(gap.right, -1);
}

} // namespace
