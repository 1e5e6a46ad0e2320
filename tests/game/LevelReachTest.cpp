// The generated level is playable: searching over what the hero can do
// (walking, and jumps steered left or right for part of their flight), run
// through the hero's own update on each part's mask, every item is reached
// and the way out of each part is found, from the start to the level's end.
#include "Environment.h"
#include "GameFixture.h"
#include "GameSupport.h"
#include "Hero.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <utility>
#include <vector>

using namespace GameSupport;

namespace
{
struct Target
{
    int x, y;
    bool reached = false;
};

// One thing the player does from standing: a direction held from one frame
// to another (frame 0 is the first), with or without a jump at frame 0.
struct Move
{
    int dir;
    bool jump;
    int from, to;
};

struct Outcome
{
    bool standing = false;
    int x = 0, y = 0;
};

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

    void place(int x, int y, int vy, Facing facing)
    {
        hero->move(x - hero->x, y - hero->y);
        hero->vy = vy;
        hero->airborne = vy != Hero::STANDING;
        hero->attacking = false;
        hero->facing = facing;
        hero->pendingX = -1;
    }

    // Runs frames with the buttons the move holds until the hero stands
    // again; notes the items its pick-up box touches and the exits it
    // passes on the way.
    Outcome run(const Move& m, std::vector<Target>& items)
    {
        Outcome out;
        for (int f = 0; f < 200; ++f)
        {
            Buttons b;
            const bool held = m.dir != 0 && f >= m.from && f < m.to;
            b.left = held && m.dir < 0;
            b.right = held && m.dir > 0;
            b.jump = m.jump && f == 0;
            setButtons(*input, b);
            hero->handleInput();
            hero->update();
            for (Target& t : items)
                if (!t.reached && hero->x + 60 < t.x + 40 && t.x < hero->x + 120 && hero->y + 12 < t.y + 40 &&
                    t.y < hero->y + 112)
                    t.reached = true;
            const Environment& world = Environment::getInstance();
            // Past an edge the level screen takes over.
            if (hero->x < 0 || hero->x > world.partWidth + 760)
            {
                leftExit = leftExit || hero->x < 0;
                rightExit = rightExit || hero->x > 0;
                return out;
            }
            if (f > 0 && hero->vy == Hero::STANDING && !hero->airborne)
            {
                out.standing = true;
                out.x = hero->x;
                out.y = hero->y;
                return out;
            }
        }
        return out;
    }

    // Everywhere the hero can stand in the current part, from where it
    // comes down at (x, y).
    size_t search(int x, int y, std::vector<Target>& items)
    {
        leftExit = rightExit = false;
        std::vector<Move> moves = {{-1, false, 0, 1}, {1, false, 0, 1}, {0, true, 0, 0}};
        for (int dir : {-1, 1})
        {
            for (int to : {8, 16, 200})
                moves.push_back({dir, true, 0, to});
            moves.push_back({dir, true, 10, 200});
        }
        place(x, y, 16, FACING_RIGHT);
        const Outcome first = run({0, false, 0, 0}, items);
        EXPECT_TRUE(first.standing) << "nothing to land on at " << x << "," << y;
        std::set<std::pair<int, int>> seen = {{first.x, first.y}};
        std::deque<std::pair<int, int>> open = {{first.x, first.y}};
        while (!open.empty() && seen.size() < 20000)
        {
            const auto [sx, sy] = open.front();
            open.pop_front();
            for (const Move& m : moves)
            {
                // A turn on the ground costs a frame and no distance, so the
                // hero starts each move already facing its way.
                place(sx, sy, Hero::STANDING, m.dir < 0 ? FACING_LEFT : FACING_RIGHT);
                const Outcome o = run(m, items);
                if (o.standing && seen.insert({o.x, o.y}).second)
                    open.push_back({o.x, o.y});
            }
        }
        return seen.size();
    }

    std::unique_ptr<Hero> hero;
    bool leftExit = false;
    bool rightExit = false;
};
}

TEST_F(LevelReachTest, EveryItemAndTheLevelsEndAreReachedFromTheStart)
{
    Environment& world = Environment::getInstance();
    ASSERT_EQ(world.loadLevel(), NO_ERRORS);
    std::vector<Target> items;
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
        const size_t places = search(x, y, items);
        EXPECT_GT(places, 10u);
        if (world.previousPart >= 1 && world.levelText.find("Part" + std::to_string(world.previousPart)) !=
                                           std::string::npos)
        {
            // On through the left edge, into the previous part at the entry
            // this part names.
            ASSERT_TRUE(leftExit) << "the way on at the left is not reached";
            x = world.prevHeroX;
            y = world.prevHeroY;
            world.currentPart = world.previousPart;
            world.loadPart();
            for (Enemy& e : world.enemies)
                e.active = 0;
        }
        else
        {
            levelEnd = rightExit;
            break;
        }
    }
    EXPECT_TRUE(levelEnd) << "the level's end at the right of its last part is not reached";
    EXPECT_GE(visited.size(), 2u);
    for (const Target& t : items)
        EXPECT_TRUE(t.reached) << "item at " << t.x << "," << t.y;
}
