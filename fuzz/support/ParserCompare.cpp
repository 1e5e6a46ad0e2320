/*
 * Decides whether two reads of the parser agree. sameQueue walks two queues in step and hands each
 * pair to sameCommand, which compares the command types and parameter counts, then each parameter
 * through sameParam. The first mismatch returns false at once, so a queue read back after writing
 * is accepted only when every command matches in order.
 */
#include "ParserCompare.h"

#include "StringUtility.h"

namespace
{
    bool sameParam(const CommandParam& a, const CommandParam& b)
    {
        // The kind flags are compared first, so each value below is compared only when both sides
        // hold that kind.
        if (a.hasString != b.hasString || a.hasFloat != b.hasFloat || a.hasInt != b.hasInt ||
            a.hasDouble != b.hasDouble)
            return false;
        if (a.hasString && a.stringValue != b.stringValue)
            return false;
        // Floats and doubles are compared as written text, not as values, so two numbers that
        // differ only beyond what the writer prints still match.
        if (a.hasFloat && StringUtility::floatToString(a.floatValue) != StringUtility::floatToString(b.floatValue))
            return false;
        if (a.hasInt && a.intValue != b.intValue)
            return false;
        return !a.hasDouble ||
               StringUtility::doubleToString(a.doubleValue) == StringUtility::doubleToString(b.doubleValue);
    }
}

bool ParserCompare::sameTable(const std::vector<CommandDef>& a, const std::vector<CommandDef>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        // Entries must match on id, name and the string and float counts, position by position;
        // the same entries in another order do not match.
        if (a[i].id != b[i].id || a[i].name != b[i].name || a[i].numStrings != b[i].numStrings ||
            a[i].numFloats != b[i].numFloats)
            return false;
    }
    return true;
}

bool ParserCompare::sameCommand(const Command& a, const Command& b)
{
    if (a.type != b.type || a.params.size() != b.params.size())
        return false;
    for (size_t i = 0; i < a.params.size(); ++i)
    {
        if (!sameParam(a.params[i], b.params[i]))
            return false;
    }
    return true;
}

bool ParserCompare::sameQueue(const std::deque<Command>& a, const std::deque<Command>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (!sameCommand(a[i], b[i]))
            return false;
    }
    return true;
}
