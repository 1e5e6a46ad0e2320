/*
 * Each case builds a Parser whose table or ini values load or are set without complaint but would
 * not read back the same. It checks that saving returns GENERIC_ERROR and that the pre-written OLD
 * text survives. The last test of each kind shows that unusual content that can read back is saved
 * and reloaded intact.
 */
#include "ErrorCodes.h"
#include "Parser.h"
#include "TempDir.h"

#include <gtest/gtest.h>

// The writers refuse what their readers would take back as something else,
// and leave the old file as it was.
namespace {

const std::string OLD = "old content\n";

TEST(ParserWriterRefusal, TableWithAnUnwritableDefinitionIsNotSaved)
{
    TempDir dir;
    struct Case
    {
        const char* what;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a name holding a line feed", {"KEY:2,0;", "A\nB:1,1;"}},
        {"a name that is a line feed", {"\n:1,1;"}},
    };
    for (const Case& c : cases)
    {
        Parser parser;
        ASSERT_EQ(parser.loadParserConfigFile(c.lines), NO_ERRORS) << c.what;
        dir.write("table.prs", OLD);
        EXPECT_EQ(parser.saveParserConfigFile(dir.file("table.prs")), GENERIC_ERROR) << c.what;
        EXPECT_EQ(dir.read("table.prs"), OLD) << c.what;
    }

    // Definitions set directly: a comment name, a colon in the name, an
    // empty name, a count the reader refuses.
    for (const CommandDef& def : {CommandDef{0, ";KEY", 0, 2}, CommandDef{0, "A:B", 0, 2}, CommandDef{0, "", 0, 2},
                                  CommandDef{0, "KEY", 65, 2}})
    {
        Parser parser;
        parser.commandTable.push_back(def);
        dir.write("table.prs", OLD);
        EXPECT_EQ(parser.saveParserConfigFile(dir.file("table.prs")), GENERIC_ERROR) << def.name;
        EXPECT_EQ(dir.read("table.prs"), OLD) << def.name;
    }
}

TEST(ParserWriterRefusal, TableThatReadsBackIsSaved)
{
    TempDir dir;
    Parser parser;
    // A carriage return inside a name, a name ending in a blank and the counts -1 and 64 all save
    // and reload unchanged.
    ASSERT_EQ(parser.loadParserConfigFile(std::vector<std::string>{"A\rB:-1,64;", "SPACE NAME :1,1;"}), NO_ERRORS);
    ASSERT_EQ(parser.saveParserConfigFile(dir.file("table.prs")), NO_ERRORS);
    Parser reread;
    ASSERT_EQ(reread.loadParserConfigFile(dir.file("table.prs")), NO_ERRORS);
    ASSERT_EQ(reread.commandTable.size(), 2u);
    EXPECT_EQ(reread.commandTable[0].name, "A\rB");
    EXPECT_EQ(reread.commandTable[0].numFloats, 64);
    EXPECT_EQ(reread.commandTable[1].name, "SPACE NAME ");
}

TEST(ParserWriterRefusal, IniThatWouldNotReadBackIsNotSaved)
{
    TempDir dir;
    struct Case
    {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"s", "", "value"},       // an empty key
        {"s", "key", "two\nlines"}, // a line break in a value
        {"s", " key", "value"},   // blanks around a key
        {"s", "a=b", "value"},    // the separator in a key
    };
    for (const Case& c : cases)
    {
        Parser parser;
        // The valid "kept" section shows that one bad value refuses the whole file.
        ASSERT_GT(parser.setValue("kept", "k", "v"), 0);
        ASSERT_GT(parser.setValue(c.section, c.key, c.value), 0) << c.key << "=" << c.value;
        dir.write("file.ini", OLD);
        EXPECT_EQ(parser.saveIniFile(dir.file("file.ini")), GENERIC_ERROR) << c.key << "=" << c.value;
        EXPECT_EQ(dir.read("file.ini"), OLD) << c.key << "=" << c.value;
    }

    Parser parser;
    // Blanks in a section name and in a value are kept through saving and reloading.
    ASSERT_GT(parser.setValue("player one", "map", "maps/pad map.map"), 0);
    ASSERT_EQ(parser.saveIniFile(dir.file("file.ini")), NO_ERRORS);
    Parser reread;
    ASSERT_EQ(reread.loadIniFile(dir.file("file.ini")), NO_ERRORS);
    EXPECT_EQ(reread.getValue("player one", "map"), "maps/pad map.map");
}

} // namespace
