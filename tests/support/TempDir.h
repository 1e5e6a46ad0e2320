#ifndef TEMPDIR_H
#define TEMPDIR_H

#include <string>

// A fresh directory under /tmp for one test, removed with everything in it
// when the object goes out of scope.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return dir; }
    // The full path of a file inside the directory.
    std::string file(const std::string& name) const { return dir + "/" + name; }
    // Writes the bytes exactly as given (no line ending is added).
    void write(const std::string& name, const std::string& content) const;
    // Reads a whole file back; empty when it cannot be opened.
    std::string read(const std::string& name) const;

private:
    std::string dir;
};

#endif
