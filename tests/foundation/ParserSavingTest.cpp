/*
 * Exercises the writing half of Parser: saving the command table, saving the queued command list,
 * and the section/key/value store with its ini files. Each test builds state, either through the
 * load calls or by pushing Command and CommandParam values straight into parser.commands, then
 * saves into a TempDir. It compares the exact file text, and often reloads the file into a second
 * Parser to show the round trip. Refusal cases first write "old" to the target, so an unchanged
 * file shows the failed save left it alone. Command lists are read against commandTable, so every
 * list test loads a table first.
 */
#include "ErrorCodes.h"
#include "Parser.h"
#include "TempDir.h"
#include "TextInput.h"

#include <filesystem>
#include <limits>
#include <utility>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The two header lines of a saved table; the expectations append "\n" before each entry and no
// line end after the last one.
const std::string TABLE_HEADER =
    ";   Parser configuration File.\n"
    ";   Saved by Vantor Parser::saveParserConfigFile(CRstring fileName)";
const std::string LIST_HEADER =
    ";   Parser command list File.\n"
    ";   Saved by Vantor Parser::saveCommandList(CRstring fileName)";

// Ids follow position: KEY 0 takes two strings, DEVICE 1 one string and one number, DEVICE_END 2
// nothing, ALL 3 every remaining argument as strings and then two numbers.
const Lines TABLE = {"KEY:2,0;", "DEVICE:1,1;", "DEVICE_END:0,0;", "ALL:-1,2;"};

// Two queues match when they have the same length and each pair has the same type and parameter
// count. Each parameter pair must also agree on the string and float flags and on both values; the
// int and double flags are not compared. Floats are compared exactly, so the round trip must
// reproduce the very same value.
bool sameCommands(const std::deque<Command>& a, const std::deque<Command>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (a[i].type != b[i].type || a[i].params.size() != b[i].params.size())
            return false;
        for (size_t j = 0; j < a[i].params.size(); ++j)
        {
            const CommandParam& p = a[i].params[j];
            const CommandParam& q = b[i].params[j];
            if (p.hasString != q.hasString || p.hasFloat != q.hasFloat || p.getString() != q.getString() ||
                p.getFloat() != q.getFloat())
                return false;
        }
    }
    return true;
}

TEST(ParserSaving, TableRoundTrip)
{
    TempDir dir;
    Parser parser;
    // The comment line gets no id and is not written back, so the saved table has three entries.
    ASSERT_EQ(parser.loadParserConfigFile(Lines{"KEY:2,0;\n", "; note\n", "END:0,0;\n", "ALL:-1,2;\n"}), NO_ERRORS);
    ASSERT_EQ(parser.saveParserConfigFile(dir.file("t.prs")), NO_ERRORS);
    EXPECT_EQ(dir.read("t.prs"), TABLE_HEADER + "\nKEY:2,0;\nEND:0,0;\nALL:-1,2;");

    Parser reread;
    ASSERT_EQ(reread.loadParserConfigFile(dir.file("t.prs")), NO_ERRORS);
    ASSERT_EQ(reread.commandTable.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        // Entries are compared index by index, so the reread ids must come out in the same order.
        EXPECT_EQ(reread.commandTable[i].id, parser.commandTable[i].id);
        EXPECT_EQ(reread.commandTable[i].name, parser.commandTable[i].name);
        EXPECT_EQ(reread.commandTable[i].numStrings, parser.commandTable[i].numStrings);
        EXPECT_EQ(reread.commandTable[i].numFloats, parser.commandTable[i].numFloats);
    }
}

TEST(ParserSaving, EmptyTableWritesNothing)
{
    TempDir dir;
    dir.write("t.prs", "old");
    Parser parser;
    // With an empty commandTable both saves fail with GENERIC_ERROR, whether or not the target
    // already exists.
    EXPECT_EQ(parser.saveParserConfigFile(dir.file("t.prs")), GENERIC_ERROR);
    EXPECT_EQ(parser.saveParserConfigFile(dir.file("new.prs")), GENERIC_ERROR);
    EXPECT_EQ(dir.read("t.prs"), "old");
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.prs")));
    // The document holds the lines built before stopping.
    EXPECT_EQ(parser.doc.lines.size(), 2u);
}

