// The generated level is playable: searching over what the hero can do
// (walking, and jumps steered left or right for part of their flight), run
// through the hero's own update on each part's mask, every item is reached
// and the way out of each part is found, from the start to the level's end.
#include "Environment.h"
#include "GameFixture.h"
#include "GameSupport.h"
#include "Hero.h"
#include "RouteSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace
{
class LevelReachTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        hero = std::make_unique<Hero>();
        hero->input = input.get();
    }
    void TearDown() override
    {
        hero.reset();
        GameFixture::TearDown();
    }

    std::unique_ptr<Hero> hero;
};
}

TEST_F(LevelReachTest, EveryItemAndTheLevelsEndAreReachedFromTheStart)
{
    Environment& world = Environment::getInstance();
    ASSERT_EQ(world.loadLevel(), NO_ERRORS);
    std::vector<RouteSearch::Target> items;
    for (Item& item : world.items)
    {
        if (item.type > 0)
            items.push_back({item.x, item.y});
        item.type = ITEM_FREE;
    }
    ASSERT_FALSE(items.empty());
    for (Enemy& e : world.enemies)
        e.active = 0;

    int x = 420, y = 871; // the hero's start
    std::set<int> visited;
    bool levelEnd = false;
    while (visited.insert(world.currentPart).second)
    {
        const int part = world.currentPart;
        SCOPED_TRACE("part " + std::to_string(part));
        const RouteSearch::Result found = RouteSearch::search(*hero, *input, x, y, items, RouteSearch::NO_EXIT);
        EXPECT_GT(found.places, 10u);
        if (world.previousPart >= 1 && world.levelText.find("Part" + std::to_string(world.previousPart)) !=
                                           std::string::npos)
        {
            // On through the left edge, into the previous part at the entry
            // this part names.
            ASSERT_TRUE(found.leftExit) << "the way on at the left is not reached";
            x = world.prevHeroX;
            y = world.prevHeroY;
            world.currentPart = world.previousPart;
            world.loadPart();
            for (Enemy& e : world.enemies)
                e.active = 0;
        }
        else
        {
            levelEnd = found.rightExit;
            break;
        }
    }
    EXPECT_TRUE(levelEnd) << "the level's end at the right of its last part is not reached";
    EXPECT_GE(visited.size(), 2u);
    for (const RouteSearch::Target& t : items)
        EXPECT_TRUE(t.reached) << "item at " << t.x << "," << t.y;
}
