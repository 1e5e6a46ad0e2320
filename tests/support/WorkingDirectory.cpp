/*
 * Switches the process's working directory for a scope and restores the one it found.
 */
#include "WorkingDirectory.h"

#include <filesystem>
#include <system_error>

WorkingDirectory::WorkingDirectory(const std::string& dir) : previous(std::filesystem::current_path().string())
{
    std::filesystem::current_path(dir);
}

WorkingDirectory::~WorkingDirectory()
{
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
}
