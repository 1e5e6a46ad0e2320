#include "DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace DataFolder
{
std::string root()
{
    // The test main points this at the folder the build generated.
    const char* dir = std::getenv("VANTOR_DATA_DIR");
    return dir != nullptr ? dir : "";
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
