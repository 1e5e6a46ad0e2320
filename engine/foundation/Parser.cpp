// The INI library is header-only; its implementation is compiled here, once.
#define SI_IMPLEMENTATION
#include "Parser.h"

#include "AtomicFile.h"
#include "ErrorCodes.h"
#include "StringUtility.h"
#include "TextInput.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// A table may not ask for more arguments of one kind than this: a huge count
// would make every command of a list allocate that many parameters.
const int MAX_ARGUMENT_COUNT = 64;

// Every argument that remains on the line.
const int ALL_REMAINING = -1;

const char* const CONFIG_HEADER[] = {
    ";   Parser configuration File.",
    ";   Saved by Vantor Parser::saveParserConfigFile(CRstring fileName)"};
const char* const LIST_HEADER[] = {
    ";   Parser command list File.",
    ";   Saved by Vantor Parser::saveCommandList(CRstring fileName)"};

bool isComment(CRstring line)
{
    return !line.empty() && line[0] == ';';
}

// The argument text of one command line, read in one pass: an index moves
// along the line instead of each argument copying the rest of it, so a line
// with many arguments reads in time linear in its length. It reads exactly
// as repeated getToken and afterToken over afterColon of the line do.
class ArgumentReader
{
public:
    // The argument text starts after the line's first ":" and ends after the
    // first ";" behind it, or with the line.
    explicit ArgumentReader(CRstring line) : text(line)
    {
        const size_t colon = text.find(':');
        if (colon == std::string::npos)
        {
            position = end = text.size();
            return;
        }
        position = colon + 1;
        const size_t semicolon = text.find(';', position);
        end = semicolon == std::string::npos ? text.size() : semicolon + 1;
    }

    bool empty() const { return position >= end; }

    // How many arguments are left, at most: one per separator, plus one.
    size_t remaining() const
    {
        if (empty())
            return 0;
        size_t count = 1;
        for (size_t i = position; i < end; ++i)
            count += text[i] == ',' ? 1 : 0;
        return count;
    }

    // The text up to the next "," or ";"; the rest then starts behind that
    // separator (a ";" is the last character of the argument text).
    std::string next()
    {
        if (empty())
            return std::string();
        const size_t separator = text.find_first_of(",;", position);
        const size_t stop = separator == std::string::npos || separator >= end ? end : separator;
        std::string argument = text.substr(position, stop - position);
        position = stop == end ? end : stop + 1;
        return argument;
    }

private:
    CRstring text;
    size_t position = 0;
    size_t end = 0;
};

// Reads the arguments of one kind: count of them, or all that remain for -1,
// or none for any other negative count. Missing arguments read as empty text.
template <typename Store>
void readArguments(const int& count, ArgumentReader& rest, std::vector<CommandParam>& params, Store store)
{
    for (int i = 0; count == ALL_REMAINING ? !rest.empty() : i < count; ++i)
    {
        CommandParam param;
        store(param, rest.next());
        params.push_back(param);
    }
}

// The parameters of a command line under its definition.
std::vector<CommandParam> readParameters(const CommandDef& def, CRstring line)
{
    std::vector<CommandParam> params;
    ArgumentReader rest(line);
    // Reserved up front: growing the list copies every parameter so far.
    const size_t fixed = static_cast<size_t>(std::max(def.numStrings, 0)) + static_cast<size_t>(std::max(def.numFloats, 0));
    const bool takesTheRest = def.numStrings == ALL_REMAINING || def.numFloats == ALL_REMAINING;
    params.reserve(fixed + (takesTheRest ? rest.remaining() : 0));
    readArguments(def.numStrings, rest, params, [](CommandParam& p, CRstring text) { p.setString(text); });
    readArguments(def.numFloats, rest, params,
                  [](CommandParam& p, CRstring text) { p.setFloat(StringUtility::stringToFloat(text)); });
    return params;
}

// Whether what a line reads back as holds, kind by kind and in order, what
// was written into it. Strings must come back byte for byte; a number comes
// back as the text it was written as reads, which is the format's precision.
bool readsBackAs(const std::vector<CommandParam>& read, const std::vector<CommandParam>& written)
{
    if (read.size() != written.size())
        return false;
    for (size_t i = 0; i < read.size(); ++i)
    {
        if (written[i].hasString)
        {
            if (!read[i].hasString || read[i].stringValue != written[i].stringValue)
                return false;
        }
        else if (!read[i].hasFloat || read[i].hasString)
        {
            return false;
        }
    }
    return true;
}

// Text from just after position start up to and including the next ";", or
// to the end when no ";" follows.
std::string upToSemicolon(CRstring text, size_t start)
{
    const size_t end = text.find(';', start + 1);
    if (end == std::string::npos)
        return text.substr(start + 1);
    return text.substr(start + 1, end - start);
}

// A string argument holding one of these cannot be written back into a
// command list without changing what the line means when it is read again.
bool writableArgument(CRstring text)
{
    return text.find_first_of(",;:\r\n") == std::string::npos;
}

