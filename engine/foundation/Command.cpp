/*
 * Commands start empty at type -1 and are copied whole.
 */
#include "Command.h"

Command::Command() : type(-1)
{
}

Command::Command(const Command& other) = default;

Command& Command::operator=(const Command& other)
{
    // Self-assignment would clear the list before copying from it.
    if (this != &other)
    {
        type = other.type;
        params.clear();
        params.insert(params.end(), other.params.begin(), other.params.end());
    }
    return *this;
}
