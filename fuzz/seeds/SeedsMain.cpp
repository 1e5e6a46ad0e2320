// Writes the seed corpora: fuzz_seeds <corpus folder> <data folder> <target>...
// Each target's seeds go to <corpus folder>/<target>/.
#include "FuzzSeeds.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    // Needs the corpus folder, the data folder and at least one target; with fewer it prints usage
    // and exits with code 2.
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder> <data folder> <target>...\n");
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    // Targets start at argv[3]; argv[2] is the data folder, handed to every seed lookup.
    for (int i = 3; i < argc; ++i)
    {
        const std::filesystem::path folder = corpus / argv[i];
        std::filesystem::create_directories(folder);
        for (const FuzzSeeds::Seed& seed : FuzzSeeds::forTarget(argv[i], argv[2]))
        {
            // Truncating means a seed whose name already exists is overwritten rather than
            // appended to.
            std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
            out.write(seed.bytes.data(), static_cast<std::streamsize>(seed.bytes.size()));
            // Checked after the write, so a failed open or a failed write both stop the run with
            // code 1, keeping seeds already written.
            if (!out)
            {
                std::fprintf(stderr, "cannot write %s\n", (folder / seed.name).c_str());
                return 1;
            }
        }
    }
    return 0;
}
