// A level whose first part names itself as its previous part, played in a
// real X server on a copy of the data folder: walked out at the left edge,
// the part stays on the screen, the game prints one error line and keeps to
// a small share of a core, and SELECT ends it. Run under xvfb-run (see the
// test list).
#include "DataFolderCopy.h"
#include "GameWindow.h"
#include "VideoFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const int START_MS = 30000;
const int SCREEN_MS = 90000;
const int EXIT_MS = 30000;
const int TOLERANCE = 12;
// How long the part must stay on the screen once the hero is out.
const int STAY_MS = 4000;

// The piece of a picture that lies in the area, as a picture of its own.
Shot crop(SDL_Surface* picture, const SDL_Rect& area)
{
    SDL_Surface* piece = SDL_CreateRGBSurface(SDL_SWSURFACE, area.w, area.h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (piece != nullptr && picture != nullptr)
    {
        SDL_Rect from = area;
        SDL_BlitSurface(picture, &from, piece, nullptr);
    }
    return Shot(piece, [](SDL_Surface* s) {
        if (s != nullptr)
            SDL_FreeSurface(s);
    });
}

// Sampled points below the HUD in the red of the hero's umbrella, which
// nothing else in the village's first screen shows.
int umbrellaPoints(SDL_Surface* shot)
{
    int found = 0;
    for (int y = 100; y < shot->h; y += 2)
        for (int x = 0; x < shot->w; x += 2)
        {
            const Rgb c = pixelRgb(shot, x, y);
            found += std::abs(c.r - 214) <= TOLERANCE && std::abs(c.g - 40) <= TOLERANCE && std::abs(c.b - 44) <= TOLERANCE;
        }
    return found;
}

// The processor time the process has used so far, in clock ticks.
long cpuTicks(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    // The name (field 2) holds no blank here; user and system time are
    // fields 14 and 15.
    for (int n = 1; n <= 13 && stat >> field; ++n)
    {
    }
    long user = 0, system = 0;
    stat >> user >> system;
    return user + system;
}

} // namespace

TEST(SelfNamedPartWindow, WalkedOutAtTheLeftThePartStaysOnTheScreen)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run this test in an X server (xvfb-run)";
    ASSERT_NE(std::getenv("VANTOR_DATA_DIR"), nullptr);
    ASSERT_TRUE(GameWindow::waitForServer(START_MS)) << "the X server does not answer";
    DataFolderCopy dir;
    std::string level = dir.read("levels/Level1.txt");
    const size_t previous = level.find("previous=(2)");
    ASSERT_NE(previous, std::string::npos);
    dir.replace("levels/Level1.txt", level.replace(previous, 12, "previous=(1)"));

    GameWindow window(VANTOR_LUMBROOK, dir.path(), VANTOR_SHOT_DIR);
    ASSERT_TRUE(window.start(START_MS)) << window.process().output() << window.process().errors();
    Subprocess& game = window.process();

    // Through the title and the story into the level: START, held until the
    // level shows, takes both.
    Shot plate = Pictures::load(Pictures::dataFile("images/Title_PressStart.png"));
    Shot far = Pictures::load(Pictures::dataFile("images/Level1_1_Far.png"));
    Shot main = Pictures::load(Pictures::dataFile("images/Level1_1_Main.png"));
    ASSERT_TRUE(plate && far && main);
    ASSERT_TRUE(window.waitForScreen(
        "self-title", [&](SDL_Surface* s) { return Pictures::match(s, plate.get(), 320, 368, 40, true) > 0.9; },
        SCREEN_MS))
        << game.errors();
    // The village as the level shows it first: the sky of the far layer and
    // the lane of the main layer, the camera at (180, 655).
    Shot sky = crop(far.get(), {300, 0, 320, 50});
    Shot lane = crop(main.get(), {180, 655 + 360, 800, 40});
    auto villageShown = [&](SDL_Surface* s) {
        return Pictures::match(s, sky.get(), 300, 0, TOLERANCE) > 0.8 &&
               Pictures::match(s, lane.get(), 0, 360, TOLERANCE) > 0.8;
    };
    window.keyDown("Return");
    const bool levelShown = static_cast<bool>(window.waitForScreen(
        "self-level", [&](SDL_Surface* s) { return villageShown(s) && umbrellaPoints(s) > 50; }, SCREEN_MS));
    window.keyUp("Return");
    ASSERT_TRUE(levelShown) << game.errors();

    // Walking left until the hero has left the screen; a few steps later it
    // is past the edge.
    window.keyDown("Left");
    EXPECT_TRUE(window.waitForScreen(
        "self-out", [&](SDL_Surface* s) { return villageShown(s) && umbrellaPoints(s) == 0; }, SCREEN_MS));
    // The part stays: no fade to black and no new part, however long the
    // hero pushes against the edge; the game meanwhile uses far less than
    // the whole core that a part reloading for ever takes. A busy machine
    // only lowers the share.
    const long ticksBefore = cpuTicks(game.processId());
    const Uint32 start = SDL_GetTicks();
    int shots = 0, without = 0;
    while (SDL_GetTicks() - start < static_cast<Uint32>(STAY_MS))
    {
        // One screenshot each time: every one must show the part.
        ++shots;
        without += !window.waitForScreen("self-stays", villageShown, 1);
    }
    EXPECT_EQ(without, 0) << "screenshots without the part, of " << shots;
    const double seconds = (SDL_GetTicks() - start) / 1000.0;
    const double share = (cpuTicks(game.processId()) - ticksBefore) / (seconds * sysconf(_SC_CLK_TCK));
    RecordProperty("coreShare", std::to_string(share));
    EXPECT_LT(share, 0.5) << "of one core over " << seconds << " s";
    window.keyUp("Left");

    window.keyDown("Shift_R");
    const bool ended = game.waitForExit(EXIT_MS);
    window.keyUp("Shift_R");
    ASSERT_TRUE(ended) << game.output();
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    EXPECT_EQ(game.output(), "Vantor says: No command line args provided.\n"
                             "Vantor says: No errors detected.\n"
                             "Vantor says: Parser Error. Check script. levels/Level1.txt: Part1 names itself as its "
                             "previous part; it has none\n"
                             "Vantor says: Shutting Down.\n"
                             "Vantor says: Goodbye! ^_^\n");
}
