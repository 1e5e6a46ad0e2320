/*
 * Tests loading, saving and line access of a text document against files in a temporary directory.
 * Loading reads lines up to the first empty one, keeps a line feed on each, and replaces the
 * document's lines only on success. A missing, unreadable or over-large file reports
 * FILE_NOT_FOUND and leaves the lines as they were. Saving joins lines with line feeds and reports
 * UNABLE_TO_SAVE_FILE on failure.
 */
#include "ErrorCodes.h"
#include "StdoutCapture.h"
#include "TempDir.h"
#include "TextDoc.h"
#include "TextInput.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(TextDoc, LoadStopsAtFirstEmptyLineAndKeepsLineFeeds)
{
    struct Case { const char* what; std::string content; Lines lines; };
    // A CR LF ending reads as LF, a last line without an ending gains one, and a line of spaces is
    // not empty. Stopping at an empty line still reports success.
    const Case cases[] = {
        {"empty line ends reading", "a\nb\n\nc\n", {"a\n", "b\n"}},
        {"empty file", "", {}},
        {"first line empty", "\nx\n", {}},
        {"last line without line feed", "a\nb", {"a\n", "b\n"}},
        {"blank line is not empty", "a\n  \nb\n", {"a\n", "  \n", "b\n"}},
        {"CR LF line ends", "a\r\nb\r\n\r\nc\r\n", {"a\n", "b\n"}},
        {"lone CR inside a line stays", "a\rb\n", {"a\rb\n"}},
    };
    for (const Case& c : cases)
    {
        TempDir dir;
        dir.write("f.txt", c.content);
        TextDoc doc;
        // This line must vanish after a successful load, showing that loading replaces rather than
        // appends.
        doc.append("previous");
        EXPECT_EQ(doc.load(dir.file("f.txt")), NO_ERRORS) << c.what;
        EXPECT_EQ(doc.lines, c.lines) << c.what;
    }
}

TEST(TextDoc, LoadOfUnreadableFileKeepsLines)
{
    TempDir dir;
    TextDoc doc;
    doc.append("keep");
    EXPECT_EQ(doc.load(dir.file("missing.txt")), FILE_NOT_FOUND);
    // A directory path fails the same way as a missing file.
    EXPECT_EQ(doc.load(dir.path()), FILE_NOT_FOUND);
    EXPECT_EQ(doc.lines, Lines{"keep"});
}

TEST(TextDoc, ReadingStopsAtTheBoundOnTextFiles)
{
    // What a document reads, up to its first empty line, may fill the bound;
    // a byte more and the file is refused as unreadable, the lines staying.
    const std::size_t max = TextInput::MAX_BYTES;
    // 63 characters plus a line feed make 64-byte lines, so max / 64 of them fill the bound
    // exactly, as the assertion checks.
    const std::string line(63, 'k');
    std::string full;
    for (std::size_t n = 0; n < max / 64; ++n)
        full += line + "\n";
    ASSERT_EQ(full.size(), max);
    struct Case
    {
        const char* what;
        std::string content;
        std::size_t lines; // 0: refused
    };
    // The last case reads one line, because reading ends at the empty line and the long run after
    // it never counts toward the bound.
    const Case cases[] = {
        {"lines filling the bound", full, max / 64},
        {"a byte past the bound", full + "k", 0},
        {"one line without end", std::string(max + 1, 'z'), 0},
        {"an empty line before the bound", "a\n\n" + std::string(max + 1, 'z'), 1},
    };
    TempDir dir;
    for (const Case& c : cases)
    {
        dir.write("big.txt", c.content);
        TextDoc doc;
        doc.append("previous");
        EXPECT_EQ(doc.load(dir.file("big.txt")), c.lines > 0 ? NO_ERRORS : FILE_NOT_FOUND) << c.what;
        if (c.lines > 0)
            EXPECT_EQ(doc.lines.size(), c.lines) << c.what;
        else
            EXPECT_EQ(doc.lines, Lines{"previous"}) << c.what;
    }
}

