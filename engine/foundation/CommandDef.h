#ifndef COMMANDDEF_H
#define COMMANDDEF_H

#include <string>

// One definition of a parser command table: a command name and how many
// string and number arguments the command takes. A count of -1 means every
// argument that remains.
struct CommandDef
{
    // Its number in the table, from 0 in the order read.
    int id = -1;
    std::string name = "NULL";
    // Number arguments, following the strings.
    int numFloats = 0;
    // String arguments, coming first.
    int numStrings = 0;
};

#endif
