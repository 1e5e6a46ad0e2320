/*
 * Drives the real game from outside through command-line tools, each run as a Subprocess with a
 * 15-second limit: xdotool finds the window, focuses it and sends keys, and import captures the
 * screen. start must succeed before any key or screenshot, since waitForWindow records the
 * window's id and position, which screenshot needs to cut out its 800 by 480 area. The Pictures
 * functions load reference images as 32-bit RGB copies and measure how much of one a screenshot
 * shows.
 */
#include "GameWindow.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

const int TOOL_TIMEOUT_MS = 15000;

void freeSurface(SDL_Surface* s)
{
    if (s != nullptr)
        SDL_FreeSurface(s);
}

// A Shot cannot be built without its deleter, null or not.
Shot noShot()
{
    return Shot(nullptr, freeSurface);
}

// A 32-bit copy of any surface, so that every comparison reads one format.
Shot toRgb32(SDL_Surface* source)
{
    if (source == nullptr)
        return noShot();
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, source->w, source->h, 32, 0x00FF0000, 0x0000FF00,
                                             0x000000FF, 0);
    if (copy != nullptr)
    {
        // Per-surface alpha and the colour key are turned off on the source, so the blit copies
        // every pixel as it is, key colour included; the source itself is changed by this.
        SDL_SetAlpha(source, 0, 255);
        SDL_SetColorKey(source, 0, 0);
        SDL_BlitSurface(source, nullptr, copy, nullptr);
    }
    return Shot(copy, freeSurface);
}

// The tool's exit code, or -1 when it could not be started or ran past the limit.
int tool(const std::vector<std::string>& argv, std::string* output = nullptr)
{
    return Subprocess::run(argv, TOOL_TIMEOUT_MS, output);
}

} // namespace

GameWindow::GameWindow(const std::string& program, const std::string& dataDir, const std::string& shotDir)
    : program(program), dataDir(dataDir), shotDir(shotDir)
{
    tool({"mkdir", "-p", shotDir});
}

bool GameWindow::waitForServer(int timeoutMs)
{
    const Uint32 start = SDL_GetTicks();
    // xdpyinfo exits with 0 once it reaches the display; it is tried again every 200 ms.
    while (tool({"xdpyinfo"}) != 0)
    {
        if (static_cast<int>(SDL_GetTicks() - start) > timeoutMs)
            return false;
        SDL_Delay(200);
    }
    return true;
}

bool GameWindow::start(int timeoutMs)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        // Each attempt replaces game; the Subprocess of the attempt before is destroyed, which
        // kills it if it still runs.
        game = std::make_unique<Subprocess>(
            std::vector<std::string>{program}, dataDir,
            Subprocess::Environment{{"SDL_VIDEODRIVER", "x11"},
                                    {"SDL_AUDIODRIVER", "dummy"},
                                    // A sanitizer build of the game would otherwise end in
                                    // failure over the X11 library's own leaks.
                                    {"LSAN_OPTIONS", "suppressions=" VANTOR_LSAN_SUPPRESSIONS
                                                     ":print_suppressions=0"}});
        if (!game->started())
            return false;
        if (waitForWindow(timeoutMs))
            return true;
        // A game that showed no window is given time to end so that its output is complete; any
        // failure but the X11 message gives up at once.
        game->waitForExit(timeoutMs);
        if (game->output().find("Couldn't open X11 display") == std::string::npos)
            return false;
        std::fprintf(stderr, "The game could not reach the X server; starting it again.\n");
        waitForServer(timeoutMs);
    }
    return false;
}

bool GameWindow::waitForWindow(int timeoutMs)
{
    const Uint32 start = SDL_GetTicks();
    while (static_cast<int>(SDL_GetTicks() - start) < timeoutMs && !game->exited())
    {
        std::string found;
        // The anchored pattern matches the title exactly; of several windows, the first line of
        // xdotool's output is used.
        if (tool({"xdotool", "search", "--name", "^Lumbrook$"}, &found) == 0 && !found.empty())
        {
            windowId = found.substr(0, found.find('\n'));
            std::string geometry;
            tool({"xdotool", "getwindowgeometry", "--shell", windowId}, &geometry);
            std::istringstream lines(geometry);
            for (std::string line; std::getline(lines, line);)
            {
                if (line.rfind("X=", 0) == 0)
                    windowX = std::atoi(line.c_str() + 2);
                if (line.rfind("Y=", 0) == 0)
                    windowY = std::atoi(line.c_str() + 2);
            }
            // There is no window manager: the keys go where the focus is.
            tool({"xdotool", "mousemove", std::to_string(windowX + 400), std::to_string(windowY + 240)});
            tool({"xdotool", "windowfocus", windowId});
            return true;
        }
        // Reading the game's output meanwhile keeps its pipes from filling; idle returns early
        // once the game has ended and its pipes are closed, and exited() then ends the loop.
        game->idle(200);
    }
    return false;
}