TEST(TextDoc, AFileWithoutEndIsReadUpToTheBound)
{
    // A device that never ends (and never gives a line feed): refused at the
    // bound, at once, rather than read until memory runs out.
    ASSERT_TRUE(std::filesystem::is_character_file("/dev/zero"));
    TextDoc doc;
    doc.append("previous");
    // This device gives endless zero bytes and no line feed, so the load must hit the bound and
    // fail.
    EXPECT_EQ(doc.load("/dev/zero"), FILE_NOT_FOUND);
    EXPECT_EQ(doc.lines, Lines{"previous"});
}

TEST(TextDoc, SaveJoinsLinesWithoutTrailingLineFeed)
{
    TempDir dir;
    TextDoc doc;
    EXPECT_EQ(doc.save(dir.file("empty.txt")), NO_ERRORS);
    EXPECT_EQ(dir.read("empty.txt"), "");

    doc.append("x");
    // A line holding a null byte is written in full, so lengths are used rather than C strings.
    doc.append(std::string("y\0z", 3));
    EXPECT_EQ(doc.save(dir.file("xy.txt")), NO_ERRORS);
    EXPECT_EQ(dir.read("xy.txt"), std::string("x\ny\0z", 5));
}

TEST(TextDoc, SavingLoadedLinesDoublesLineFeeds)
{
    TempDir dir;
    dir.write("in.txt", "a\nb\n");
    TextDoc doc;
    ASSERT_EQ(doc.load(dir.file("in.txt")), NO_ERRORS);
    ASSERT_EQ(doc.save(dir.file("out.txt")), NO_ERRORS);
    // Loaded lines keep their line feed, and save adds another between lines. Reloading the result
    // stops at the blank line that creates, leaving only the first line.
    EXPECT_EQ(dir.read("out.txt"), "a\n\nb\n");
    ASSERT_EQ(doc.load(dir.file("out.txt")), NO_ERRORS);
    EXPECT_EQ(doc.lines, Lines{"a\n"});
}

TEST(TextDoc, SaveFailuresReportThree)
{
    TempDir dir;
    TextDoc doc;
    doc.append("x");
    EXPECT_EQ(doc.save(dir.file("no/such/dir.txt")), UNABLE_TO_SAVE_FILE);
    // A device that is always full: the write error must not pass as success.
    if (std::filesystem::is_character_file("/dev/full"))
    {
        EXPECT_EQ(doc.save("/dev/full"), UNABLE_TO_SAVE_FILE);
    }
}

TEST(TextDoc, GetLineOutOfRangeGivesTheIndexErrorLine)
{
    TextDoc doc;
    doc.setLines({"a", "b"});
    const std::string error = "Vantor says: Array out of bounds. Invalid index.\n";
    EXPECT_EQ(doc.getLine(1), "b");
    // An index one past the end and a negative index both return the same fixed error text.
    EXPECT_EQ(doc.getLine(2), error);
    EXPECT_EQ(doc.getLine(-1), error);
}

TEST(TextDoc, SetLineReplacesOnlyExistingLines)
{
    TextDoc doc;
    // setLine ignores indexes at or past the end and below zero, rather than growing the list.
    EXPECT_EQ(doc.setLines({"a", "b"}), 0);
    doc.setLine(1, "B");
    doc.setLine(2, "C");
    doc.setLine(-1, "Z");
    EXPECT_EQ(doc.lines, (Lines{"a", "B"}));
    doc.clear();
    EXPECT_TRUE(doc.lines.empty());
}

TEST(TextDoc, SearchFindsLastContainingLine)
{
    TextDoc doc;
    EXPECT_EQ(doc.search(""), -1);
    doc.setLines({"zero", "one key", "two", "key three", "four"});
    // With several matches the highest index wins. An empty search text matches every line, so it
    // returns the last index, or -1 on an empty document.
    EXPECT_EQ(doc.search("key"), 3);
    EXPECT_EQ(doc.search("zero"), 0);
    EXPECT_EQ(doc.search("absent"), -1);
    EXPECT_EQ(doc.search(""), 4);
}

TEST(TextDoc, DumpNumbersEveryLine)
{
    TextDoc doc;
    doc.setLines({"a\n", "b"});
    StdoutCapture capture;
    doc.dump();
    // Each line is printed after an L:index prefix and followed by a line feed, so a line already
    // ending in one leaves a blank line.
    EXPECT_EQ(capture.finish(), "L:0 a\n\nL:1 b\n");
}

} // namespace
