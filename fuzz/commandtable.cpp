// Command tables. The input is a table file; further NUL-separated parts are
// the lines of a second table given as lines. Properties: the file and the
// lines it holds read to the same table; a table the writer saves reads back
// the same; a writer that refuses leaves the old file as it was.
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "Parser.h"
#include "ParserCompare.h"

namespace
{
    const char* const OLD_CONTENT = "old file\n";

    void checkSavedTableReadsBack(Parser& parser)
    {
        const std::string saved = FuzzSupport::scratchFile("saved.prs");
        FUZZ_CHECK(FuzzSupport::writeFile(saved, OLD_CONTENT));
        const int result = parser.saveParserConfigFile(saved);
        if (result != 0)
        {
            FUZZ_CHECK(result == -1 || result == 3);
            FUZZ_CHECK(FuzzSupport::readFile(saved) == OLD_CONTENT);
            return;
        }
        Parser reread;
        FUZZ_CHECK(reread.loadParserConfigFile(saved) == 0);
        FUZZ_CHECK(ParserCompare::sameTable(reread.commandTable, parser.commandTable));
    }

    void checkTable(const Parser& parser)
    {
        for (size_t i = 0; i < parser.commandTable.size(); ++i)
        {
            const CommandDef& def = parser.commandTable[i];
            FUZZ_CHECK(def.id == static_cast<int>(i));
            FUZZ_CHECK(!def.name.empty() && def.name.find(':') == std::string::npos);
        }
    }
}

int FuzzTargets::commandtable(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzSupport::splitParts(data, size, 64);
    const std::string file = FuzzSupport::scratchFile("table.prs");
    FUZZ_CHECK(FuzzSupport::writeFile(file, parts[0]));

    Parser fromFile;
    const int fileResult = fromFile.loadParserConfigFile(file);
    FUZZ_CHECK(fileResult == 0 || fileResult == 1);
    checkTable(fromFile);

    Parser fromLines;
    FUZZ_CHECK(fromLines.loadParserConfigFile(fromFile.doc.lines) == fileResult);
    FUZZ_CHECK(ParserCompare::sameTable(fromLines.commandTable, fromFile.commandTable));
    checkSavedTableReadsBack(fromFile);

    if (parts.size() > 1)
    {
        // Lines as a caller may give them: any bytes, line feeds inside too.
        const std::vector<std::string> lines(parts.begin() + 1, parts.end());
        Parser given;
        const int result = given.loadParserConfigFile(lines);
        FUZZ_CHECK(result == 0 || result == 1);
        checkTable(given);
        checkSavedTableReadsBack(given);
    }
    return 0;
}