Shot GameWindow::holdKeyUntil(const std::string& key, const std::string& name,
                              const std::function<bool(SDL_Surface*)>& shows, int timeoutMs)
{
    // keyUp runs whether or not the screen ever showed, so no key stays held.
    keyDown(key);
    Shot shot = waitForScreen(name, shows, timeoutMs);
    keyUp(key);
    return shot;
}

void GameWindow::keyDown(const std::string& key)
{
    tool({"xdotool", "keydown", key});
}

void GameWindow::keyUp(const std::string& key)
{
    tool({"xdotool", "keyup", key});
}

Shot GameWindow::screenshot(const std::string& file)
{
    // import grabs the whole root window into file; the window's area is then cut out at the
    // position waitForWindow found, with alpha blending off so the colours are copied as loaded.
    if (tool({"import", "-window", "root", file}) != 0)
        return noShot();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr)
        return noShot();
    // Only the window's own area counts.
    SDL_Surface* window = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 480, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    SDL_Rect area = {static_cast<Sint16>(windowX), static_cast<Sint16>(windowY), 800, 480};
    SDL_SetAlpha(loaded, 0, 255);
    SDL_BlitSurface(loaded, &area, window, nullptr);
    SDL_FreeSurface(loaded);
    return Shot(window, freeSurface);
}

Shot GameWindow::waitForScreen(const std::string& name, const std::function<bool(SDL_Surface*)>& shows,
                               int timeoutMs)
{
    // Every shot overwrites the same file, so the one left is the last taken.
    const std::string file = shotDir + "/" + name + ".png";
    const Uint32 start = SDL_GetTicks();
    // A game that has exited ends the wait at once with a null Shot.
    while (static_cast<int>(SDL_GetTicks() - start) < timeoutMs && !game->exited())
    {
        Shot shot = screenshot(file);
        if (shot && shows(shot.get()))
            return shot;
        // No pause between shots beyond reading what the game printed: a
        // short screen (a flash, a blink) is easily missed between them.
        game->idle(10);
    }
    return noShot();
}

namespace Pictures
{
bool similar(const Rgb& actual, const Rgb& expected, int tolerance)
{
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

std::string dataFile(const std::string& file)
{
    const char* dir = std::getenv("VANTOR_DATA_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/" + file;
}

Shot load(const std::string& file)
{
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // The loaded surface is freed once its 32-bit copy is made; a missing file gives a null Shot.
    Shot shot = toRgb32(loaded);
    freeSurface(loaded);
    return shot;
}

Shot compose(const std::string& below, const std::string& above, int x, int y)
{
    Shot base = load(below);
    Shot top = load(above);
    if (!base || !top)
        return noShot();
    // The colour at (0, 0) of the upper picture becomes its key, so its pixels of that colour
    // leave the lower one showing.
    const Rgb key = pixelRgb(top.get(), 0, 0);
    SDL_SetColorKey(top.get(), SDL_SRCCOLORKEY, SDL_MapRGB(top->format, key.r, key.g, key.b));
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(top.get(), nullptr, base.get(), &at);
    return base;
}

double match(SDL_Surface* shot, SDL_Surface* picture, int x, int y, int tolerance, bool keyed)
{
    if (shot == nullptr || picture == nullptr)
        return 0.0;
    const Rgb key = pixelRgb(picture, 0, 0);
    int sampled = 0;
    int matched = 0;
    // Every fourth pixel in each direction is sampled: an 800 by 480 picture gives 200 by 120,
    // 24000 points. Points off the shot and, when keyed, points of the key colour count neither
    // way.
    for (int py = 0; py < picture->h; py += 4)
    {
        for (int px = 0; px < picture->w; px += 4)
        {
            const int sx = x + px;
            const int sy = y + py;
            if (sx < 0 || sy < 0 || sx >= shot->w || sy >= shot->h)
                continue;
            const Rgb expected = pixelRgb(picture, px, py);
            if (keyed && expected == key)
                continue;
            ++sampled;
            if (similar(pixelRgb(shot, sx, sy), expected, tolerance))
                ++matched;
        }
    }
    // No sampled point, as with a picture wholly off the shot, gives 0.
    return sampled == 0 ? 0.0 : static_cast<double>(matched) / sampled;
}
}
