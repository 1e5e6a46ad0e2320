// Command lists. The input is a table file, a NUL, a list file; further
// NUL-separated parts are the lines of a second list given as lines.
// Properties: a list file and the lines it holds queue the same commands with
// the same result; the queue the writer saves reads back the same under the
// same table; a writer that refuses leaves the old file as it was.
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "Parser.h"
#include "ParserCompare.h"

namespace
{
    const char* const OLD_CONTENT = "old file\n";

    void checkCommands(const Parser& parser)
    {
        for (const Command& command : parser.commands)
        {
            FUZZ_CHECK(command.type >= 0 && command.type < static_cast<int>(parser.commandTable.size()));
            for (const CommandParam& param : command.params)
                FUZZ_CHECK(param.hasString != param.hasFloat);
        }
    }

    void checkSavedListReadsBack(Parser& parser)
    {
        const std::string saved = FuzzSupport::scratchFile("saved.lst");
        FUZZ_CHECK(FuzzSupport::writeFile(saved, OLD_CONTENT));
        const std::deque<Command> queued = parser.commands;
        const int result = parser.saveCommandList(saved);
        FUZZ_CHECK(ParserCompare::sameQueue(parser.commands, queued));
        if (result != 0)
        {
            FUZZ_CHECK(result == -1 || result == 3);
            FUZZ_CHECK(FuzzSupport::readFile(saved) == OLD_CONTENT);
            return;
        }
        // Without a table nothing was queued, and nothing can be read.
        if (parser.commandTable.empty())
            return;
        Parser reread;
        reread.commandTable = parser.commandTable;
        FUZZ_CHECK(reread.loadCommandList(saved) == 0);
        FUZZ_CHECK(ParserCompare::sameQueue(reread.commands, queued));
    }
}

int FuzzTargets::commandlist(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzSupport::splitParts(data, size, 64);
    const std::string table = FuzzSupport::scratchFile("table.prs");
    const std::string list = FuzzSupport::scratchFile("list.txt");
    FUZZ_CHECK(FuzzSupport::writeFile(table, parts[0]));
    FUZZ_CHECK(FuzzSupport::writeFile(list, parts.size() > 1 ? parts[1] : std::string()));

    Parser fromFile;
    fromFile.loadParserConfigFile(table);
    const std::vector<CommandDef> definitions = fromFile.commandTable;
    const int fileResult = fromFile.loadCommandList(list);
    FUZZ_CHECK(fileResult == 0 || fileResult == 1);
    if (definitions.empty())
        FUZZ_CHECK(fileResult == 1 && fromFile.commands.empty());
    checkCommands(fromFile);

    Parser fromLines;
    fromLines.commandTable = definitions;
    const std::vector<std::string> listLines = fromFile.doc.lines;
    if (!definitions.empty())
    {
        FUZZ_CHECK(fromLines.loadCommandList(listLines) == fileResult);
        FUZZ_CHECK(ParserCompare::sameQueue(fromLines.commands, fromFile.commands));
    }
    checkSavedListReadsBack(fromFile);

    if (parts.size() > 2 && !definitions.empty())
    {
        // Lines as a caller may give them: any bytes, line feeds inside too.
        const std::vector<std::string> lines(parts.begin() + 2, parts.end());
        Parser given;
        given.commandTable = definitions;
        const int result = given.loadCommandList(lines);
        FUZZ_CHECK(result == 0 || result == 1);
        checkCommands(given);
        checkSavedListReadsBack(given);

        // A second list is queued behind the first.
        const size_t before = given.commands.size();
        FUZZ_CHECK(given.loadCommandList(listLines) == fileResult);
        if (fileResult == 0)
            FUZZ_CHECK(given.commands.size() == before + fromFile.commands.size());
    }
    return 0;
}