// Whether the table file can hold a definition as it is: a line feed would
// cut its line in two, a line that starts with ";" is a comment, the name
// ends at the first ":", and an empty name or a count above the limit is
// refused when the file is read.
bool writableDefinition(const CommandDef& def)
{
    return !def.name.empty() && def.name[0] != ';' && def.name.find_first_of(":\n") == std::string::npos &&
           def.numStrings <= MAX_ARGUMENT_COUNT && def.numFloats <= MAX_ARGUMENT_COUNT;
}

// Every section of an INI document with its keys and values, the keys in
// load order.
std::map<std::string, std::vector<std::pair<std::string, std::string>>> iniContents(const CSimpleIniA& ini)
{
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> contents;
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const CSimpleIniA::Entry& section : sections)
    {
        auto& entries = contents[section.pItem];
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(section.pItem, keys);
        keys.sort(CSimpleIniA::Entry::LoadOrder());
        for (const CSimpleIniA::Entry& key : keys)
        {
            const char* value = ini.GetValue(section.pItem, key.pItem, nullptr, nullptr);
            entries.emplace_back(key.pItem, value != nullptr ? value : "");
        }
    }
    return contents;
}

} // namespace

Parser::Parser() : ini(new CSimpleIniA(false, false, false))
{
}

Parser::~Parser()
{
}

int Parser::loadParserConfigFile(const std::string& fileName)
{
    const int result = doc.load(fileName);
    if (result != NO_ERRORS)
        return result;
    return readCommandTable();
}

int Parser::loadParserConfigFile(const std::vector<std::string>& lines)
{
    doc.setLines(lines);
    return readCommandTable();
}

int Parser::readCommandTable()
{
    commandTable.clear();
    for (const std::string& line : doc.lines)
    {
        if (isComment(line))
            continue;
        if (line.find(':') != std::string::npos)
        {
            CommandDef def;
            def.name = beforeColon(line);
            if (def.name.empty())
                return PARSE_ERROR;
            ArgumentReader rest(line);
            def.numStrings = StringUtility::stringToInt(rest.next());
            def.numFloats = StringUtility::stringToInt(rest.next());
            if (def.numStrings > MAX_ARGUMENT_COUNT || def.numFloats > MAX_ARGUMENT_COUNT)
                return PARSE_ERROR;
            def.id = static_cast<int>(commandTable.size());
            commandTable.push_back(def);
        }
        else if (line.find(';') == std::string::npos)
        {
            return PARSE_ERROR;
        }
    }
    return NO_ERRORS;
}

int Parser::loadCommandList(const std::string& fileName)
{
    if (commandTable.empty())
        return PARSE_ERROR;
    const int result = doc.load(fileName);
    if (result != NO_ERRORS)
        return result;
    return readCommandList();
}

int Parser::loadCommandList(const std::vector<std::string>& lines)
{
    if (commandTable.empty())
        return PARSE_ERROR;
    doc.setLines(lines);
    return readCommandList();
}

int Parser::readCommandList()
{
    for (const std::string& line : doc.lines)
    {
        if (isComment(line))
            continue;
        if (countColons(line) != 1)
            return PARSE_ERROR;
        // The table is open to its owner, so an empty name is refused here
        // rather than trusted never to be defined.
        const std::string name = beforeColon(line);
        const CommandDef* def = name.empty() ? nullptr : findDefinition(name);
        if (def == nullptr)
            return PARSE_ERROR;

        Command command;
        command.type = def->id;
        command.params = readParameters(*def, line);
        commands.push_back(std::move(command));
    }
    return NO_ERRORS;
}

const CommandDef* Parser::findDefinition(CRstring name) const
{
    for (const CommandDef& def : commandTable)
    {
        if (def.name == name)
            return &def;
    }
    return nullptr;
}

const CommandDef* Parser::findDefinition(const int& id) const
{
    for (const CommandDef& def : commandTable)
    {
        if (def.id == id)
            return &def;
    }
    return nullptr;
}

Command Parser::getNextCommand()
{
    if (commands.empty())
        return Command();
    Command command(commands.front());
    commands.pop_front();
    return command;
}

int Parser::countCommands(const int& type) const
{
    int count = 0;
    for (const Command& command : commands)
    {
        if (command.type == type)
            ++count;
    }
    return count;
}

int Parser::saveParserConfigFile(CRstring fileName)
{
    doc.clear();
    for (const char* header : CONFIG_HEADER)
        doc.append(header);
    if (commandTable.empty())
        return GENERIC_ERROR;
    for (const CommandDef& def : commandTable)
    {
        // A table given as lines may hold names that would read back as
        // something else; such a table is refused rather than written wrong.
        if (!writableDefinition(def))
            return GENERIC_ERROR;
        doc.append(def.name + ":" + StringUtility::intToString(def.numStrings) + "," +
                   StringUtility::intToString(def.numFloats) + ";");
    }
    return doc.save(fileName);
}