TEST(ParserSaving, CommandListRoundTrip)
{
    TempDir dir;
    Parser parser;
    ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
    // "KEY:A;" loads with an empty second string, which the save writes as "KEY:A,;": the trailing
    // comma keeps that parameter so it reads back.
    ASSERT_EQ(parser.loadCommandList(Lines{"DEVICE:KEYBOARD,0;", "KEY:UP,UP;", "KEY:A;", "DEVICE:JOY,-2.25;",
                                           "DEVICE_END:;"}),
              NO_ERRORS);
    ASSERT_EQ(parser.saveCommandList(dir.file("pad.map")), NO_ERRORS);
    // A command with no parameters is written as its name, a colon and the semicolon, and no line
    // end follows the last command.
    EXPECT_EQ(dir.read("pad.map"), LIST_HEADER +
                                       "\nDEVICE:KEYBOARD,0;\nKEY:UP,UP;\nKEY:A,;\nDEVICE:JOY,-2.25;"
                                       "\nDEVICE_END:;");
    // Saving leaves the queue as it was.
    EXPECT_EQ(parser.commands.size(), 5u);

    Parser reread;
    ASSERT_EQ(reread.loadParserConfigFile(TABLE), NO_ERRORS);
    ASSERT_EQ(reread.loadCommandList(dir.file("pad.map")), NO_ERRORS);
    // Comparing with the first parser's queue, which still holds all five commands, shows that
    // saving and rereading give identical commands.
    EXPECT_TRUE(sameCommands(reread.commands, parser.commands));
}

TEST(ParserSaving, ParametersWriteStringFirstAndSkipEmptyOnes)
{
    TempDir dir;
    Parser parser;
    ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
    // DEVICE takes one string and one number, which is what the line holds
    // once the empty parameter is left out and the both-kinds one is taken
    // as its string.
    Command command;
    // Type 1 is DEVICE in TABLE. The int-only parameter adds nothing to the line either, as the
    // expected text shows.
    command.type = 1;
    CommandParam both;
    both.setString("S");
    both.setFloat(5.0f);
    CommandParam number;
    number.setFloat(1234567.0f);
    CommandParam intOnly;
    intOnly.setInt(3);
    command.params = {CommandParam(), both, intOnly, number};
    parser.commands.push_back(command);
    // Type 2 is DEVICE_END, which takes no parameters, so its line is just "DEVICE_END:;".
    command.type = 2;
    command.params.clear();
    parser.commands.push_back(command);

    ASSERT_EQ(parser.saveCommandList(dir.file("out.map")), NO_ERRORS);
    // The float is printed with six significant digits, so 1234567 is written as 1.23457e+06.
    EXPECT_EQ(dir.read("out.map"), LIST_HEADER + "\nDEVICE:S,1.23457e+06;\nDEVICE_END:;");
}

TEST(ParserSaving, CommandsThatWouldReadBackOtherwiseAreRefused)
{
    // Each command is queued behind one that writes fine; the writer must
    // report the failure and leave the old file, not write a line that reads
    // back as another command.
    struct Case { const char* what; Lines table; Lines list; };
    const Case cases[] = {
        // ("", 0, 0) would be written "ALL:,0,0;", five strings when read.
        {"all remaining strings, none given", TABLE, {"ALL:;"}},
        {"all remaining strings then numbers", TABLE, {"ALL:a,b;"}},
        // A second definition of a name is never the one a line reads as.
        {"second definition of a name", {"KEY:2,0;", "KEY:1,0;"}, {}},
    };
    // Each case gets its own directory and parser, so the "old" file and the queue start fresh.
    for (const Case& c : cases)
    {
        TempDir dir;
        dir.write("pad.map", "old");
        Parser parser;
        ASSERT_EQ(parser.loadParserConfigFile(c.table), NO_ERRORS) << c.what;
        // This first command writes fine. A refusal must therefore leave the file as it was even
        // though one good line comes before the bad one.
        ASSERT_EQ(parser.loadCommandList(Lines{"KEY:UP,UP;"}), NO_ERRORS) << c.what;
        ASSERT_EQ(parser.loadCommandList(c.list), NO_ERRORS) << c.what;
        // The duplicate-name case has no list. Its second command is pushed directly as type 1,
        // the second KEY, and it would be written as "KEY:X;". That line reads back as the first
        // KEY, type 0.
        if (c.list.empty())
        {
            Command second;
            second.type = 1;
            CommandParam p;
            p.setString("X");
            second.params.push_back(p);
            parser.commands.push_back(second);
        }
        EXPECT_EQ(parser.saveCommandList(dir.file("pad.map")), GENERIC_ERROR) << c.what;
        EXPECT_EQ(dir.read("pad.map"), "old") << c.what;
    }

    // Commands built by hand whose parameters the line cannot carry: too
    // few for the definition, a number where a string is read, a number
    // that prints as a word.
    CommandParam text;
    text.setString("UP");
    CommandParam number;
    number.setFloat(2.0f);
    CommandParam infinite;
    infinite.setFloat(std::numeric_limits<float>::infinity());
    // Pairs of type and parameters. KEY with one string lacks its second. KEY with a number has
    // one where a string is read. DEVICE with infinity gets a number that prints as a word.
    // DEVICE_END with a string gets a parameter it takes none of.
    const std::vector<std::pair<int, std::vector<CommandParam>>> built = {
        {0, {text}}, {0, {text, number}}, {1, {text, infinite}}, {2, {text}}};
    for (const auto& [type, params] : built)
    {
        TempDir dir;
        dir.write("pad.map", "old");
        Parser parser;
        ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
        Command command;
        command.type = type;
        command.params = params;
        parser.commands.push_back(command);
        // The type and parameter count printed with a failure are enough to tell the four cases
        // apart.
        EXPECT_EQ(parser.saveCommandList(dir.file("pad.map")), GENERIC_ERROR) << type << " " << params.size();
        EXPECT_EQ(dir.read("pad.map"), "old");
    }

    // Commands read from a list under a table without such a trap read back
    // the same, empty arguments and all-remaining ones included.
    const Lines table = {"KEY:2,0;", "DEVICE:1,1;", "DEVICE_END:0,0;", "REST:-1,0;"};
    TempDir dir;
    Parser parser;
    ASSERT_EQ(parser.loadParserConfigFile(table), NO_ERRORS);
    // These cover several empty arguments. "REST:a,;" ends in an empty string, and "REST:;" reads
    // one empty string. "KEY:;" reads two empty strings, and "DEVICE:,;" an empty string and a
    // zero.
    ASSERT_EQ(parser.loadCommandList(Lines{"REST:a,b,c;", "REST:a,;", "REST:;", "KEY:;", "DEVICE:,;"}), NO_ERRORS);
    ASSERT_EQ(parser.saveCommandList(dir.file("pad.map")), NO_ERRORS);
    Parser reread;
    ASSERT_EQ(reread.loadParserConfigFile(table), NO_ERRORS);
    ASSERT_EQ(reread.loadCommandList(dir.file("pad.map")), NO_ERRORS);
    EXPECT_TRUE(sameCommands(reread.commands, parser.commands));
}

