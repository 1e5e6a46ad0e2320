/*
 * Keeps each kind of value beside a presence flag: setters raise the flag, and getters consult it
 * and read an absent kind as 0 or "NULL". Assignment goes through the setters, and both equality
 * operators rest on matches.
 */
#include "CommandParam.h"

namespace {
// What a getter reports for a string that is not present.
const char* const NO_STRING = "NULL";
}

// No kind is present at first; the stored defaults equal what the getters give for absent kinds.
CommandParam::CommandParam()
    : intValue(0),
      floatValue(0.0f),
      doubleValue(0.0),
      stringValue(NO_STRING),
      hasInt(false),
      hasFloat(false),
      hasDouble(false),
      hasString(false)
{
}

// Copies every value and flag as they are, unlike the merging assignment.
CommandParam::CommandParam(const CommandParam& other) = default;

void CommandParam::operator=(const CommandParam& source)
{
    if (source.hasInt)
        setInt(source.intValue);
    if (source.hasFloat)
        setFloat(source.floatValue);
    if (source.hasString)
        setString(source.stringValue);
    if (source.hasDouble)
        setDouble(source.doubleValue);
}

bool CommandParam::matches(const CommandParam& other) const
{
    // Example: {float 1, int 3} against {float 2, int 3} matches through the int although the
    // floats differ.
    if (hasFloat && other.hasFloat && floatValue == other.floatValue)
        return true;
    if (hasInt && other.hasInt && intValue == other.intValue)
        return true;
    if (hasDouble && other.hasDouble && doubleValue == other.doubleValue)
        return true;
    return hasString && other.hasString && stringValue == other.stringValue;
}

bool CommandParam::operator==(const CommandParam& other) const
{
    return matches(other);
}

bool CommandParam::operator!=(const CommandParam& other) const
{
    // An int-only parameter and a string-only parameter share no kind, so they are unequal.
    return !matches(other);
}

int CommandParam::getInt() const
{
    return hasInt ? intValue : 0;
}

float CommandParam::getFloat() const
{
    return hasFloat ? floatValue : 0.0f;
}

double CommandParam::getDouble() const
{
    return hasDouble ? doubleValue : 0.0;
}

std::string CommandParam::getString() const
{
    return hasString ? stringValue : std::string(NO_STRING);
}

void CommandParam::setInt(const int& value)
{
    intValue = value;
    hasInt = true;
}

void CommandParam::setFloat(const float& value)
{
    floatValue = value;
    hasFloat = true;
}

void CommandParam::setDouble(const double& value)
{
    doubleValue = value;
    hasDouble = true;
}

void CommandParam::setString(CRstring value)
{
    stringValue = value;
    hasString = true;
}
