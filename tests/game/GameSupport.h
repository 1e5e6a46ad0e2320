#ifndef GAMESUPPORT_H
#define GAMESUPPORT_H

// Helpers of the game tests: masks painted in memory, the working directory
// moved for the length of a test, and the pad's buttons set by hand.
#include "CollisionMask.h"
#include "VirtualPad.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace GameSupport
{
struct Paint
{
    Uint8 r, g, b;
};
constexpr Paint BLACK_PAINT{0, 0, 0};
constexpr Paint WHITE_PAINT{255, 255, 255};
constexpr Paint RED_PAINT{255, 0, 0};
constexpr Paint EMPTY_PAINT{0, 0, 255};

// A w x h mask of empty space (32 bits per pixel).
std::unique_ptr<CollisionMask> makeMask(int w, int h);
void paint(CollisionMask& mask, int x, int y, int w, int h, Paint colour);

// The generated data folder.
std::string dataFolder();

// Changes the working directory and goes back when it ends.
class WorkingDirectory
{
public:
    explicit WorkingDirectory(const std::string& dir);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::string previous;
};

// The current player's buttons of a pad: the hero reads left, right, x, a.
struct Buttons
{
    bool left = false;
    bool right = false;
    bool jump = false;
    bool attack = false;
};
void setButtons(VirtualPad& pad, const Buttons& b);
}

#endif
