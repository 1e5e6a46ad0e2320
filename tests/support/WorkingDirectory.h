#ifndef WORKINGDIRECTORY_H
#define WORKINGDIRECTORY_H

#include <string>

// Changes the working directory and goes back when it ends: the engine and
// the game open their files relative to it.
class WorkingDirectory
{
public:
    explicit WorkingDirectory(const std::string& dir);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::string previous;
};

#endif
