#include "DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace DataFolder
{
std::string root()
{
    const char* dir = std::getenv("VANTOR_DATA_DIR");
    return dir && *dir ? dir : VANTOR_BUILT_DATA_DIR;
}

std::string path(const std::string& relative)
{
    return root() + "/" + relative;
}

std::string read(const std::string& relative)
{
    std::ifstream in(path(relative), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}
