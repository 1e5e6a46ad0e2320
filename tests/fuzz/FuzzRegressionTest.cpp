// Replays, in the normal build, every input that ever made a fuzz target
// fail (fuzz/regressions/<target>/) and every target's seeds. A broken
// property aborts the test program, which fails the test; the input being
// replayed is named on standard error first.
#include "FuzzSeeds.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace
{
    struct Target
    {
        const char* name;
        int (*run)(const uint8_t* data, size_t size);
    };

    // Names the target in test output instead of its bytes.
    void PrintTo(const Target& target, std::ostream* out)
    {
        *out << target.name;
    }

    const Target targets[] = {
        {"textdoc", FuzzTargets::textdoc},       {"commandtable", FuzzTargets::commandtable},
        {"commandlist", FuzzTargets::commandlist}, {"ini", FuzzTargets::ini},
        {"controlmap", FuzzTargets::controlmap}, {"cmdline", FuzzTargets::cmdline},
        {"collision", FuzzTargets::collision},   {"numbers", FuzzTargets::numbers},
        {"textdb", FuzzTargets::textdb},         {"dirlist", FuzzTargets::dirlist},
        {"scores", FuzzTargets::scores},         {"level", FuzzTargets::level},
        {"mask", FuzzTargets::mask},             {"picture", FuzzTargets::picture},
    };

    const std::filesystem::path regressions = VANTOR_FUZZ_REGRESSIONS;

    void replay(const Target& target, const std::string& what, const std::string& bytes)
    {
        std::fprintf(stderr, "replaying %s: %s\n", target.name, what.c_str());
        target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }

    std::set<std::string> targetNames()
    {
        std::set<std::string> names;
        for (const Target& target : targets)
            names.insert(target.name);
        return names;
    }
}

class FuzzReplay : public testing::TestWithParam<Target>
{
};

TEST_P(FuzzReplay, KeptInputsAndSeedsHoldEveryProperty)
{
    const Target& target = GetParam();
    const std::filesystem::path folder = regressions / target.name;
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored))
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            if (entry.is_regular_file())
                replay(target, entry.path().string(), FuzzSupport::readFile(entry.path().string()));
        }
    }
    const char* dataDir = std::getenv("VANTOR_DATA_DIR");
    const std::vector<FuzzSeeds::Seed> seeds = FuzzSeeds::forTarget(target.name, dataDir ? dataDir : "");
    EXPECT_FALSE(seeds.empty());
    for (const FuzzSeeds::Seed& seed : seeds)
        replay(target, "seed " + seed.name, seed.bytes);
    // The empty input is every target's smallest case.
    replay(target, "empty input", std::string());
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(targets),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

// Every target program in fuzz/ and every folder of kept inputs belongs to a
// target that is replayed here.
TEST(FuzzRegressions, EveryTargetAndFolderIsReplayed)
{
    const std::set<std::string> names = targetNames();
    for (const auto& entry : std::filesystem::directory_iterator(regressions.parent_path()))
    {
        if (entry.path().extension() == ".cpp")
        {
            EXPECT_EQ(names.count(entry.path().stem().string()), 1u) << entry.path();
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(regressions))
    {
        if (entry.is_directory())
        {
            EXPECT_EQ(names.count(entry.path().filename().string()), 1u) << entry.path();
        }
    }
}
