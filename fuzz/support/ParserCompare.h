#ifndef PARSERCOMPARE_H
#define PARSERCOMPARE_H

#include "Command.h"
#include "CommandDef.h"

#include <deque>
#include <vector>

// Equality of what the parser reads, for the round-trip checks.
namespace ParserCompare
{
    bool sameTable(const std::vector<CommandDef>& a, const std::vector<CommandDef>& b);
    // Same types, and parameters with the same kinds present and the same
    // values. Numbers count as the same when they are written the same: the
    // writer keeps six significant digits.
    bool sameCommand(const Command& a, const Command& b);
    bool sameQueue(const std::deque<Command>& a, const std::deque<Command>& b);
}

#endif
