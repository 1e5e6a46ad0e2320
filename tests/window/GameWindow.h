#ifndef GAMEWINDOW_H
#define GAMEWINDOW_H

#include "Subprocess.h"
#include "VideoFixture.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

// A screenshot of the game's window, as an RGB picture the size of the
// window.
using Shot = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// The real game in the X server that the test runs in: started in the data
// folder, driven with xdotool keys and watched through screenshots taken
// with import. Screenshots are kept in a folder of the build.
class GameWindow
{
public:
    GameWindow(const std::string& program, const std::string& dataDir, const std::string& shotDir);

    // Waits until the X server answers.
    static bool waitForServer(int timeoutMs);
    // Starts the game and waits for its window to appear, then puts the
    // pointer and the keyboard focus on it. A start that could not reach the
    // X server (which a new server can refuse at first) is tried again.
    bool start(int timeoutMs);
    // Holds a key down until the screen shows that the game took it, as
    // waitForScreen watches it: a press and a release within one frame would
    // go unnoticed, and on a busy machine no fixed time is sure to span a
    // frame.
    Shot holdKeyUntil(const std::string& key, const std::string& name,
                      const std::function<bool(SDL_Surface*)>& shows, int timeoutMs);
    // For keys held while the screen is watched, e.g. walking until a screen
    // shows.
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);

    // Screenshots, one right after the other, until the condition holds on
    // one of them or the time runs out; the last one is kept as <name>.png.
    // Null when it never held.
    Shot waitForScreen(const std::string& name, const std::function<bool(SDL_Surface*)>& shows, int timeoutMs);

    Subprocess& process() { return *game; }

private:
    bool waitForWindow(int timeoutMs);
    Shot screenshot(const std::string& file);

    std::string program;
    std::string dataDir;
    std::unique_ptr<Subprocess> game;
    std::string shotDir;
    std::string windowId;
    int windowX = 0;
    int windowY = 0;
};

// Pictures of the data folder and how much of them a screenshot shows.
namespace Pictures
{
// Whether every channel lies within the tolerance. The comparisons run over
// whole screenshots many times a second, so they are plain (the tests'
// rgbNear builds a message for every point that differs).
bool similar(const Rgb& actual, const Rgb& expected, int tolerance);
// The path of a file of the data folder the test runs on (VANTOR_DATA_DIR).
std::string dataFile(const std::string& file);
// A picture file, as a 32-bit RGB surface; null when missing.
Shot load(const std::string& file);
// The picture with another drawn over it, keyed on the other's pixel (0, 0),
// at (x, y).
Shot compose(const std::string& below, const std::string& above, int x, int y);
// The share of the picture's pixels (every fourth in both directions) that
// the shot shows within the tolerance when the picture lies at (x, y); a
// keyed picture leaves out its key colour.
double match(SDL_Surface* shot, SDL_Surface* picture, int x, int y, int tolerance, bool keyed = false);
}

#endif
