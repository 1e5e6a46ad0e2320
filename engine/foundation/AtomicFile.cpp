#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The file that is really written: the target of a symbolic link, followed
// link by link to its end (also to a file not there yet), else the name
// itself.
std::string resolveLinks(const std::string& fileName)
{
    namespace fs = std::filesystem;
    fs::path path = fileName;
    // The system gives up on a chain of 40 links: a longer one is a loop,
    // and the name is then used as it is.
    for (int hop = 0; hop < 40; ++hop)
    {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path.string();
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return path.string();
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return fileName;
}

bool writeAll(int fd, const std::string& content)
{
    size_t done = 0;
    while (done < content.size())
    {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool writeInPlace(const std::string& target, const std::string& content)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, content);
    return ::close(fd) == 0 && ok;
}

// Creates a new file beside the target; its name starts with a dot and the
// target's name so that a left-over one (after a crash) is recognisable.
int createTemporary(const std::string& target, std::string& tempName)
{
    const std::filesystem::path path(target);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() + "/" : std::string();
    const std::string stem = folder + "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        tempName = stem + std::to_string(attempt);
        // The mode of a new file, less the process's umask, as a plain open
        // for writing would give it.
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}

namespace AtomicFile
{

bool write(const std::string& fileName, const std::string& content)
{
    if (fileName.empty())
        return false;
    const std::string target = resolveLinks(fileName);
    // A file that may not be written is not replaced either.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        return false;
    // Only a regular file can be replaced: a device or a pipe is written in
    // place, as there is nothing to keep and renaming over it would remove it.
    struct stat existing;
    if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return writeInPlace(target, content);
    std::string tempName;
    const int fd = createTemporary(target, tempName);
    if (fd < 0)
        return false;

    bool ok = writeAll(fd, content);
    // A replaced file keeps its permissions.
    struct stat old;
    if (ok && ::stat(target.c_str(), &old) == 0)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // On disk before the rename, so that a crash cannot leave the new name
    // pointing at a file whose content was never written.
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(tempName.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(tempName.c_str());
    return ok;
}

}
