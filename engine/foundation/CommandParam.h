#ifndef COMMANDPARAM_H
#define COMMANDPARAM_H

#include "Types.h"

#include <string>

// One loosely typed value: it may hold an int, a float, a double and a string
// at once, each with a flag telling whether it is present. A kind whose flag
// is false is not part of the value: it is neither copied by assignment nor
// compared.
class CommandParam
{
public:
    CommandParam();
    CommandParam(const CommandParam& other);

    // Merges the kinds present in the source into this parameter; kinds the
    // source lacks keep their current value and flag. Lists of parameters
    // that must be replaced rather than merged are cleared and appended to.
    void operator=(const CommandParam& source);

    // True when at least one kind is present in both with equal values.
    bool matches(const CommandParam& other) const;
    bool operator==(const CommandParam& other) const;
    bool operator!=(const CommandParam& other) const;

    int getInt() const;
    float getFloat() const;
    double getDouble() const;
    std::string getString() const;

    void setInt(const int& value);
    void setFloat(const float& value);
    void setDouble(const double& value);
    void setString(CRstring value);

    int intValue;
    float floatValue;
    double doubleValue;
    std::string stringValue;
    bool hasInt;
    bool hasFloat;
    bool hasDouble;
    bool hasString;
};

#endif
