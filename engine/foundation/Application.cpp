/*
 * Keeps the application name and checks that the file system root opens.
 */
#include "Application.h"

#include <dirent.h>

std::string applicationName = "Vantor";

void setApplicationName(CRstring name)
{
    applicationName = name;
}

std::string getApplicationName()
{
    return applicationName;
}

ErrorCode checkFilesystemRoot()
{
    DIR* root = opendir("/");
    if (root == nullptr)
        return FATLIB_ROOT_FAILED;
    // Only opening matters, so the listing is closed unread.
    closedir(root);
    return NO_ERRORS;
}
