// Directory listings of the directory browser. The input is a tree of
// entries, one a line ("d name" for a directory, "f name" for a file, a "/"
// in the name nesting it), a NUL, then the browser's steps (binary), a NUL
// and filters separated by commas. The browser is opened on the tree and
// never goes above it. Properties, after every step: the listing is the
// directory's header and then exactly the entries the system holds there
// (those that pass a filter, once for each), each with its type; the browser
// stands inside the tree at the depth it counts; entering a file changes
// nothing; a selection that names no entry is refused.
#include "DirMenuItem.h"
#include "FileLister.h"
#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
    // A name component the system can hold: no "/", no NUL, not "." or "..".
    std::string component(std::string name)
    {
        name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
        if (name.size() > 60)
            name.resize(60);
        if (name.empty() || name == "." || name == "..")
            return "x";
        return name;
    }

    void makeTree(const fs::path& root, const std::string& layout)
    {
        size_t start = 0;
        int made = 0;
        while (start < layout.size() && made < 40)
        {
            size_t end = layout.find('\n', start);
            if (end == std::string::npos)
                end = layout.size();
            const std::string line = layout.substr(start, end - start);
            start = end + 1;
            if (line.size() < 2)
                continue;
            fs::path path = root;
            size_t from = 2;
            while (from <= line.size())
            {
                size_t slash = line.find('/', from);
                if (slash == std::string::npos)
                    slash = line.size();
                path /= component(line.substr(from, slash - from));
                from = slash + 1;
            }
            std::error_code ignored;
            fs::create_directories(path.parent_path(), ignored);
            if (line[0] == 'd')
                fs::create_directory(path, ignored);
            else
                FuzzSupport::writeFile(path.string(), "file");
            ++made;
        }
    }

    int typeOf(const fs::path& path)
    {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (error)
            return DirEntryType::OTHER;
        if (fs::is_directory(status))
            return DirEntryType::DIRECTORY;
        if (fs::is_regular_file(status))
            return DirEntryType::REGULAR_FILE;
        return DirEntryType::OTHER;
    }

    // What the listing of a directory must hold after its header, sorted.
    std::vector<std::pair<std::string, int>> expectedEntries(const std::string& directory,
                                                             const std::vector<std::string>& filters)
    {
        std::vector<std::string> names = {".", ".."};
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(directory, ignored))
            names.push_back(entry.path().filename().string());
        std::vector<std::pair<std::string, int>> entries;
        for (const std::string& name : names)
        {
            const int type = typeOf(fs::path(directory) / name);
            if (filters.empty())
                entries.emplace_back(name, type);
            for (const std::string& filter : filters)
            {
                if ((filter == "DIR" && type == DirEntryType::DIRECTORY) || name.find("." + filter) != std::string::npos)
                    entries.emplace_back(name, type);
            }
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    void checkListing(const FileLister& lister, const std::string& root)
    {
        FUZZ_CHECK(lister.entryNames.size() == lister.entryTypes.size());
        FUZZ_CHECK(!lister.entryNames.empty());
        FUZZ_CHECK(lister.entryNames[0] == lister.currentDirectory);
        FUZZ_CHECK(lister.entryTypes[0] == DirEntryType::HEADER);

        // Inside the tree, as deep as the browser counts.
        const std::string& here = lister.currentDirectory;
        FUZZ_CHECK(here.compare(0, root.size(), root) == 0);
        const int below = static_cast<int>(std::count(here.begin() + static_cast<long>(root.size()), here.end(), '/'));
        FUZZ_CHECK(lister.depth == below - 1);

        std::vector<std::pair<std::string, int>> listed;
        for (size_t i = 1; i < lister.entryNames.size(); ++i)
            listed.emplace_back(lister.entryNames[i], lister.entryTypes[i]);
        std::sort(listed.begin(), listed.end());
        FUZZ_CHECK(listed == expectedEntries(here, lister.filters));
    }

    std::vector<std::string> filtersFrom(const std::string& text)
    {
        std::vector<std::string> filters;
        size_t start = 0;
        while (start <= text.size() && filters.size() < 4)
        {
            size_t comma = text.find(',', start);
            if (comma == std::string::npos)
                comma = text.size();
            filters.push_back(text.substr(start, comma - start).c_str());
            start = comma + 1;
        }
        return filters;
    }
}

int FuzzTargets::dirlist(const uint8_t* data, size_t size)
{
    FuzzSupport::startVideo();
    const std::vector<std::string> parts = FuzzSupport::splitParts(data, size, 3);
    const std::string root = FuzzSupport::scratchFile("tree");
    std::error_code ignored;
    fs::remove_all(root, ignored);
    fs::create_directory(root);
    makeTree(root, parts[0]);

    FileLister lister(root);
    checkListing(lister, root);
    FuzzBytes steps(parts.size() > 1 ? parts[1] : std::string());
    for (int n = 0; n < 32 && !steps.empty(); ++n)
    {
        const uint8_t step = steps.byte();
        switch (step % 7)
        {
        case 0:
            // Any selection, also one that names no entry.
            lister.selection = static_cast<int>(steps.byte() % (lister.entryNames.size() + 2)) - 1;
            break;
        case 1:
        {
            const std::string before = lister.currentDirectory;
            const bool named = lister.selection > 0 &&
                               static_cast<size_t>(lister.selection) < lister.entryNames.size() &&
                               static_cast<size_t>(lister.selection) < lister.items.size();
            const int type = named ? lister.entryTypes[lister.selection] : 0;
            const std::string name = named ? lister.entryNames[lister.selection] : std::string();
            const std::string result = lister.enter();
            if (!named)
                FUZZ_CHECK(result.empty() && lister.currentDirectory == before);
            else if (type != DirEntryType::DIRECTORY)
                FUZZ_CHECK(lister.currentDirectory == before && result == before + "/" + name);
            break;
        }
        case 2:
            lister.goUp();
            break;
        case 3:
            lister.render();
            break;
        case 4:
            lister.update();
            break;
        case 5:
            lister.filters = filtersFrom(parts.size() > 2 ? parts[2] : std::string("txt"));
            lister.readDirectory();
            break;
        default:
            lister.selectNext();
            break;
        }
        checkListing(lister, root);
    }
    return 0;
}
