#ifndef DATAFOLDERCOPY_H
#define DATAFOLDERCOPY_H

#include "TempDir.h"

#include <string>

// A copy of the generated data folder for one test, in a temporary folder
// removed with everything in it when the object goes: its folders are made
// anew and each file is a link to the original, so that a test can replace
// or remove any file without touching the data folder itself.
class DataFolderCopy
{
public:
    DataFolderCopy();
    DataFolderCopy(const DataFolderCopy&) = delete;
    DataFolderCopy& operator=(const DataFolderCopy&) = delete;

    const std::string& path() const { return dir.path(); }
    std::string file(const std::string& name) const { return dir.file(name); }
    std::string read(const std::string& name) const { return dir.read(name); }
    // Replaces a file by the bytes given (the link goes, the original stays).
    void replace(const std::string& name, const std::string& bytes) const;
    void remove(const std::string& name) const;

private:
    TempDir dir;
};

#endif
