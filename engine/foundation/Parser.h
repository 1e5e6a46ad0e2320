#ifndef PARSER_H
#define PARSER_H

#include "Command.h"
#include "CommandDef.h"
#include "TextDoc.h"
#include "Types.h"

#include <SimpleIni.h>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// Reads and writes small line-based command scripts in two formats: a
// command table ("NAME:strings,numbers;" per line) that defines the commands,
// and a command list ("NAME:arg,arg;" per line) written in those names, which
// is parsed into a queue of commands. Also offers plain INI-file access.
class Parser
{
public:
    Parser();
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Replace the command table. 0, PARSE_ERROR, or FILE_NOT_FOUND.
    int loadParserConfigFile(const std::string& fileName);
    int loadParserConfigFile(const std::vector<std::string>& lines);
    // Append the commands of a list to the queue. 0, PARSE_ERROR (also for
    // an empty table), or FILE_NOT_FOUND.
    int loadCommandList(const std::string& fileName);
    int loadCommandList(const std::vector<std::string>& lines);

    // The oldest queued command, removed from the queue; the empty command
    // (type -1) when nothing is queued.
    Command getNextCommand();
    int countCommands(const int& type) const;

    // Write the table and the queued commands back in their own formats.
    int saveParserConfigFile(CRstring fileName);
    int saveCommandList(CRstring fileName);

    int loadIniFile(const std::string& fileName);
    int saveIniFile(const std::string& fileName);
    // "" when the section or key does not exist.
    std::string getValue(const std::string& section, const std::string& key) const;
    std::vector<std::string> getAllValues(const std::string& section, const std::string& key) const;
    // The library's own code: 1 updated, 2 inserted, negative on failure.
    int setValue(const std::string& section, const std::string& key, const std::string& value);
    bool deleteSection(const std::string& section);
    bool deleteKey(const std::string& section, const std::string& key);
    static int convertIniResult(const int& result);

    // Text helpers of the script formats.
    static int countColons(std::string line);
    static std::string beforeColon(std::string text);
    static std::string afterColon(std::string text);
    static std::string getToken(std::string text);
    static std::string afterToken(std::string text);
    static std::string afterSlash(std::string text);
    static std::string getPath(std::string fileName);
    static std::string getExtension(std::string fileName);
    static std::string stripExtension(std::string fileName);

    // Parsed commands waiting to be taken, oldest first.
    std::deque<Command> commands;
    // A definition's id equals its position.
    std::vector<CommandDef> commandTable;
    // The document last read, or the lines being written.
    TextDoc doc;
    std::unique_ptr<CSimpleIniA> ini;

private:
    int readCommandTable();
    int readCommandList();
    const CommandDef* findDefinition(CRstring name) const;
    const CommandDef* findDefinition(const int& id) const;
    // Whether the INI document as written out (text) reads back with the same
    // sections, keys and values. The library writes whatever it holds, also
    // what its own reader cannot take back (an empty key, a line break in a
    // value, blanks around a key), so the save refuses such a document.
    bool iniReadsBack(const std::string& text) const;
};

#endif
