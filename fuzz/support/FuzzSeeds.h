#ifndef FUZZSEEDS_H
#define FUZZSEEDS_H

#include <string>
#include <vector>

// The seed inputs of each target, made from the engine's own built-in data
// (the default control map and its table), the formats' writers, small
// fixtures of each format and, where a target reads game files, the data
// folder that the asset generator wrote.
namespace FuzzSeeds
{
    struct Seed
    {
        std::string name;
        std::string bytes;
    };

    // The seeds of one target; the data folder may be empty or missing, in
    // which case seeds that need it are left out.
    std::vector<Seed> forTarget(const std::string& target, const std::string& dataDir);
}

#endif
