// The level file and the pictures it names: the format as the game's reader
// sees it, the layer sizes the camera needs, and a mask on which the hero
// and the monsters can actually stand and walk.
#include "DataFolder.h"
#include "Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr std::uint32_t SOLID = 0x000000, FLOOR = 0xFFFFFF, TURN = 0xFF0000;
constexpr int DEEPEST_CAMERA_Y = 871 - 216; // the hero's start below the dead zone
constexpr int ENEMIES[3][2] = {{920, 950}, {1575, 865}, {644, 326}};

struct Part
{
    int number = 0;
    int width = 0, height = 0, next = 0, previous = 0;
    int nextX = 0, nextY = 0, prevX = 0, prevY = 0;
    std::string layers[4];
    std::string mask;
};

// The reader's way: lines joined without separators, keys found by plain
// substring search, each value (key length + 2) after its key.
class LevelText
{
public:
    explicit LevelText(const std::string& file)
    {
        std::istringstream in(file);
        std::string line;
        while (std::getline(in, line))
            text += line;
    }

    std::string name() const { return upTo(text.find("Name") + 6, '"'); }

    std::vector<std::vector<int>> items() const
    {
        std::vector<std::vector<int>> list;
        size_t at = text.find("items", text.find('"', text.find("Name") + 6)) + 7;
        while (at < text.size())
        {
            const int type = text[at] - '0';
            const size_t comma = text.find(',', at + 2);
            const int x = std::atoi(text.substr(at + 2, comma - at - 2).c_str());
            const size_t close = text.find(')', comma);
            const int y = std::atoi(text.substr(comma + 1, close - comma - 1).c_str());
            list.push_back({type, x, y});
            if (close + 1 >= text.size() || text[close + 1] != '(')
                break;
            at = close + 2;
        }
        return list;
    }

    bool hasPart(int n) const { return text.find("Part" + std::to_string(n)) != std::string::npos; }

    Part part(int n) const
    {
        Part p;
        p.number = n;
        size_t at = text.find("Part" + std::to_string(n));
        auto pair = [&](const std::string& key, int& a, int& b) {
            at = text.find(key, at) + key.size() + 2;
            const size_t comma = text.find(',', at);
            a = std::atoi(text.substr(at, comma - at).c_str());
            at = text.find(')', comma);
            b = std::atoi(text.substr(comma + 1, at - comma - 1).c_str());
        };
        auto single = [&](const std::string& key, int& a) {
            at = text.find(key, at) + key.size() + 2;
            const size_t close = text.find(')', at);
            a = std::atoi(text.substr(at, close - at).c_str());
            at = close;
        };
        auto file = [&](const std::string& key, std::string& f) {
            at = text.find(key, at) + key.size() + 2;
            f = upTo(at, '"');
            at += f.size();
        };
        pair("dimensions", p.width, p.height);
        single("next", p.next);
        single("previous", p.previous);
        pair("nextHeroPos", p.nextX, p.nextY);
        pair("prevHeroPos", p.prevX, p.prevY);
        for (int k = 0; k < 4; ++k)
            file("layer" + std::to_string(k), p.layers[k]);
        file("mask", p.mask);
        return p;
    }

private:
    std::string upTo(size_t at, char end) const { return text.substr(at, text.find(end, at) - at); }
    std::string text;
};

const std::string& levelFile()
{
    static const std::string file = DataFolder::read("levels/Level1.txt");
    return file;
}

std::vector<Part> parts()
{
    const LevelText level(levelFile());
    std::vector<Part> list;
    for (int n = 1; level.hasPart(n); ++n)
        list.push_back(level.part(n));
    return list;
}

TEST(Level, FileFollowsTheFormatRules)
{
    const std::string& file = levelFile();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.find('\r'), std::string::npos);
    EXPECT_EQ(file.find(" ="), std::string::npos);
    EXPECT_EQ(file.find("= "), std::string::npos);
    // "Part" only as a section header line, and the sections in ascending order.
    std::istringstream in(file);
    std::string line;
    int lastSection = 0;
    std::map<std::string, std::string> lineValues;
    while (std::getline(in, line))
    {
        const size_t part = line.find("Part");
        if (part == std::string::npos)
            continue;
        EXPECT_EQ(part, 0u) << line;
        const int n = std::atoi(line.c_str() + 4);
        EXPECT_EQ(line, "Part" + std::to_string(n));
        EXPECT_EQ(n, lastSection + 1);
        lastSection = n;
    }
    EXPECT_GE(lastSection, 2);

    const LevelText level(file);
    EXPECT_FALSE(level.name().empty());
    const auto items = level.items();
    EXPECT_GE(items.size(), 1u);
    EXPECT_LE(items.size(), 16u) << "only the first 16 item slots are drawn";
    for (const auto& it : items)
    {
        EXPECT_GE(it[0], 1);
        EXPECT_LE(it[0], 6);
    }
    EXPECT_NE(file.find("items=(" + std::to_string(items[0][0]) + ","), std::string::npos);
}

