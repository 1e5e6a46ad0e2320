// The text box's text database. The input is the database file, then
// NUL-separated the key shown first and a second key shown after it.
// Properties: the database holds the file without its line feeds; entries
// copy no white space but blanks; a reveal ends within one step per
// character and then shows the lines it revealed, up to the first empty
// one, exactly as they were copied.
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "TextBox.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace
{
    size_t totalLength(const TextBox& box)
    {
        size_t length = 0;
        for (const std::string& line : box.fullLines)
            length += line.size();
        return length;
    }

    // Runs the reveal to its end: never more steps than characters plus one
    // per line.
    void reveal(TextBox& box)
    {
        const size_t limit = totalLength(box) + TextBox::LINE_COUNT + 1;
        for (size_t step = 0; step < limit && box.typing; ++step)
            box.typeStep();
        FUZZ_CHECK(!box.typing && box.finished);
        box.render();
    }
}

int FuzzTargets::textdb(const uint8_t* data, size_t size)
{
    FuzzSupport::startVideo();
    const std::string folder = FuzzSupport::enterScratchFolder();
    std::filesystem::create_directories(folder + "/text");
    const std::vector<std::string> parts = FuzzSupport::splitParts(data, size, 3);
    FUZZ_CHECK(FuzzSupport::writeFile(folder + "/text/Text_Database.txt", parts[0]));

    TextBox box;
    box.loadDatabase();
    std::string joined = parts[0];
    joined.erase(std::remove(joined.begin(), joined.end(), '\n'), joined.end());
    FUZZ_CHECK(box.database == joined);
    FUZZ_CHECK(!box.typing && !box.finished);

    box.showText(parts.size() > 1 ? parts[1] : std::string());
    FUZZ_CHECK(box.typing);
    FUZZ_CHECK(totalLength(box) <= box.database.size());
    for (const std::string& line : box.fullLines)
    {
        for (char c : line)
            FUZZ_CHECK(c == ' ' || !std::isspace(static_cast<unsigned char>(c)));
    }
    reveal(box);
    bool ended = false;
    for (int k = 0; k < TextBox::LINE_COUNT; ++k)
    {
        ended = ended || box.fullLines[k].empty();
        FUZZ_CHECK(box.shownLines[k] == (ended ? std::string() : box.fullLines[k]));
    }

    // A second entry adds to the lines held and reveals again.
    if (parts.size() > 2)
    {
        box.showText(parts[2]);
        reveal(box);
    }

    // Loading again starts afresh.
    box.loadDatabase();
    for (int k = 0; k < TextBox::LINE_COUNT; ++k)
        FUZZ_CHECK(box.shownLines[k].empty() && box.fullLines[k].empty());
    return 0;
}
