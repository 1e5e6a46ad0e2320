// Text documents: any file loads, as the lines up to its first empty line,
// each with its line feed; what was loaded saves and loads back the same.
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "TextDoc.h"

namespace
{
    // The lines a file holds by the document rules: split at line feeds, a
    // carriage return before a line feed dropped, up to the first empty line.
    std::vector<std::string> expectedLines(const std::string& bytes)
    {
        std::vector<std::string> lines;
        for (const std::string& line : FuzzSupport::textLines(bytes))
        {
            if (line.empty())
                break;
            lines.push_back(line + "\n");
        }
        return lines;
    }
}

int FuzzTargets::textdoc(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = FuzzSupport::scratchFile("doc.txt");
    FUZZ_CHECK(FuzzSupport::writeFile(file, bytes));

    TextDoc doc;
    doc.append("kept until a load succeeds");
    FUZZ_CHECK(doc.load(file) == 0);
    FUZZ_CHECK(doc.lines == expectedLines(bytes));

    // Indices outside the document give the index error's line, not a line.
    const std::string outside = doc.getLine(static_cast<int>(doc.lines.size()));
    FUZZ_CHECK(outside == doc.getLine(-1));
    FUZZ_CHECK(outside.find("Array out of bounds") != std::string::npos);

    // Saved without their line feeds, the lines load back as they were. A
    // line that ends in a carriage return cannot be told from one with a
    // CR LF line end, so documents holding one are not compared.
    bool comparable = true;
    std::vector<std::string> plain;
    for (const std::string& line : doc.lines)
    {
        plain.push_back(line.substr(0, line.size() - 1));
        if (!plain.back().empty() && plain.back().back() == '\r')
            comparable = false;
    }
    TextDoc written;
    written.setLines(plain);
    const std::string copy = FuzzSupport::scratchFile("copy.txt");
    FUZZ_CHECK(written.save(copy) == 0);
    TextDoc reread;
    FUZZ_CHECK(reread.load(copy) == 0);
    if (comparable)
        FUZZ_CHECK(reread.lines == doc.lines);

    if (!doc.lines.empty())
    {
        // The last line holding a piece of the first line is found.
        const std::string piece = doc.lines[0].substr(0, 3);
        const int found = doc.search(piece);
        FUZZ_CHECK(found >= 0 && doc.lines[found].find(piece) != std::string::npos);
        for (size_t i = found + 1; i < doc.lines.size(); ++i)
            FUZZ_CHECK(doc.lines[i].find(piece) == std::string::npos);
    }
    return 0;
}