// What the reader finds by searching must be what each line says: a key
// name inside a file name, or "next" found inside "nextHeroPos", would
// otherwise read wrong values.
TEST(Level, SearchedValuesMatchTheLines)
{
    std::map<int, std::map<std::string, std::string>> sections;
    std::istringstream in(levelFile());
    std::string line;
    int section = 0;
    while (std::getline(in, line))
    {
        if (line.rfind("Part", 0) == 0)
            section = std::atoi(line.c_str() + 4);
        else if (section > 0)
            sections[section][line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
    for (const Part& p : parts())
    {
        SCOPED_TRACE("part " + std::to_string(p.number));
        auto& keys = sections[p.number];
        EXPECT_EQ(keys["dimensions"], "(" + std::to_string(p.width) + "," + std::to_string(p.height) + ")");
        EXPECT_EQ(keys["next"], "(" + std::to_string(p.next) + ")");
        EXPECT_EQ(keys["previous"], "(" + std::to_string(p.previous) + ")");
        EXPECT_EQ(keys["nextHeroPos"], "(" + std::to_string(p.nextX) + "," + std::to_string(p.nextY) + ")");
        EXPECT_EQ(keys["prevHeroPos"], "(" + std::to_string(p.prevX) + "," + std::to_string(p.prevY) + ")");
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(keys["layer" + std::to_string(k)], "\"" + p.layers[k] + "\"");
        EXPECT_EQ(keys["mask"], "\"" + p.mask + "\"");
    }
}

// Layer sizes follow from the camera: x from 180 to the part's width, y
// from 0 to the deepest view of the hero on the ground; the main layer and
// the mask are the world 1:1 and reach past the right exit; the back and
// front layers move at 0.7 and 1.3 from (180, -160) and (180, 180).
TEST(Level, LayersCoverWhatTheCameraShows)
{
    const auto all = parts();
    ASSERT_GE(all.size(), 2u);
    EXPECT_NE(all[0].width, all[1].width);
    for (const Part& p : all)
    {
        SCOPED_TRACE("part " + std::to_string(p.number));
        const Picture front(DataFolder::path(p.layers[0])), main(DataFolder::path(p.layers[1]));
        const Picture back(DataFolder::path(p.layers[2])), far(DataFolder::path(p.layers[3]));
        const Picture mask(DataFolder::path(p.mask));
        for (const Picture* pic : {&front, &main, &back, &far, &mask})
        {
            ASSERT_TRUE(pic->loaded());
            EXPECT_FALSE(pic->hasAlphaChannel());
        }
        EXPECT_EQ(far.width(), 800);
        EXPECT_EQ(far.height(), 480);
        int farKeyed = 0;
        for (int y = 0; y < far.height(); ++y)
            for (int x = 0; x < far.width(); ++x)
                farKeyed += far.at(x, y) == KEY;
        EXPECT_EQ(farKeyed, 0) << "the far layer is the opaque backdrop";

        EXPECT_GE(main.width(), p.width + 900);
        EXPECT_GE(main.height(), DEEPEST_CAMERA_Y + 480);
        EXPECT_EQ(mask.width(), main.width());
        EXPECT_EQ(mask.height(), main.height());
        EXPECT_GE(back.width(), std::ceil(0.7 * p.width) + 800 - 180);
        EXPECT_GE(back.height(), std::ceil(0.7 * DEEPEST_CAMERA_Y) + 160 + 480);
        EXPECT_GE(front.width(), std::ceil(1.3 * p.width) + 800 - 180);
        EXPECT_GE(front.height(), std::ceil(1.3 * DEEPEST_CAMERA_Y) + 480 - 180);
    }
}

// Masks hold the three code colours and one empty colour far from them.
TEST(Level, MasksUseOnlyTheCodeColours)
{
    for (const Part& p : parts())
    {
        SCOPED_TRACE(p.mask);
        const Picture mask(DataFolder::path(p.mask));
        ASSERT_TRUE(mask.loaded());
        std::map<std::uint32_t, int> counts;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                ++counts[mask.at(x, y)];
        std::vector<std::uint32_t> others;
        for (const auto& [colour, n] : counts)
            if (colour != SOLID && colour != FLOOR && colour != TURN)
                others.push_back(colour);
        ASSERT_EQ(others.size(), 1u) << "one empty colour";
        for (std::uint32_t code : {SOLID, FLOOR, TURN})
        {
            const auto channel = [](std::uint32_t c, int s) { return int((c >> s) & 255); };
            const double d = std::sqrt(std::pow(channel(others[0], 16) - channel(code, 16), 2) +
                                       std::pow(channel(others[0], 8) - channel(code, 8), 2) +
                                       std::pow(channel(others[0], 0) - channel(code, 0), 2));
            EXPECT_GT(d, 200) << "empty colour too close to a code colour";
        }
        EXPECT_GT(counts[SOLID], 0);
        EXPECT_GT(counts[FLOOR], 0);
        EXPECT_GT(counts[TURN], 0);
    }
}

bool standable(std::uint32_t c)
{
    return c == SOLID || c == FLOOR;
}

// The hero starts at (420, 871) in the first part; its feet probe row 871 +
// 141 = 1012 across its stand, columns 480..539.
TEST(Level, GroundUnderTheHeroStart)
{
    const Picture mask(DataFolder::path(parts().at(0).mask));
    ASSERT_TRUE(mask.loaded());
    for (int x = 480; x < 540; ++x)
    {
        EXPECT_EQ(mask.at(x, 1012), SOLID) << x;
        for (int y = 871; y < 1012; ++y)
            ASSERT_FALSE(standable(mask.at(x, y))) << x << "," << y;
    }
}

// Each monster walks its foot row (y + 61) at 6 pixels a step, turning on
// RED read at its foot point (x + 32): in every part there is ground below
// the whole walk and a mark of at least 6 pixels on each side.
TEST(Level, EnemiesWalkBetweenMarksOnGround)
{
    for (const Part& p : parts())
    {
        const Picture mask(DataFolder::path(p.mask));
        ASSERT_TRUE(mask.loaded());
        for (const auto& e : ENEMIES)
        {
            SCOPED_TRACE("part " + std::to_string(p.number) + " enemy at " + std::to_string(e[0]));
            const int row = e[1] + 61, foot = e[0] + 32;
            ASSERT_NE(mask.at(foot, row), TURN);
            int bounds[2] = {0, 0};
            for (int dir : {-1, 1})
            {
                int x = foot;
                while (x > 0 && x < mask.width() - 1 && mask.at(x, row) != TURN)
                {
                    // The body, 32 pixels either side of the foot point, stands on ground.
                    EXPECT_TRUE(standable(mask.at(x, row + 1))) << "no ground at " << x;
                    x += dir;
                }
                ASSERT_EQ(mask.at(x, row), TURN) << "no mark";
                int width = 0;
                while (mask.at(x + dir * width, row) == TURN)
                    ++width;
                EXPECT_GE(width, 6);
                bounds[dir > 0] = x;
            }
            for (int x = bounds[0] - 32; x <= bounds[1] + 32; ++x)
                EXPECT_TRUE(standable(mask.at(x, row + 1))) << "the body overhangs the ground at " << x;
        }
    }
}

// Leaving a part at the left enters its previous part at prevHeroPos with
// the camera at that part's right end: the hero must appear on the screen,
// free of walls, above ground. A part without a previous part is closed by
// a wall at its left end.
TEST(Level, LeftEdgesLeadSomewhereOrAreWalled)
{
    const auto all = parts();
    for (const Part& p : all)
    {
        SCOPED_TRACE("part " + std::to_string(p.number));
        if (p.previous < 1 || p.previous > static_cast<int>(all.size()))
        {
            const Picture mask(DataFolder::path(p.mask));
            ASSERT_TRUE(mask.loaded());
            // The camera stops at x 180, and the hero's body begins 60 pixels
            // into its frame: a wall there keeps the hero on the screen.
            for (int y = 0; y < mask.height(); ++y)
                ASSERT_EQ(mask.at(200, y), SOLID) << y;
            continue;
        }
        const Part& entered = all[p.previous - 1];
        const Picture mask(DataFolder::path(entered.mask));
        ASSERT_TRUE(mask.loaded());
        const int screenX = p.prevX - entered.width;
        EXPECT_GE(screenX, 0);
        EXPECT_LE(screenX, 620);
        for (int x = p.prevX + 60; x < p.prevX + 120; ++x)
        {
            for (int y = p.prevY + 12; y < p.prevY + 118; ++y)
                ASSERT_NE(mask.at(x, y), SOLID) << "entered inside a wall";
            bool ground = false;
            for (int y = p.prevY + 100; y < mask.height() && !ground; ++y)
                ground = standable(mask.at(x, y));
            EXPECT_TRUE(ground) << "nothing to land on at " << x;
        }
    }
}
}
