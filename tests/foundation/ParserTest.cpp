/*
 * Exercises the reading half of Parser. loadParserConfigFile builds commandTable from
 * "NAME:strings,numbers;" definitions, numbering them in order. loadCommandList matches each
 * "NAME:arguments;" line against that table by exact name and appends a Command to the commands
 * queue. getNextCommand takes commands from the front and gives type -1 once the queue is empty.
 * The static text helpers that split such lines are tested too. Both describe helpers flatten a
 * result into one string, so each case needs a single expectation.
 */
#include "ErrorCodes.h"
#include "Parser.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

// Renders a command's arguments as "s:text" and "f:number" items joined by
// "|", so a whole command compares in one expectation.
std::string describe(const Command& command)
{
    std::ostringstream out;
    for (size_t i = 0; i < command.params.size(); ++i)
    {
        const CommandParam& p = command.params[i];
        if (i > 0)
            out << "|";
        if (p.hasString)
            out << "s:" << p.stringValue;
        if (p.hasFloat)
            out << "f:" << p.floatValue;
        if (p.hasInt || p.hasDouble)
            out << "?";
    }
    return out.str();
}

// Each definition becomes "id=name(strings,numbers) " with a trailing blank, so an empty table
// gives "".
std::string describe(const std::vector<CommandDef>& table)
{
    std::ostringstream out;
    for (const CommandDef& def : table)
        out << def.id << "=" << def.name << "(" << def.numStrings << "," << def.numFloats << ") ";
    return out.str();
}

// Written in file form, with line ends and a leading comment; the comment takes no id.
const Lines TABLE = {
    "; the commands of the tests\n",
    "KEY:2,0;\n",
    "DEVICE:1,1;\n",
    "DEVICE_END:0,0;\n",
    "ALL:-1,2;\n",
    "NEG:-2,-3;\n",
    "NUMS:0,2;\n",
};
// The enum values match the ids TABLE assigns, since its comment line is skipped.
enum { KEY, DEVICE, DEVICE_END, ALL, NEG, NUMS };

TEST(ParserTable, DefinitionsCommentsAndIgnoredLines)
{
    struct Case { const char* what; Lines lines; int result; std::string table; };
    // Counts are read from leading digits after blanks, ignoring trailing text: "  3abc" gives 3,
    // and a missing count gives 0. 64 is the largest count accepted and 65 is refused. On
    // PARSE_ERROR the definitions read before the bad line stay, and later lines are not read. An
    // empty string given as a line is an error.
    const Case cases[] = {
        {"counts and ids", {"KEY:2,0;\n", "DEVICE_END:0,0;\n", "DIGITAL_AXIS:1,2;\n"}, NO_ERRORS,
         "0=KEY(2,0) 1=DEVICE_END(0,0) 2=DIGITAL_AXIS(1,2) "},
        {"comments and ignored lines take no id", {"; a:b:c\n", "KEY:2,0;\n", "just text;\n", "END:0,0;"}, NO_ERRORS,
         "0=KEY(2,0) 1=END(0,0) "},
        {"name keeps blanks and case, counts skip blanks and trailing text",
         {" Key x:  3abc, 1;", "B:-1"}, NO_ERRORS, "0= Key x(3,1) 1=B(-1,0) "},
        {"text after the second count is ignored", {"K:1,2,3,4;"}, NO_ERRORS, "0=K(1,2) "},
        {"no counts read as zero", {"K:;", "L:"}, NO_ERRORS, "0=K(0,0) 1=L(0,0) "},
        {"largest allowed count", {"K:64,64;"}, NO_ERRORS, "0=K(64,64) "},
        {"empty name keeps what was read", {"KEY:2,0;", ":1,0;", "LATE:1,0;"}, PARSE_ERROR, "0=KEY(2,0) "},
        {"line without colon or semicolon", {"KEY:2,0;", "garbage\n", "LATE:1,0;"}, PARSE_ERROR, "0=KEY(2,0) "},
        {"empty line given as a line", {""}, PARSE_ERROR, ""},
        {"string count too large", {"A:1,0;", "K:65,0;"}, PARSE_ERROR, "0=A(1,0) "},
        {"number count too large", {"K:0,100000000;"}, PARSE_ERROR, ""},
    };
    for (const Case& c : cases)
    {
        Parser parser;
        EXPECT_EQ(parser.loadParserConfigFile(c.lines), c.result) << c.what;
        EXPECT_EQ(describe(parser.commandTable), c.table) << c.what;
    }
}

