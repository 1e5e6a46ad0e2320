#ifndef ATOMICFILE_H
#define ATOMICFILE_H

#include <string>

// Replaces a file as a whole or not at all. The content goes to a new file in
// the same folder, which is renamed over the old one only once every byte of
// it is written; a write that fails part way (a full disk, a size limit)
// leaves the old file as it was and removes the new one.
namespace AtomicFile
{
// True when the file now holds exactly the content. A symbolic link is
// followed, so the file it points to is replaced and the link stays.
bool write(const std::string& fileName, const std::string& content);
}

#endif
