#include "LoadReport.h"

#include "ErrorHandler.h"

#include <iostream>

namespace LoadReport
{
ErrorCode check(ErrorCode code)
{
    if (code != NO_ERRORS)
        std::cout << ErrorHandler("Vantor says: ", false).getErrorString(code) << std::flush;
    return code;
}

ErrorCode check(ErrorCode code, const std::string& file)
{
    if (code == NO_ERRORS)
        return code;
    std::string line = ErrorHandler("Vantor says: ", false).getErrorString(code);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    std::cout << line << ' ' << file << std::endl;
    return code;
}
}
