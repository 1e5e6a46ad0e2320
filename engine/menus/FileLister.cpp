#include "FileLister.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "DirMenuItem.h"

namespace
{
// The working directory, however long its name; "." when it cannot be
// named (it was removed, or a parent cannot be read).
std::string currentWorkingDirectory()
{
    std::vector<char> buffer(260);
    while (getcwd(buffer.data(), buffer.size()) == nullptr)
    {
        if (errno != ERANGE)
            return ".";
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

// On this system only "/" separates the parts of a path; a backslash is a
// character that names may hold (a directory a\b is one directory), so the
// browser joins and cuts its paths at "/" alone. Cutting at a backslash
// would take it into another directory, or none, and leave it unable to go
// back.
const char SEPARATOR = '/';

// Joins with a single separator, so that entries of "/" read "/name".
std::string joinPath(CRstring directory, CRstring name)
{
    if (!directory.empty() && directory.back() == SEPARATOR)
        return directory + name;
    return directory + SEPARATOR + name;
}

// The text up to and including the last separator; empty without one.
std::string parentPath(CRstring path)
{
    const std::string::size_type separator = path.rfind(SEPARATOR);
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

int entryType(CRstring path)
{
    struct stat status;
    // An entry whose status cannot be read (a dangling link, an entry removed
    // meanwhile) is of no known type.
    if (stat(path.c_str(), &status) != 0)
        return DirEntryType::OTHER;
    if (S_ISDIR(status.st_mode))
        return DirEntryType::DIRECTORY;
    if (S_ISREG(status.st_mode))
        return DirEntryType::REGULAR_FILE;
    return DirEntryType::OTHER;
}
} // namespace

FileLister::FileLister(CRstring path) : Menu(), currentDirectory(path), depth(-1), restrict(true)
{
    readDirectory();
}

FileLister::FileLister() : FileLister(currentWorkingDirectory())
{
}

FileLister::~FileLister()
{
}

bool FileLister::listDirectory(CRstring directory)
{
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr)
        return false;

    entryNames.clear();
    entryTypes.clear();
    entryNames.push_back(directory);
    entryTypes.push_back(DirEntryType::HEADER);

    while (const dirent* entry = readdir(dir))
    {
        const std::string name(entry->d_name);
        const int type = entryType(joinPath(directory, name));
        if (filters.empty())
        {
            entryNames.push_back(name);
            entryTypes.push_back(type);
            continue;
        }
        for (auto filter = filters.rbegin(); filter != filters.rend(); ++filter)
        {
            const bool directoryFilter = *filter == "DIR" && type == DirEntryType::DIRECTORY;
            if (directoryFilter || name.find("." + *filter) != std::string::npos)
            {
                entryNames.push_back(name);
                entryTypes.push_back(type);
            }
        }
    }
    closedir(dir);
    return true;
}

void FileLister::readDirectory()
{
    // Items built from an earlier listing would no longer name the entries
    // at their indices (a filter changed, the directory changed on disk):
    // they are built again at the next render, as after entering a directory.
    if (listDirectory(currentDirectory))
        clear();
}

void FileLister::buildMenu()
{
    if (entryNames.empty())
        readDirectory();
    clear();
    for (std::size_t i = 0; i < entryNames.size(); ++i)
    {
        addItem(DIR_MENU_ITEM);
        setText(entryNames[i]);
        setSelectable(i != 0);
        static_cast<DirMenuItem&>(*items.back()).fileType = entryTypes[i];
    }
    selection = 1;
}

void FileLister::render()
{
    if (items.empty())
        buildMenu();
    Menu::render(screen);
}

void FileLister::update()
{
    if (entryNames.empty())
        readDirectory();
    Menu::update();
}

bool FileLister::hasSelectedEntry() const
{
    // The items are built from the lists, so an index that both hold names
    // the same entry; after a change of directory there are no items until
    // the next render, and the old selection names nothing.
    return selection >= 0 && static_cast<std::size_t>(selection) < entryNames.size() &&
           static_cast<std::size_t>(selection) < items.size();
}

std::string FileLister::getSelectedName()
{
    if (!hasSelectedEntry())
        return std::string();
    return entryNames[selection];
}

void FileLister::goUp()
{
    if (depth < 0 && restrict)
        return;
    std::string parent = parentPath(currentDirectory);
    // No separator left: there is nothing above.
    if (parent.empty())
        return;
    // The root keeps its only separator.
    if (parent.size() > 1 && parent.back() == SEPARATOR)
        parent.pop_back();
    // The browser only moves where it can list, so that the directory in use
    // and the listing shown always agree.
    if (!listDirectory(parent))
        return;
    currentDirectory = parent;
    clear();
    --depth;
}

std::string FileLister::enter()
{
    // The header stands for the directory listed; it is nothing to enter.
    if (!hasSelectedEntry() || selection == 0)
        return std::string();
    const std::string name = entryNames[selection];
    if (name == "..")
    {
        goUp();
        return currentDirectory;
    }
    if (name == ".")
        return ".";

    const std::string path = joinPath(currentDirectory, name);
    const DirMenuItem* entry = dynamic_cast<const DirMenuItem*>(items[selection].get());
    if (entry == nullptr || entry->fileType != DirEntryType::DIRECTORY)
        return path;
    if (listDirectory(path))
    {
        currentDirectory = path;
        clear();
        ++depth;
    }
    return currentDirectory;
}