TEST(ParserSaving, EmptyQueueWritesTheHeaderOnly)
{
    TempDir dir;
    Parser parser;
    // With no table and no commands the save succeeds and writes only the header, with no line
    // end.
    EXPECT_EQ(parser.saveCommandList(dir.file("empty.map")), NO_ERRORS);
    EXPECT_EQ(dir.read("empty.map"), LIST_HEADER);
    // A missing directory gives UNABLE_TO_SAVE_FILE. The table is loaded before the next check
    // because an empty table already fails with GENERIC_ERROR before the path is used.
    EXPECT_EQ(parser.saveCommandList(dir.file("no/dir/empty.map")), UNABLE_TO_SAVE_FILE);
    ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
    EXPECT_EQ(parser.saveParserConfigFile(dir.file("no/dir/t.prs")), UNABLE_TO_SAVE_FILE);
}

TEST(ParserSaving, UnwritableCommandsLeaveTheFileUntouched)
{
    struct Case { const char* what; int type; std::string text; };
    // Type -1 and type 9 have no definition in TABLE. The other cases hold the characters that
    // separate a command line (colon, comma and semicolon) or end it.
    const Case cases[] = {
        {"empty command", -1, "A"},
        {"type without a definition", 9, "A"},
        {"comma in a string", 0, "A,B"},
        {"semicolon in a string", 0, "A;"},
        {"colon in a string", 0, "A:B"},
        {"carriage return in a string", 0, "A\r"},
        {"line feed in a string", 0, "A\n"},
    };
    for (const Case& c : cases)
    {
        TempDir dir;
        dir.write("pad.map", "old");
        Parser parser;
        ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
        ASSERT_EQ(parser.loadCommandList(Lines{"KEY:UP,UP;"}), NO_ERRORS);
        Command command;
        command.type = c.type;
        CommandParam param;
        param.setString(c.text);
        command.params.push_back(param);
        parser.commands.push_back(command);

        EXPECT_EQ(parser.saveCommandList(dir.file("pad.map")), GENERIC_ERROR) << c.what;
        EXPECT_EQ(dir.read("pad.map"), "old") << c.what;
        // A refused save leaves the queue unchanged, with the loaded KEY and the pushed command.
        EXPECT_EQ(parser.commands.size(), 2u) << c.what;
    }
}

