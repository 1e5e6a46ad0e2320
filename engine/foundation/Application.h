#ifndef APPLICATION_H
#define APPLICATION_H

#include "ErrorCodes.h"
#include "Types.h"

#include <string>

// The process-wide application name: the window caption. "Vantor" until an
// application sets its own title.
extern std::string applicationName;

void setApplicationName(CRstring name);
std::string getApplicationName();

// 0 when the root of the file system can be opened for listing, else 23.
ErrorCode checkFilesystemRoot();

#endif
