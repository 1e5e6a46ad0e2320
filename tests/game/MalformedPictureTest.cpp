// A malformed picture in place of one of the game's: the 62-byte BMP whose
// bit count is above 255, which SDL_image decodes to a surface that cannot
// be converted. The game reports the picture and plays on without it, as
// without a missing file: the real program on its title screen, and the
// level screen with a layer, the mask and a sprite sheet of the hero broken.
#include "BmpFile.h"
#include "Effect.h"
#include "GameFixture.h"
#include "GameStateId.h"
#include "StateLevel.h"
#include "StdoutCapture.h"
#include "Subprocess.h"
#include "TempDir.h"
#include "WorkingDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A copy of the data folder with the given pictures replaced by the
// malformed one.
void copyDataWithBrokenPictures(const TempDir& copy, const std::vector<std::string>& pictures)
{
    const char* data = std::getenv("VANTOR_DATA_DIR");
    ASSERT_NE(data, nullptr);
    std::filesystem::copy(data, copy.path(), std::filesystem::copy_options::recursive);
    for (const std::string& picture : pictures)
        copy.write(picture, bmpWithBitCountAbove255());
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class MalformedPictureLevelTest : public GameFixture
{
};

// Run in a virtual X server of its own: starts the game ($1), puts the
// pointer on its window (without a window manager the keys go to the window
// under it), waits for the file $2 to appear and then holds SELECT (right
// shift) down for a while; ends as the game ends.
const char* const SELECT_SCRIPT = "\"$1\" & game=$!\n"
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
                                  "xdotool keydown Shift_R; sleep 0.5; xdotool keyup Shift_R\n"
                                  "wait $game\n";
} // namespace

TEST(MalformedPictureProgramTest, TheGameSaysWhichPictureItCannotLoadPlaysOnAndEndsOnSelect)
{
    // The title's logo and the first splash logo, both shown at once.
    const std::vector<std::string> broken = {"images/Title_Logo.png", "images/Corvane.png"};
    TempDir copy;
    copyDataWithBrokenPictures(copy, broken);
    const std::string go = copy.file("select-now");
    Subprocess game({"xvfb-run", "-a", "-s", "-screen 0 800x480x24 -noreset", "sh", "-c", SELECT_SCRIPT, "sh",
                     VANTOR_LUMBROOK, go},
                    copy.path(),
                    {{"SDL_VIDEODRIVER", "x11"},
                     {"SDL_AUDIODRIVER", "dummy"},
                     // The X11 library's own leaks would fail a sanitizer build of the game.
                     {"LSAN_OPTIONS", "suppressions=" VANTOR_LSAN_SUPPRESSIONS ":print_suppressions=0"}});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.waitForOutput(broken[0], 60000)) << game.output() << game.errors();
    // Some frames of the first logo, without its picture.
    game.idle(1500);
    ASSERT_FALSE(game.exited()) << game.output() << game.errors();
    copy.write("select-now", "");
    ASSERT_TRUE(game.waitForExit(60000)) << game.output();
    EXPECT_EQ(game.exitCode(), 0) << game.output() << game.errors();

    // The usual report lines, and one error line for each broken picture.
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

TEST_F(MalformedPictureLevelTest, TheLevelPlaysOnWithoutABrokenLayerMaskOrSheetAndEndsOnSelect)
{
    TempDir copy;
    copyDataWithBrokenPictures(copy, {"images/Level1_1_Main.png", "images/Level1_1_Mask.png",
                                      "images/Hero_WalkingRight.png"});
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