int Parser::saveCommandList(CRstring fileName)
{
    doc.clear();
    for (const char* header : LIST_HEADER)
        doc.append(header);

    const std::deque<Command> queued(commands);
    for (const Command& command : queued)
    {
        // A command without a definition (the empty one, or one left from an
        // earlier table) has no name to be written under.
        const CommandDef* def = findDefinition(command.type);
        if (command.type == -1 || def == nullptr)
            return GENERIC_ERROR;

        std::string line = def->name + ":";
        std::vector<CommandParam> written;
        for (const CommandParam& param : command.params)
        {
            CommandParam value;
            if (param.hasString)
            {
                if (!writableArgument(param.stringValue))
                    return GENERIC_ERROR;
                line += param.stringValue + ",";
                value.setString(param.stringValue);
            }
            else if (param.hasFloat)
            {
                // Infinities and NaN print as words that read back as 0.
                if (!std::isfinite(param.floatValue))
                    return GENERIC_ERROR;
                const std::string number = StringUtility::floatToString(param.floatValue);
                line += number + ",";
                value.setFloat(StringUtility::stringToFloat(number));
            }
            else
            {
                continue;
            }
            written.push_back(value);
        }
        if (!written.empty())
            line.back() = ';';
        else
            line += ";";
        // The line must read back as this command: under the same definition
        // (the first one of its name) and with the same arguments. A table
        // whose counts take more or fewer arguments than the command holds
        // would read the line differently, so it is refused rather than
        // written wrong.
        const CommandDef* readAs = countColons(line) == 1 ? findDefinition(beforeColon(line)) : nullptr;
        if (readAs == nullptr || readAs->id != def->id || !readsBackAs(readParameters(*readAs, line), written))
            return GENERIC_ERROR;
        doc.append(line);
    }
    return doc.save(fileName);
}

int Parser::loadIniFile(const std::string& fileName)
{
    // The library reads a regular file whole, at its size: one past the bound
    // on text files is refused as unreadable before it is read, and the
    // values stay as they were.
    if (TextInput::isTooLarge(fileName))
        return convertIniResult(SI_FILE);
    return convertIniResult(ini->LoadFile(fileName.c_str()));
}

int Parser::saveIniFile(const std::string& fileName)
{
    // Built in memory and written as a whole, so that a failed save leaves
    // the old file as it was; the failure is the library's file error.
    std::string content;
    if (ini->Save(content, true) < SI_OK || !iniReadsBack(content))
        return GENERIC_ERROR;
    return convertIniResult(AtomicFile::write(fileName, content) ? SI_OK : SI_FILE);
}

bool Parser::iniReadsBack(const std::string& text) const
{
    CSimpleIniA copy(false, false, false);
    return copy.LoadData(text) >= SI_OK && iniContents(copy) == iniContents(*ini);
}

std::string Parser::getValue(const std::string& section, const std::string& key) const
{
    const char* value = ini->GetValue(section.c_str(), key.c_str(), nullptr, nullptr);
    return value != nullptr ? std::string(value) : std::string();
}

std::vector<std::string> Parser::getAllValues(const std::string& section, const std::string& key) const
{
    CSimpleIniA::TNamesDepend values;
    ini->GetAllValues(section.c_str(), key.c_str(), values);
    values.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> result;
    for (const CSimpleIniA::Entry& entry : values)
        result.push_back(entry.pItem);
    return result;
}

int Parser::setValue(const std::string& section, const std::string& key, const std::string& value)
{
    return ini->SetValue(section.c_str(), key.c_str(), value.c_str(), nullptr, false);
}

bool Parser::deleteSection(const std::string& section)
{
    return ini->Delete(section.c_str(), nullptr, false);
}

bool Parser::deleteKey(const std::string& section, const std::string& key)
{
    return ini->Delete(section.c_str(), key.c_str(), true);
}

int Parser::convertIniResult(const int& result)
{
    if (result >= SI_OK)
        return NO_ERRORS;
    if (result == SI_FAIL || result == SI_NOMEM)
        return GENERIC_ERROR;
    return FILE_NOT_FOUND;
}

int Parser::countColons(std::string line)
{
    int count = 0;
    for (char c : line)
    {
        if (c == ':')
            ++count;
    }
    return count;
}

std::string Parser::beforeColon(std::string text)
{
    return text.substr(0, text.find(':'));
}

std::string Parser::afterColon(std::string text)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos)
        return std::string();
    return upToSemicolon(text, colon);
}

std::string Parser::getToken(std::string text)
{
    return text.substr(0, text.find_first_of(",;"));
}

std::string Parser::afterToken(std::string text)
{
    const size_t separator = text.find_first_of(",;");
    if (separator == std::string::npos)
        return std::string();
    return upToSemicolon(text, separator);
}

std::string Parser::afterSlash(std::string text)
{
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return std::string();
    return upToSemicolon(text, slash);
}

std::string Parser::getPath(std::string fileName)
{
    const size_t separator = fileName.find_last_of("/\\");
    if (separator == std::string::npos)
        return std::string();
    return fileName.substr(0, separator + 1);
}

std::string Parser::getExtension(std::string fileName)
{
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    return fileName.substr(dot + 1);
}

std::string Parser::stripExtension(std::string fileName)
{
    return fileName.substr(0, fileName.find('.'));
}
