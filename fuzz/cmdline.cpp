// The command line. The input is the arguments after the program name,
// separated by NUL bytes (an empty input is a start without arguments).
// Properties: the scan gives 5, 6 or 0 exactly as the option rules say, takes
// the control-map file from the argument after the last -C before it stopped,
// and changes no argument.
#include "Engine.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"

namespace
{
    // The option rules, told plainly: only the second character of an
    // argument that begins with "-" or "/" counts.
    int expectedResult(const std::vector<std::string>& args, std::string& file)
    {
        file = "NULL";
        if (args.size() < 2)
            return 5;
        for (size_t i = 1; i < args.size(); ++i)
        {
            const std::string& a = args[i];
            if (a.empty() || (a[0] != '-' && a[0] != '/'))
                continue;
            const char letter = a.size() > 1 ? a[1] : '\0';
            if (letter == 'C')
            {
                if (i + 1 >= args.size())
                    return 6; // a -C at the very end names no file
                file = args[i + 1];
            }
            else if (letter != 'F')
            {
                return 6;
            }
        }
        return 0;
    }
}

int FuzzTargets::cmdline(const uint8_t* data, size_t size)
{
    std::vector<std::string> args = {"lumbrook"};
    if (size > 0)
    {
        for (const std::string& part : FuzzSupport::splitParts(data, size, 256))
            args.push_back(part);
    }
    const std::vector<std::string> original = args;
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);

    std::string file;
    const int expected = expectedResult(original, file);
    Engine engine;
    const int result = engine.handleArguments(static_cast<int>(args.size()), argv.data());
    FUZZ_CHECK(result == expected);
    // The file name is kept as given: up to its first NUL, as C strings end.
    FUZZ_CHECK(engine.controlMapFile == std::string(file.c_str()));
    FUZZ_CHECK(args == original);
    return 0;
}