TEST(ParserTable, RereadingReplacesTheTable)
{
    Parser parser;
    ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
    // A second load replaces the table instead of adding to it.
    ASSERT_EQ(parser.loadParserConfigFile(Lines{"ONLY:1,1;"}), NO_ERRORS);
    EXPECT_EQ(describe(parser.commandTable), "0=ONLY(1,1) ");
}

TEST(ParserTable, FileFormStopsAtEmptyLineAndKeepsTableWhenMissing)
{
    TempDir dir;
    // In file form, the line that is empty apart from its line end stops reading, so LATE is never
    // defined.
    dir.write("t.prs", "; table\r\nKEY:2,0;\r\nEND:0,0;\r\n\r\nLATE:1,1;\r\n");
    Parser parser;
    ASSERT_EQ(parser.loadParserConfigFile(dir.file("t.prs")), NO_ERRORS);
    EXPECT_EQ(describe(parser.commandTable), "0=KEY(2,0) 1=END(0,0) ");

    // A missing file reports FILE_NOT_FOUND and leaves the table as loaded.
    EXPECT_EQ(parser.loadParserConfigFile(dir.file("missing.prs")), FILE_NOT_FOUND);
    EXPECT_EQ(describe(parser.commandTable), "0=KEY(2,0) 1=END(0,0) ");
}

TEST(ParserList, ArgumentsFollowTheDefinitionCounts)
{
    struct Case { const char* what; std::string line; int type; std::string args; };
    // A missing string argument is present and empty, and a missing number is present and zero.
    // Numbers are read from their leading part, skipping blanks and trailing text, and unreadable
    // ones give zero. Without a semicolon the line feed stays in the last argument: "KEY:\n" gives
    // "\n" as the first string. A count of -1 takes every argument as a string, at least one,
    // before the fixed numbers.
    const Case cases[] = {
        {"two strings", "KEY:UP,UP;\n", KEY, "s:UP|s:UP"},
        {"missing string is present and empty", "KEY:UP;\n", KEY, "s:UP|s:"},
        {"no arguments at all", "KEY:\n", KEY, "s:\n|s:"},
        {"extra argument ignored", "KEY:UP,UP,DOWN;\n", KEY, "s:UP|s:UP"},
        {"no parameters", "DEVICE_END:;\n", DEVICE_END, ""},
        {"arguments of a command without any ignored", "DEVICE_END:A,1;", DEVICE_END, ""},
        {"string then number", "DEVICE:KEYBOARD,0;\n", DEVICE, "s:KEYBOARD|f:0"},
        {"number conversion", "DEVICE:JOY, 2.5x;\n", DEVICE, "s:JOY|f:2.5"},
        {"missing number is present and zero", "DEVICE:JOY;\n", DEVICE, "s:JOY|f:0"},
        {"unreadable number is zero", "NUMS:x,-3;", NUMS, "f:0|f:-3"},
        {"line without semicolon keeps its line feed", "KEY:UP,UP\n", KEY, "s:UP|s:UP\n"},
        {"text after the semicolon ignored", "KEY:UP,UP; tail, more;\n", KEY, "s:UP|s:UP"},
        {"arguments verbatim with blanks", "KEY: a b ,c ;\n", KEY, "s: a b |s:c "},
        {"minus one takes every argument", "ALL:a,b,c;\n", ALL, "s:a|s:b|s:c|f:0|f:0"},
        {"minus one on an empty list reads one empty string", "ALL:;", ALL, "s:|f:0|f:0"},
        {"minus one keeps a trailing line feed", "ALL:a,b\n", ALL, "s:a|s:b\n|f:0|f:0"},
        {"other negative counts read nothing", "NEG:a,1;", NEG, ""},
    };
    for (const Case& c : cases)
    {
        Parser parser;
        ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
        EXPECT_EQ(parser.loadCommandList(Lines{c.line}), NO_ERRORS) << c.what;
        const Command command = parser.getNextCommand();
        EXPECT_EQ(command.type, c.type) << c.what;
        EXPECT_EQ(describe(command), c.args) << c.what;
        // Each line yields exactly one command; the next call finds the queue empty.
        EXPECT_EQ(parser.getNextCommand().type, -1) << c.what;
    }
}

