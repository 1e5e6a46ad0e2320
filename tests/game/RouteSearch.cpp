/*
 * Finds where the hero can stand in the current level part by breadth-first search, simulating
 * each candidate move through the hero's own `handleInput` and `update` with the pad's buttons set
 * frame by frame. `place` puts the hero at a position before each `run`, which plays one move
 * until the hero stands again, leaves the part, or 200 frames pass. `search` records how each
 * standing place was first reached and rebuilds the moves to the wanted exit from those records.
 * The hero, the pad, the Environment singleton and the items' `reached` flags are changed as the
 * search goes.
 */
#include "RouteSearch.h"

#include "Environment.h"
#include "GameSupport.h"

#include <deque>
#include <map>
#include <utility>

namespace RouteSearch
{
namespace
{
// The result of one move: a landing position when `standing` is set, or the edge it left by;
// neither is set when 200 frames pass without either.
struct Outcome
{
    bool standing = false;
    Exit exit = NO_EXIT;
    int x = 0, y = 0;
};

void place(Hero& hero, int x, int y, int vy, Facing facing)
{
    // `move` takes offsets, so the difference from the current position places the hero at (x, y).
    hero.move(x - hero.x, y - hero.y);
    hero.vy = vy;
    hero.airborne = vy != Hero::STANDING;
    hero.attacking = false;
    hero.facing = facing;
    hero.pendingX = -1;
}

Outcome run(Hero& hero, VirtualPad& pad, const Move& m, std::vector<Target>& items)
{
    Outcome out;
    const Environment& world = Environment::getInstance();
    for (int f = 0; f < 200; ++f)
    {
        GameSupport::Buttons b;
        keysOf(m, f, b.left, b.right, b.jump);
        GameSupport::setButtons(pad, b);
        hero.handleInput();
        hero.update();
        // The hero's pick-up box spans from x+60 to x+120 and from y+12 to y+112; for example, a
        // hero at (100, 0) touches an item at (170, 80), since 160 < 210 and 12 < 120.
        for (Target& t : items)
            if (!t.reached && hero.x + 60 < t.x + 40 && t.x < hero.x + 120 && hero.y + 12 < t.y + 40 &&
                t.y < hero.y + 112)
                t.reached = true;
        // Past an edge the level screen takes over.
        if (hero.x < 0 || hero.x > world.partWidth + 760)
        {
            // A move that leaves the part is not followed further, because the level screen would
            // then load another part.
            out.exit = hero.x < 0 ? LEFT_EXIT : RIGHT_EXIT;
            return out;
        }
        // Frame 0 is skipped because the hero still stands where it started before the move takes
        // effect.
        if (f > 0 && hero.vy == Hero::STANDING && !hero.airborne)
        {
            out.standing = true;
            out.x = hero.x;
            out.y = hero.y;
            return out;
        }
    }
    return out;
}
}

void keysOf(const Move& m, int f, bool& left, bool& right, bool& jump)
{
    // For example, with {1, true, 10, 200}, RIGHT is held in frames 10 to 199 and the jump is
    // pressed only in frame 0; a move with a dir of 0 holds no direction.
    const bool held = m.dir != 0 && f >= m.from && f < m.to;
    left = held && m.dir < 0;
    right = held && m.dir > 0;
    jump = m.jump && f == 0;
}

Result search(Hero& hero, VirtualPad& pad, int x, int y, std::vector<Target>& items, Exit wanted)
{
    // The moves are a one-frame step either way and a jump in place, then, for each direction,
    // jumps holding it for 8, 16 or 200 frames and a jump that holds it only from frame 10.
    std::vector<Move> moves = {{-1, false, 0, 1}, {1, false, 0, 1}, {0, true, 0, 0}};
    for (int dir : {-1, 1})
    {
        for (int to : {8, 16, 200})
            moves.push_back({dir, true, 0, to});
        moves.push_back({dir, true, 10, 200});
    }
    Result result;
    // The hero is dropped at (x, y) while falling and left without input until it lands; if it
    // never lands, the result stays empty.
    place(hero, x, y, 16, FACING_RIGHT);
    const Outcome first = run(hero, pad, {0, false, 0, 0}, items);
    if (!first.standing)
        return result;

    using Place = std::pair<int, int>;
    // Each place found, with the place and move it was reached by.
    std::map<Place, std::pair<Place, int>> from = {{{first.x, first.y}, {{first.x, first.y}, -1}}};
    std::deque<Place> open = {{first.x, first.y}};
    bool found = false;
    Place last{}, exitFrom{};
    int exitMove = -1;
    // The search stops at 20000 places, so a part with more places is searched only partly.
    while (!open.empty() && from.size() < 20000)
    {
        const Place p = open.front();
        open.pop_front();
        for (int k = 0; k < static_cast<int>(moves.size()); ++k)
        {
            const Move& m = moves[k];
            // A turn on the ground costs a frame and no distance, so the
            // hero starts each move already facing its way.
            place(hero, p.first, p.second, Hero::STANDING, m.dir < 0 ? FACING_LEFT : FACING_RIGHT);
            const Outcome o = run(hero, pad, m, items);
            result.leftExit = result.leftExit || o.exit == LEFT_EXIT;
            result.rightExit = result.rightExit || o.exit == RIGHT_EXIT;
            // Only the first exit found is kept; in breadth-first order, that route takes the
            // fewest moves.
            if (!found && o.exit != NO_EXIT && o.exit == wanted)
            {
                found = true;
                exitFrom = p;
                exitMove = k;
            }
            const Place q{o.x, o.y};
            // `emplace` fails for a place already known, so each place is queued once and keeps
            // the first move that reached it.
            if (o.standing && from.emplace(q, std::make_pair(p, k)).second)
                open.push_back(q);
        }
    }
    result.places = from.size();
    if (found)
    {
        result.route.push_back(moves[exitMove]);
        last = exitFrom;
        // The starting place points to itself with a move of -1, which ends the walk back.
        while (from.at(last).second >= 0)
        {
            result.route.insert(result.route.begin(), moves[from.at(last).second]);
            last = from.at(last).first;
        }
    }
    return result;
}
}
