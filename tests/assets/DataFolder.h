#ifndef DATAFOLDER_H
#define DATAFOLDER_H

#include <string>

// Where the generated data folder is: the VANTOR_DATA_DIR environment
// variable, which the test main sets to the folder this build generated.
namespace DataFolder
{
std::string root();
std::string path(const std::string& relative);
// The whole file; empty when it cannot be read.
std::string read(const std::string& relative);
}

#endif
