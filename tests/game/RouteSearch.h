#ifndef ROUTESEARCH_H
#define ROUTESEARCH_H

// A search over what the player can do in the current level part, run
// through the hero's own input and update on the part's mask: from each
// place the hero stands, walk a step or jump while holding a direction for
// part of the flight, until it stands again. It finds every place the hero
// can stand, the items its pick-up box touches, the part's exits, and the
// moves that lead from the start to an exit.
#include "Hero.h"
#include "VirtualPad.h"

#include <vector>

namespace RouteSearch
{
struct Target
{
    int x, y;
    bool reached = false;
};

// A direction held from frame `from` to before frame `to`, with or without
// a jump in frame 0.
struct Move
{
    int dir;
    bool jump;
    int from, to;
};

enum Exit
{
    NO_EXIT,
    LEFT_EXIT,
    RIGHT_EXIT
};

struct Result
{
    size_t places = 0;
    bool leftExit = false;
    bool rightExit = false;
    // The moves from the first landing to the wanted exit; empty when it
    // is not reached.
    std::vector<Move> route;
};

// The keys of frame f of a move.
void keysOf(const Move& m, int f, bool& left, bool& right, bool& jump);

// Searches from where the hero comes down at (x, y), towards the exit
// wanted (whose route is kept).
Result search(Hero& hero, VirtualPad& pad, int x, int y, std::vector<Target>& items, Exit wanted);
}

#endif
