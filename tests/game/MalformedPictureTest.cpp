// Malformed pictures in place of the game's. The 62-byte BMP whose bit
// count is above 255, which SDL_image decodes to a surface that cannot be
// converted; and pictures kept from the picture fuzz target, which SDL_image
// itself could not get through (it read some of them for ever and crashed on
// one). The game reports the picture and plays on without it, as without a
// missing file: the real program on its title screen, and the level screen
// with a layer, the mask and a sprite sheet of the hero broken.
#include "BmpFile.h"
#include "Effect.h"
#include "GameFixture.h"
#include "GameStateId.h"
#include "StateLevel.h"
#include "StdoutCapture.h"
#include "Subprocess.h"
#include "TempDir.h"
#include "WorkingDirectory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>

namespace
{
// More than this on standard error is a flood: SDL_image reading a PNG over
// and over wrote libpng's warning each time, megabytes a second.
const size_t FLOOD_BYTES = 1 << 20;

// A copy of the data folder with the given pictures replaced by the
// malformed one.
void copyDataWithBrokenPictures(const TempDir& copy, const std::vector<std::string>& pictures,
                                const std::string& malformed)
{
    const char* data = std::getenv("VANTOR_DATA_DIR");
    ASSERT_NE(data, nullptr);
    std::filesystem::copy(data, copy.path(), std::filesystem::copy_options::recursive);
    for (const std::string& picture : pictures)
        copy.write(picture, malformed);
}

// A picture kept from the picture fuzz target; empty when it is not there.
std::string keptPicture(const std::string& name)
{
    std::ifstream in(std::string(VANTOR_FUZZ_REGRESSIONS) + "/picture/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The start of what the program wrote to standard error, for a failure
// message that stays readable after a flood.
std::string errorsOf(const Subprocess& game)
{
    const size_t shown = 4096;
    if (game.errors().size() <= shown)
        return game.errors();
    return game.errors().substr(0, shown) + "\n... (" + std::to_string(game.errorBytes()) + " bytes in all)\n";
}

class MalformedPictureLevelTest : public GameFixture
{
};

// Run in a virtual X server of its own: starts the game ($1) and writes its
// process id to the file $3, puts the pointer on its window (without a
// window manager the keys go to the window under it), waits for the file $2
// to appear and then holds SELECT (right shift) down for a while; ends as
// the game ends, with its exit status.
const char* const SELECT_SCRIPT = "\"$1\" & game=$!\n"
                                  "echo $game > \"$3.part\" && mv \"$3.part\" \"$3\"\n"
                                  "window=\n"
                                  "while [ -z \"$window\" ] && kill -0 $game 2>/dev/null; do\n"
                                  "    sleep 0.1\n"
                                  "    window=$(xdotool search --name '^Lumbrook$' | head -n 1)\n"
                                  "done\n"
                                  "if [ -n \"$window\" ]; then\n"
                                  "    xdotool mousemove --window \"$window\" 400 240\n"
                                  "    xdotool windowfocus \"$window\"\n"
                                  "fi\n"
                                  "while [ ! -e \"$2\" ] && kill -0 $game 2>/dev/null; do sleep 0.1; done\n"
                                  "if kill -0 $game 2>/dev/null; then\n"
                                  "    xdotool keydown Shift_R; sleep 0.5; xdotool keyup Shift_R\n"
                                  "fi\n"
                                  "wait $game\n";

// The real program on a copy of the data folder, started by the script
// above in xvfb-run.
class ProgramInServer
{
public:
    explicit ProgramInServer(const TempDir& folder)
        : copy(folder), server({"xvfb-run", "-a", "-s", "-screen 0 800x480x24 -noreset", "sh", "-c", SELECT_SCRIPT,
                              "sh", VANTOR_LUMBROOK, folder.file("select-now"), folder.file("game-pid")},
                             folder.path(),
                             {{"SDL_VIDEODRIVER", "x11"},
                              {"SDL_AUDIODRIVER", "dummy"},
                              // The X11 library's own leaks would fail a sanitizer build of the game.
                              {"LSAN_OPTIONS", "suppressions=" VANTOR_LSAN_SUPPRESSIONS ":print_suppressions=0"}})
    {
    }

    // A game still running here (hung on a picture, or deaf to SIGTERM) is
    // killed, so that its script ends and xvfb-run takes the X server down
    // with it: the SIGKILL that Subprocess gives xvfb-run alone would leave
    // the game and the server running on their own.
    ~ProgramInServer()
    {
        if (!server.started() || server.exited())
            return;
        const int pid = gamePid(5000);
        if (pid > 0 && !server.exited())
        {
            kill(pid, SIGKILL);
            server.waitForExit(30000);
        }
    }

    ProgramInServer(const ProgramInServer&) = delete;
    ProgramInServer& operator=(const ProgramInServer&) = delete;

    Subprocess& process() { return server; }

    // Reads the output until it holds the text; false when the program ends,
    // floods standard error or the time runs out first.
    bool waitForOutput(const std::string& text, int timeoutMs)
    {
        const Uint32 start = SDL_GetTicks();
        while (!server.waitForOutput(text, 100))
        {
            if (server.exited() || server.errorBytes() >= FLOOD_BYTES ||
                static_cast<int>(SDL_GetTicks() - start) >= timeoutMs)
                return false;
        }
        return true;
    }

    // SELECT, which the script holds down.
    void select() { copy.write("select-now", ""); }

    // SIGTERM, as the system asks a program to end, sent to the game once
    // it has taken the signal over (before that it would end the game on the
    // spot, without its shutdown); false when it never does.
    bool terminate(int timeoutMs)
    {
        const Uint32 start = SDL_GetTicks();
        const int pid = gamePid(timeoutMs);
        if (pid <= 0)
            return false;
        while (!Subprocess::catches(pid, SIGTERM))
        {
            if (server.exited() || static_cast<int>(SDL_GetTicks() - start) >= timeoutMs)
                return false;
            server.idle(10);
        }
        return kill(pid, SIGTERM) == 0;
    }

private:
    // The game's process id once the script has written it down, 0 when it
    // has not within the time.
    int gamePid(int timeoutMs)
    {
        const Uint32 start = SDL_GetTicks();
        while (gameId == 0 && !server.exited() && static_cast<int>(SDL_GetTicks() - start) < timeoutMs)
        {
            const std::string written = copy.read("game-pid");
            if (!written.empty())
                gameId = std::stoi(written);
            else
                server.idle(50);
        }
        return gameId;
    }

    const TempDir& copy;
    Subprocess server;
    int gameId = 0;
};

enum class Ending
{
    SELECT,
    TERMINATION
};

// Runs the real program on the copy until it reports the first broken
// picture, lets it play on for a while and ends it; it ends cleanly, with
// the usual report lines and one error line for each broken picture, and
// without a flood of warnings.
void playOnAndEnd(const TempDir& copy, const std::vector<std::string>& broken, Ending ending)
{
    ProgramInServer program(copy);
    Subprocess& game = program.process();
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(program.waitForOutput(broken[0], 60000)) << game.output() << errorsOf(game);
    // Some frames of the first logo, without its picture.
    game.idle(1500);
    ASSERT_FALSE(game.exited()) << game.output() << errorsOf(game);
    if (ending == Ending::SELECT)
        program.select();
    else
        ASSERT_TRUE(program.terminate(30000)) << "the game never takes SIGTERM over\n" << game.output();
    ASSERT_TRUE(game.waitForExit(30000)) << game.output() << errorsOf(game);
    EXPECT_EQ(game.exitCode(), 0) << game.output() << errorsOf(game);
    EXPECT_LT(game.errorBytes(), FLOOD_BYTES) << errorsOf(game);

    const std::vector<std::string> lines = linesOf(game.output());
    const std::vector<std::string> usual = {"Vantor says: No command line args provided.",
                                            "Vantor says: No errors detected.", "Vantor says: Shutting Down.",
                                            "Vantor says: Goodbye! ^_^"};
    ASSERT_EQ(lines.size(), usual.size() + broken.size()) << game.output();
    EXPECT_EQ(lines.front(), usual.front());
    EXPECT_EQ(lines[lines.size() - 2], usual[2]);
    EXPECT_EQ(lines.back(), usual[3]);
    for (const std::string& picture : broken)
    {
        int naming = 0;
        for (const std::string& line : lines)
        {
            if (line.find(picture) != std::string::npos)
            {
                ++naming;
                EXPECT_EQ(line.rfind("Vantor says: Unable to open file.", 0), 0u) << line;
            }
        }
        EXPECT_EQ(naming, 1) << picture << " in\n" << game.output();
    }
}

// A kept picture as the title's logo, and how the game is asked to end.
struct KeptPicture
{
    const char* name;
    Ending ending;
};

// The name in test lists, rather than the bytes of the struct.
void PrintTo(const KeptPicture& picture, std::ostream* out)
{
    *out << picture.name;
}

class KeptPictureAsTitleLogoTest : public testing::TestWithParam<KeptPicture>
{
};
} // namespace

TEST(MalformedPictureProgramTest, TheGameSaysWhichPictureItCannotLoadPlaysOnAndEndsOnSelect)
{
    // The title's logo and the first splash logo, both shown at once.
    const std::vector<std::string> broken = {"images/Title_Logo.png", "images/Corvane.png"};
    TempDir copy;
    copyDataWithBrokenPictures(copy, broken, bmpWithBitCountAbove255());
    playOnAndEnd(copy, broken, Ending::SELECT);
}

TEST_P(KeptPictureAsTitleLogoTest, TheGameSaysItCannotLoadItPlaysOnAndEndsCleanly)
{
    const std::string malformed = keptPicture(GetParam().name);
    ASSERT_FALSE(malformed.empty()) << GetParam().name;
    TempDir copy;
    copyDataWithBrokenPictures(copy, {"images/Title_Logo.png"}, malformed);
    playOnAndEnd(copy, {"images/Title_Logo.png"}, GetParam().ending);
}

// The two that SDL_image read for ever end on SIGTERM, which the game could
// not act on while it was stuck in them; the one it crashed on, on SELECT.
INSTANTIATE_TEST_SUITE_P(FuzzTarget, KeptPictureAsTitleLogoTest,
                         testing::Values(KeptPicture{"png-cut-in-chrm", Ending::TERMINATION},
                                         KeptPicture{"xpm-rows-missing", Ending::SELECT},
                                         KeptPicture{"xcf-signature-alone", Ending::TERMINATION}),
                         [](const testing::TestParamInfo<KeptPicture>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

TEST_F(MalformedPictureLevelTest, TheLevelPlaysOnWithoutABrokenLayerMaskOrSheetAndEndsOnSelect)
{
    TempDir copy;
    copyDataWithBrokenPictures(copy,
                               {"images/Level1_1_Main.png", "images/Level1_1_Mask.png", "images/Hero_WalkingRight.png"},
                               bmpWithBitCountAbove255());
    WorkingDirectory enter(copy.path());
    StateLevel level;
    StdoutCapture out;
    begin(level);
    // The fade-in, and a walk to the right without the pictures.
    ASSERT_GT(framesUntil(level, 100, [] { return Effect::getInstance().alpha == 0; }), 0);
    press(SDLK_RIGHT);
    for (int n = 0; n < 60; ++n)
        frame(level);
    release(SDLK_RIGHT);
    frame(level);
    EXPECT_FALSE(level.quit);
    EXPECT_FALSE(level.needsChange);
    press(SDLK_RSHIFT);
    frame(level);
    EXPECT_TRUE(level.quit);
    EXPECT_EQ(level.nextState, static_cast<uint>(StateId::NONE));
    release(SDLK_RSHIFT);
    out.finish();
}
