// The generator itself: a second run writes the same bytes, and a run that
// cannot find its fonts fails instead of writing a partial folder quietly.
#include "DataFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
const char* FONTS = "/usr/share/fonts/truetype/dejavu";

int runGenerator(const std::string& out, const std::string& fonts)
{
    const std::string command = std::string("'") + VANTOR_ASSETGEN + "' '" + out + "' '" + fonts + "' 2>/dev/null";
    return std::system(command.c_str());
}

std::set<std::string> filesUnder(const std::string& root)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), root).string());
    return files;
}

std::string bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Generator, SecondRunWritesTheSameBytes)
{
    TempDir dir;
    ASSERT_EQ(runGenerator(dir.path(), FONTS), 0);
    const std::set<std::string> built = filesUnder(DataFolder::root());
    const std::set<std::string> again = filesUnder(dir.path());
    EXPECT_EQ(built, again);
    for (const std::string& f : again)
        EXPECT_TRUE(bytes(fs::path(DataFolder::root()) / f) == bytes(fs::path(dir.path()) / f)) << f;
    // The fonts are plain copies of the DejaVu faces.
    EXPECT_EQ(bytes(dir.file("Fonts/FrancoisOne.ttf")), bytes(std::string(FONTS) + "/DejaVuSans.ttf"));
    EXPECT_EQ(bytes(dir.file("font/unispace.ttf")), bytes(std::string(FONTS) + "/DejaVuSansMono.ttf"));
    EXPECT_TRUE(again.count("overview.png"));
}

TEST(Generator, MissingFontsFail)
{
    TempDir dir;
    EXPECT_NE(runGenerator(dir.path() + "/out", dir.path() + "/no-fonts"), 0);
}
}