TEST(ParserList, LongLinesReadEveryArgumentInOrder)
{
    // A command that takes every remaining argument, on a line of many of
    // them with an empty one and text after the closing semicolon.
    std::string line = "ALL:";
    const int count = 50000;
    for (int i = 0; i < count; ++i)
        line += i == 7 ? std::string(",") : std::to_string(i) + ",";
    line += "end;tail,x;\n";
    Parser parser;
    ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
    ASSERT_EQ(parser.loadCommandList(Lines{line}), NO_ERRORS);
    const Command command = parser.getNextCommand();
    // The 50000 numbered arguments, the "end" before the semicolon, then ALL's two numbers.
    ASSERT_EQ(command.params.size(), static_cast<size_t>(count + 1 + 2));
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(command.params[i].getString(), i == 7 ? std::string() : std::to_string(i)) << i;
    EXPECT_EQ(command.params[count].getString(), "end");
    // No argument is left for ALL's numbers, so they are present as numbers with no string.
    EXPECT_TRUE(command.params[count + 1].hasFloat);
    EXPECT_FALSE(command.params[count + 1].hasString);
}

TEST(ParserList, SyntaxErrorsStopReadingAndKeepWhatWasQueued)
{
    // Names match only exactly, with case and blanks counted, and a line holds at most one colon.
    // A comment line before these may hold several colons.
    const char* const badLines[] = {
        "KEY:A:B;\n",    // two colons
        "key:UP,UP;\n",  // other letter case
        "KEY :UP,UP;\n", // blank in the name
        "   \n",          // blanks only
        "\n",             // empty line given as a line
        ":UP;\n",         // empty name
        "NOPE:UP;\n",     // undefined name
        "KEY UP UP;\n",   // no colon
    };
    for (const char* bad : badLines)
    {
        Parser parser;
        ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
        const Lines lines = {"; comment: may: hold colons\n", "KEY:A,B;\n", bad, "KEY:C,D;\n"};
        EXPECT_EQ(parser.loadCommandList(lines), PARSE_ERROR) << bad;
        // The command before the bad line stays queued, and the one after it is never read.
        EXPECT_EQ(parser.commands.size(), 1u) << bad;
        EXPECT_EQ(describe(parser.getNextCommand()), "s:A|s:B") << bad;
    }
}

TEST(ParserList, EmptyNameIsRefusedEvenWhenTheTableDefinesOne)
{
    Parser parser;
    CommandDef unnamed;
    unnamed.id = 0;
    unnamed.name = "";
    unnamed.numStrings = 1;
    parser.commandTable.push_back(unnamed);
    // An empty name is refused even when a definition carries that name.
    EXPECT_EQ(parser.loadCommandList(Lines{":UP;"}), PARSE_ERROR);
    EXPECT_TRUE(parser.commands.empty());
}

TEST(ParserList, EmptyTableRefusesAnyList)
{
    TempDir dir;
    Parser parser;
    // With an empty table a missing file also gives PARSE_ERROR, not FILE_NOT_FOUND.
    EXPECT_EQ(parser.loadCommandList(Lines{"KEY:UP,UP;"}), PARSE_ERROR);
    EXPECT_EQ(parser.loadCommandList(dir.file("missing.map")), PARSE_ERROR);
    EXPECT_TRUE(parser.commands.empty());
}

TEST(ParserList, ListsAppendToTheQueueInOrder)
{
    TempDir dir;
    // The empty line stops reading the file, so KEY:LOST is never queued.
    dir.write("pad.map", "DEVICE:KEYBOARD,0;\nKEY:UP,UP;\nDEVICE_END:;\n\nKEY:LOST,LOST;\n");
    Parser parser;
    ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
    ASSERT_EQ(parser.loadCommandList(Lines{"KEY:FIRST,X;"}), NO_ERRORS);
    ASSERT_EQ(parser.loadCommandList(dir.file("pad.map")), NO_ERRORS);
    // A missing file with a table loaded gives FILE_NOT_FOUND and keeps the four queued commands.
    EXPECT_EQ(parser.loadCommandList(dir.file("missing.map")), FILE_NOT_FOUND);

    EXPECT_EQ(parser.countCommands(KEY), 2);
    EXPECT_EQ(parser.countCommands(DEVICE), 1);
    EXPECT_EQ(parser.countCommands(ALL), 0);
    EXPECT_EQ(parser.commands.size(), 4u);

    // The two extra calls find the queue empty and give type -1 with no arguments, hence the three
    // trailing semicolons in the expected text.
    const int expectedTypes[] = {KEY, DEVICE, KEY, DEVICE_END, -1, -1};
    std::string args;
    for (int type : expectedTypes)
    {
        const Command command = parser.getNextCommand();
        EXPECT_EQ(command.type, type);
        args += describe(command) + ";";
    }
    EXPECT_EQ(args, "s:FIRST|s:X;s:KEYBOARD|f:0;s:UP|s:UP;;;;");
}

