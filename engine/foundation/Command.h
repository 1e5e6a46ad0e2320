#ifndef COMMAND_H
#define COMMAND_H

#include "CommandParam.h"

#include <vector>

// One parsed command: the id of its definition and its arguments, the
// strings first, then the numbers. The empty command has type -1.
class Command
{
public:
    Command();
    Command(const Command& other);
    // Replaces the arguments: assigning parameters one by one would merge
    // them into the old ones and keep arguments of the previous command.
    Command& operator=(const Command& other);

    int type;
    std::vector<CommandParam> params;
};

#endif
