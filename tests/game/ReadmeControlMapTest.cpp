// The control map that the README shows players loads as it stands.
#include "KeyMapKey.h"
#include "KeyMapper.h"
#include "TempDir.h"
#include "VirtualButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The code block that follows the example's marker in the README.
std::string exampleMap()
{
    // The whole README is read into one string; if it cannot be read, the text is empty, the
    // marker is not found, and the test reports the missing example.
    std::ifstream in(VANTOR_README);
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    const size_t marker = readme.find("<!-- control-map example -->");
    if (marker == std::string::npos)
        return "";
    // The opening fence must end its line, so the `+ 4` below skips the three backticks and the
    // newline; for example, with the fence at 100 and the closing fence at 150, the map is the 46
    // characters from 104.
    const size_t open = readme.find("```\n", marker);
    const size_t close = readme.find("```", open + 4);
    if (open == std::string::npos || close == std::string::npos)
        return "";
    return readme.substr(open + 4, close - open - 4);
}

TEST(ReadmeControlMapTest, TheExampleMapLoadsEveryBinding)
{
    const std::string map = exampleMap();
    ASSERT_FALSE(map.empty()) << "no example map in " << VANTOR_README;
    TempDir dir;
    dir.write("my-keys.map", map);
    KeyMapper mapper;
    // A result of 0 means the file was loaded, but only the count check below tells it apart from
    // the built-in map.
    ASSERT_EQ(mapper.loadControlMap(dir.file("my-keys.map")), 0);

    struct Binding
    {
        SDLKey key;
        int target;
    };
    const Binding expected[] = {{SDLK_a, VirtualButton::LEFT},     {SDLK_d, VirtualButton::RIGHT},
                                {SDLK_w, VirtualButton::UP},       {SDLK_s, VirtualButton::DOWN},
                                {SDLK_SPACE, VirtualButton::X},    {SDLK_j, VirtualButton::A},
                                {SDLK_k, VirtualButton::B},        {SDLK_l, VirtualButton::Y},
                                {SDLK_RETURN, VirtualButton::START}, {SDLK_ESCAPE, VirtualButton::SELECT}};
    // Not the built-in map, which a file that cannot be read would give.
    ASSERT_EQ(mapper.keys.size(), std::size(expected));
    // Bindings are expected in the file's order, one entry per line of the example.
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        // The static_cast below is unchecked, so the kind must be confirmed as a key first.
        ASSERT_EQ(mapper.keys[i]->kind, KEY) << i;
        EXPECT_EQ(static_cast<const KeyMapKey&>(*mapper.keys[i]).key, expected[i].key) << i;
        EXPECT_EQ(mapper.keys[i]->target, expected[i].target) << i;
    }
}

} // namespace