TEST(ParserIni, SetGetAndDelete)
{
    Parser parser;
    // setValue returns 2 when it creates a key and 1 when it replaces the value of an existing
    // one.
    EXPECT_EQ(parser.setValue("video", "width", "640"), 2);
    EXPECT_EQ(parser.setValue("video", "width", "800"), 1);
    EXPECT_EQ(parser.getValue("video", "width"), "800");
    EXPECT_EQ(parser.getAllValues("video", "width"), Lines{"800"});
    // A missing key or section gives an empty string from getValue and an empty vector from
    // getAllValues.
    EXPECT_EQ(parser.getValue("video", "missing"), "");
    EXPECT_EQ(parser.getValue("missing", "width"), "");
    EXPECT_TRUE(parser.getAllValues("missing", "width").empty());

    EXPECT_EQ(parser.setValue("video", "height", "480"), 2);
    EXPECT_TRUE(parser.deleteKey("video", "width"));
    EXPECT_FALSE(parser.deleteKey("video", "width"));
    EXPECT_EQ(parser.getValue("video", "height"), "480");
    // Deleting the last key removes the section as well.
    EXPECT_TRUE(parser.deleteKey("video", "height"));
    // The section vanished with its last key, so deleting it now finds nothing.
    EXPECT_FALSE(parser.deleteSection("video"));

    EXPECT_EQ(parser.setValue("audio", "volume", "7"), 2);
    // Deleting a section reports true once, then false because it is gone, and its keys read as
    // empty.
    EXPECT_TRUE(parser.deleteSection("audio"));
    EXPECT_FALSE(parser.deleteSection("audio"));
    EXPECT_EQ(parser.getValue("audio", "volume"), "");
}

TEST(ParserIni, FilesRoundTripAndReportErrors)
{
    TempDir dir;
    Parser parser;
    parser.setValue("player", "name", "Ada");
    parser.setValue("player", "lives", "3");
    ASSERT_EQ(parser.saveIniFile(dir.file("game.ini")), NO_ERRORS);
    // saveIniFile reports a directory that does not exist as FILE_NOT_FOUND, where saveCommandList
    // reports UNABLE_TO_SAVE_FILE.
    EXPECT_EQ(parser.saveIniFile(dir.file("no/dir/game.ini")), FILE_NOT_FOUND);

    Parser reread;
    ASSERT_EQ(reread.loadIniFile(dir.file("game.ini")), NO_ERRORS);
    EXPECT_EQ(reread.getValue("player", "name"), "Ada");
    EXPECT_EQ(reread.getValue("player", "lives"), "3");
    EXPECT_EQ(reread.loadIniFile(dir.file("missing.ini")), FILE_NOT_FOUND);

    // A key given twice in a file keeps only its last value.
    dir.write("twice.ini", "[s]\nk = first\nk = second\n");
    Parser twice;
    ASSERT_EQ(twice.loadIniFile(dir.file("twice.ini")), NO_ERRORS);
    // Only the second value survives, so getAllValues holds one entry.
    EXPECT_EQ(twice.getAllValues("s", "k"), Lines{"second"});
}

TEST(ParserIni, AFilePastTheBoundOnTextFilesIsRefused)
{
    // Filled up to the bound by a comment, a file loads; a byte more and it
    // is refused as unreadable, the values read before staying.
    TempDir dir;
    // Builds "[s]\nk=<value>\n;" padded with blanks to exactly size bytes; the final ";" opens a
    // comment that swallows the padding. For "full" the prefix is 12 bytes, so the padding is the
    // bound minus 12. size must be at least the prefix length.
    const auto file = [](const std::string& value, std::size_t size) {
        const std::string values = "[s]\nk=" + value + "\n;";
        return values + std::string(size - values.size(), ' ');
    };
    dir.write("full.ini", file("full", TextInput::MAX_BYTES));
    dir.write("over.ini", file("over", TextInput::MAX_BYTES + 1));
    Parser parser;
    ASSERT_EQ(parser.loadIniFile(dir.file("full.ini")), NO_ERRORS);
    EXPECT_EQ(parser.getValue("s", "k"), "full");
    // The oversized file reports FILE_NOT_FOUND, and the value loaded from the earlier file is
    // still there.
    EXPECT_EQ(parser.loadIniFile(dir.file("over.ini")), FILE_NOT_FOUND);
    EXPECT_EQ(parser.getValue("s", "k"), "full");
}

TEST(ParserIni, ConvertIniResult)
{
    // Pairs of ini result and converted code: 0, 1 and 2 become 0; -1 and -2 become -1; -3 and -4
    // become 2.
    const int cases[][2] = {{0, 0}, {1, 0}, {2, 0}, {-1, -1}, {-2, -1}, {-3, 2}, {-4, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Parser::convertIniResult(c[0]), c[1]) << c[0];
}

} // namespace
