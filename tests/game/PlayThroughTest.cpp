// The whole game in one run, played with key events as a player plays it:
// the title, the story, the level through both its parts to the end at the
// right, and the credits, after which the game ends by itself.
#include "Camera.h"
#include "Effect.h"
#include "Environment.h"
#include "GFX.h"
#include "GameSupport.h"
#include "Hud.h"
#include "MyGame.h"
#include "RouteSearch.h"
#include "StateCredits.h"
#include "StateLevel.h"
#include "StateStory.h"
#include "StateTitle.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace GameSupport;

namespace
{
// Presses and releases keys so that exactly the wanted ones are down.
class Keyboard
{
public:
    void set(SDLKey key, bool wanted)
    {
        if (down[key] == wanted)
            return;
        pushKey(wanted ? SDL_KEYDOWN : SDL_KEYUP, key);
        down[key] = wanted;
    }
    void releaseAll()
    {
        for (auto& [key, isDown] : down)
            if (isDown)
                set(key, false);
    }

private:
    std::map<SDLKey, bool> down;
};

// The moves through both parts, worked out on the level before playing it,
// by the search the reachability test uses.
struct Plan
{
    std::vector<RouteSearch::Move> village;
    std::vector<RouteSearch::Move> forest;
};

Plan planRoute(VirtualPad& pad)
{
    Plan plan;
    Environment& world = Environment::getInstance();
    EXPECT_EQ(world.loadLevel(), NO_ERRORS);
    for (Enemy& e : world.enemies)
        e.active = 0;
    std::vector<RouteSearch::Target> noItems;
    {
        Hero hero;
        hero.input = &pad;
        plan.village = RouteSearch::search(hero, pad, 420, 871, noItems, RouteSearch::LEFT_EXIT).route;
        const int x = world.prevHeroX, y = world.prevHeroY;
        world.currentPart = world.previousPart;
        world.loadPart();
        plan.forest = RouteSearch::search(hero, pad, x, y, noItems, RouteSearch::RIGHT_EXIT).route;
    }
    // The game starts its level afresh: the item slots are filled again by
    // its own load, and the camera and monsters start as they would.
    for (Item& item : world.items)
        item.type = ITEM_FREE;
    for (Enemy& e : world.enemies)
        e.active = 1;
    Camera::getInstance().setPosition(180, 0);
    // The search set the pad's buttons by hand.
    pad.resetKeys();
    return plan;
}

// Plays the planned moves: each starts once the hero stands, after a frame
// of turning when it faces the other way.
class Pilot
{
public:
    explicit Pilot(const std::vector<RouteSearch::Move>& moves) : moves(moves) {}

    bool done() const { return next >= moves.size() && !inMove; }

    void steer(const Hero& hero, Keyboard& keys)
    {
        bool left = false, right = false, jump = false;
        const bool standing = hero.vy == Hero::STANDING && !hero.airborne;
        if (inMove && frame > 0 && standing)
            inMove = false;
        if (!inMove && standing && next < moves.size())
        {
            const RouteSearch::Move& m = moves[next];
            const Facing wanted = m.dir < 0 ? FACING_LEFT : FACING_RIGHT;
            if (m.dir != 0 && hero.facing != wanted)
            {
                // Turning: the direction alone, for one frame.
                keys.set(SDLK_LEFT, m.dir < 0);
                keys.set(SDLK_RIGHT, m.dir > 0);
                keys.set(SDLK_a, false);
                return;
            }
            inMove = true;
            frame = 0;
            ++next;
        }
        if (inMove)
        {
            RouteSearch::keysOf(moves[next - 1], frame, left, right, jump);
            ++frame;
        }
        keys.set(SDLK_LEFT, left);
        keys.set(SDLK_RIGHT, right);
        keys.set(SDLK_a, jump);
    }

private:
    std::vector<RouteSearch::Move> moves;
    size_t next = 0;
    bool inMove = false;
    int frame = 0;
};
}

TEST(PlayThrough, TitleStoryBothPartsOfTheLevelAndTheCredits)
{
    WorkingDirectory enter(dataFolder());
    MyGame game;
    // As every test's video mode: the masks are then read at full speed.
    GFX::setBPP(32);
    ASSERT_EQ(game.startUp(), 0);
    const Plan plan = planRoute(*game.input);
    ASSERT_FALSE(plan.village.empty());
    ASSERT_FALSE(plan.forest.empty());

    Keyboard keys;
    Pilot village(plan.village), forest(plan.forest);
    std::vector<std::string> screens;
    std::vector<int> partsSeen;
    int levelFrames = 0;
    bool endedAtTheRight = false;
    for (int pass = 0; pass < 20000; ++pass)
    {
        // Every pass runs a frame at once: the test does not wait for the
        // frame timer.
        if (game.frameTimer->started)
            game.frameTimer->startTicks = SDL_GetTicks() - 1000;
        const char* screen = dynamic_cast<StateTitle*>(game.state)     ? "title"
                             : dynamic_cast<StateStory*>(game.state)   ? "story"
                             : dynamic_cast<StateLevel*>(game.state)   ? "level"
                             : dynamic_cast<StateCredits*>(game.state) ? "credits"
                                                                       : "other";
        if (screens.empty() || screens.back() != screen)
        {
            screens.push_back(screen);
            keys.releaseAll();
        }
        if (auto* level = dynamic_cast<StateLevel*>(game.state))
        {
            ++levelFrames;
            const Environment& world = Environment::getInstance();
            if (partsSeen.empty() || partsSeen.back() != world.currentPart)
                partsSeen.push_back(world.currentPart);
            const Hero& hero = level->hero;
            if (!level->ending && hero.pendingX <= 0 && !world.partChangePending)
                (world.currentPart == 1 ? village : forest).steer(hero, keys);
            if (level->ending && !endedAtTheRight)
                endedAtTheRight = Hud::getInstance().health > 0 && hero.x - Camera::getInstance().x > 760 &&
                                  world.currentPart == 2;
        }
        else if (screens.back() == "title" || screens.back() == "story")
            keys.set(SDLK_RETURN, pass % 4 < 2); // pressed again and again
        if (!game.stateLoop())
            break;
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"other", "title", "story", "level", "credits"}));
    EXPECT_EQ(partsSeen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(endedAtTheRight) << "the level did not end at the right of the forest";
    EXPECT_TRUE(game.state->quit) << "the credits end the game";
    EXPECT_GT(levelFrames, 100);
}