TEST(ParserList, TheFirstOfTwoSameNamedDefinitionsApplies)
{
    Parser parser;
    // Both definitions get ids, 0 and 1, but a line is matched to the first with its name, so
    // "K:7;" reads as one string.
    ASSERT_EQ(parser.loadParserConfigFile(Lines{"K:1,0;", "K:0,1;"}), NO_ERRORS);
    ASSERT_EQ(parser.loadCommandList(Lines{"K:7;"}), NO_ERRORS);
    const Command command = parser.getNextCommand();
    EXPECT_EQ(command.type, 0);
    EXPECT_EQ(describe(command), "s:7");
}

TEST(ParserCommand, AssignmentReplacesTheArguments)
{
    Parser parser;
    ASSERT_EQ(parser.loadParserConfigFile(TABLE), NO_ERRORS);
    ASSERT_EQ(parser.loadCommandList(Lines{"DEVICE:JOY,3;", "KEY:UP,DOWN;", "DEVICE_END:;"}), NO_ERRORS);
    // The second assignment holds only KEY's two strings, none of the DEVICE arguments before it.
    Command command = parser.getNextCommand();
    command = parser.getNextCommand();
    EXPECT_EQ(describe(command), "s:UP|s:DOWN");
    command = parser.getNextCommand();
    EXPECT_EQ(command.type, DEVICE_END);
    EXPECT_TRUE(command.params.empty());
}

TEST(ParserText, Operations)
{
    using Op = std::string (*)(std::string);
    struct Case { const char* name; Op op; std::string in; std::string out; };
    // afterColon keeps the text after the last colon, up to and including the first semicolon.
    // afterToken does the same after the first comma, and afterSlash after the first slash.
    // getPath keeps everything through the last slash or backslash. getExtension keeps what
    // follows the last dot, even across a slash. stripExtension cuts at the first dot.
    const Case cases[] = {
        {"beforeColon", Parser::beforeColon, "KEY:UP;", "KEY"},
        {"beforeColon", Parser::beforeColon, "no colon", "no colon"},
        {"afterColon", Parser::afterColon, "KEY:UP,UP; tail", "UP,UP;"},
        {"afterColon", Parser::afterColon, "KEY:UP\n", "UP\n"},
        {"afterColon", Parser::afterColon, "A;B:C", "C"},
        {"afterColon", Parser::afterColon, "none", ""},
        {"getToken", Parser::getToken, "A,B;", "A"},
        {"getToken", Parser::getToken, "A;B,", "A"},
        {"getToken", Parser::getToken, "plain", "plain"},
        {"afterToken", Parser::afterToken, "A,B,C;", "B,C;"},
        {"afterToken", Parser::afterToken, "A,B,C; D;", "B,C;"},
        {"afterToken", Parser::afterToken, "A,B", "B"},
        {"afterToken", Parser::afterToken, "UP;", ""},
        {"afterToken", Parser::afterToken, "plain", ""},
        {"afterSlash", Parser::afterSlash, "a/b;c;", "b;"},
        {"afterSlash", Parser::afterSlash, "a/b/c", "b/c"},
        {"afterSlash", Parser::afterSlash, "abc;", ""},
        {"getPath", Parser::getPath, "maps/pad.map", "maps/"},
        {"getPath", Parser::getPath, "a\\b/pad.map", "a\\b/"},
        {"getPath", Parser::getPath, "a/b\\pad.map", "a/b\\"},
        {"getPath", Parser::getPath, "/pad.map", "/"},
        {"getPath", Parser::getPath, "pad.map", ""},
        {"getExtension", Parser::getExtension, "maps/pad.map", "map"},
        {"getExtension", Parser::getExtension, ".map", "map"},
        {"getExtension", Parser::getExtension, "a.b.c", "c"},
        {"getExtension", Parser::getExtension, "dir.d/pad", "d/pad"},
        {"getExtension", Parser::getExtension, "pad", ""},
        {"stripExtension", Parser::stripExtension, "pad.tar.gz", "pad"},
        {"stripExtension", Parser::stripExtension, "pad", "pad"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.op(c.in), c.out) << c.name << "(" << c.in << ")";

    // Every colon counts, adjacent ones included.
    EXPECT_EQ(Parser::countColons("a:b::c"), 3);
    EXPECT_EQ(Parser::countColons(""), 0);

    // Long texts are handled whole, without any length limit.
    const std::string longName(5000, 'x');
    // A 5000-character extension and token come back whole.
    EXPECT_EQ(Parser::getExtension("f." + longName), longName);
    EXPECT_EQ(Parser::getToken(longName + ",y"), longName);
}

} // namespace
