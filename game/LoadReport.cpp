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
}
