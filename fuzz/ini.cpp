// INI files. The input is an INI file; further NUL-separated parts come in
// threes (section, key, value) and are set before saving. Properties: what
// was loaded and set saves and loads back the same, or the save refuses a
// document that would not and leaves the old file; values set read back.
//
// The target walks the library's document itself, so it needs the library's
// member definitions here too: an optimised build of the engine inlines them
// and leaves none to link against.
#define SI_IMPLEMENTATION
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "Parser.h"

#include <map>
#include <utility>

namespace
{
    using Entries = std::vector<std::pair<std::string, std::string>>;
    using Contents = std::map<std::string, Entries>;

    // Every section with its keys and values, keys in load order.
    Contents contents(const Parser& parser)
    {
        Contents result;
        CSimpleIniA::TNamesDepend sections;
        parser.ini->GetAllSections(sections);
        for (const CSimpleIniA::Entry& section : sections)
        {
            CSimpleIniA::TNamesDepend keys;
            parser.ini->GetAllKeys(section.pItem, keys);
            keys.sort(CSimpleIniA::Entry::LoadOrder());
            Entries& entries = result[section.pItem];
            for (const CSimpleIniA::Entry& key : keys)
            {
                for (const std::string& value : parser.getAllValues(section.pItem, key.pItem))
                    entries.emplace_back(key.pItem, value);
            }
        }
        return result;
    }

    const char* const OLD_CONTENT = "[old]\nfile=kept\n";

    // Whether the document, written out by the library, reads back the same.
    bool readsBack(const Parser& parser)
    {
        std::string text;
        FUZZ_CHECK(parser.ini->Save(text, false) >= 0);
        Parser copy;
        FUZZ_CHECK(copy.ini->LoadData(text) >= 0);
        return contents(copy) == contents(parser);
    }

    // A save either writes what reads back the same, or is refused with the
    // old file left as it was, and only when the document would not read
    // back (the library also loads what it cannot write back, such as a
    // section name that runs over a line break).
    void checkSavedReadsBack(Parser& parser)
    {
        const std::string saved = FuzzSupport::scratchFile("saved.ini");
        FUZZ_CHECK(FuzzSupport::writeFile(saved, OLD_CONTENT));
        const Contents before = contents(parser);
        const int result = parser.saveIniFile(saved);
        FUZZ_CHECK(contents(parser) == before);
        if (result != 0)
        {
            FUZZ_CHECK(result == -1);
            FUZZ_CHECK(FuzzSupport::readFile(saved) == OLD_CONTENT);
            FUZZ_CHECK(!readsBack(parser));
            return;
        }
        Parser reread;
        FUZZ_CHECK(reread.loadIniFile(saved) == 0);
        FUZZ_CHECK(contents(reread) == before);
    }
}

int FuzzTargets::ini(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzSupport::splitParts(data, size, 64);
    const std::string file = FuzzSupport::scratchFile("in.ini");
    FUZZ_CHECK(FuzzSupport::writeFile(file, parts[0]));

    Parser parser;
    const int result = parser.loadIniFile(file);
    FUZZ_CHECK(result == 0 || result == -1);
    if (result != 0)
        return 0;
    checkSavedReadsBack(parser);

    for (size_t i = 1; i + 2 < parts.size(); i += 3)
    {
        // The INI access passes C strings: texts end at their first NUL.
        const std::string section = parts[i].c_str();
        const std::string key = parts[i + 1].c_str();
        const std::string value = parts[i + 2].c_str();
        const int set = parser.setValue(section, key, value);
        if (set > 0)
        {
            FUZZ_CHECK(parser.getValue(section, key) == value);
            FUZZ_CHECK(parser.getAllValues(section, key).size() == 1);
        }
    }
    if (parts.size() > 3)
        checkSavedReadsBack(parser);

    if (!parts[0].empty())
    {
        // A section that was read can be deleted, and is gone afterwards.
        CSimpleIniA::TNamesDepend sections;
        parser.ini->GetAllSections(sections);
        if (!sections.empty())
        {
            const std::string first = sections.front().pItem;
            FUZZ_CHECK(parser.deleteSection(first));
            FUZZ_CHECK(!parser.deleteSection(first));
        }
    }
    return 0;
}
