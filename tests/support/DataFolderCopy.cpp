/*
 * Makes the per-test copy of the folder named by the VANTOR_DATA_DIR environment variable. It
 * walks that folder recursively, recreating each subfolder under the temporary folder and making
 * each file a symbolic link to its original.
 */
#include "DataFolderCopy.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

DataFolderCopy::DataFolderCopy()
{
    const char* data = std::getenv("VANTOR_DATA_DIR");
    // Throws when the variable is unset or does not name a folder, so no copy object exists
    // without its data.
    if (data == nullptr || !fs::is_directory(data))
        throw std::runtime_error("no data folder to copy");
    const fs::path from = fs::absolute(data);
    // A recursive directory iterator lists a folder before its contents, so each link's parent
    // folder already exists when the link is made.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from))
    {
        const fs::path to = fs::path(dir.path()) / fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(to);
        else
            fs::create_symlink(entry.path(), to);
    }
}

void DataFolderCopy::replace(const std::string& name, const std::string& bytes) const
{
    // Written through the link, the bytes would land in the data folder.
    remove(name);
    std::ofstream(file(name), std::ios::binary) << bytes;
}

void DataFolderCopy::remove(const std::string& name) const
{
    // fs::remove returns false without throwing when the file is absent.
    fs::remove(file(name));
}
