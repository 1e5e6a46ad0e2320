// The real program, started as a player starts it, in the data folder.
#include "Subprocess.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const std::string PREFIX = "Vantor says: ";

class ProgramTest : public testing::Test
{
protected:
    std::string dataDir() const
    {
        const char* data = std::getenv("VANTOR_DATA_DIR");
        return data != nullptr ? data : "";
    }

    Subprocess::Environment headless(const std::string& video = "dummy") const
    {
        return {{"SDL_VIDEODRIVER", video}, {"SDL_AUDIODRIVER", "dummy"}};
    }

    std::string lines(std::initializer_list<const char*> messages) const
    {
        std::string text;
        for (const char* m : messages)
            text += PREFIX + m + "\n";
        return text;
    }

    // Runs the program until it is under way, then asks it to end as the
    // system does (SIGTERM) or a closed terminal does (SIGHUP).
    void runAndTerminate(const std::vector<std::string>& argv, const std::string& expected, int sig = SIGTERM,
                         int startMs = 30000)
    {
        Subprocess game(argv, dataDir(), headless());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.waitForOutput("No errors detected.\n", startMs)) << game.output() << game.errors();
        // Some frames of the title screen.
        SDL_Delay(600);
        ASSERT_FALSE(game.exited()) << game.output() << game.errors();
        game.signal(sig);
        ASSERT_TRUE(game.waitForExit(30000));
        EXPECT_EQ(game.exitCode(), 0) << game.errors();
        EXPECT_EQ(game.output(), expected);
    }
};

TEST_F(ProgramTest, WithoutArgumentsItRunsAndEndsCleanlyOnTermination)
{
    runAndTerminate({VANTOR_LUMBROOK}, lines({"No command line args provided.", "No errors detected.",
                                              "Shutting Down.", "Goodbye! ^_^"}));
}

TEST_F(ProgramTest, AnInvalidOptionIsReportedAndTheGameStillStarts)
{
    runAndTerminate({VANTOR_LUMBROOK, "-x"},
                    lines({"Invalid command line.", "No errors detected.", "Shutting Down.", "Goodbye! ^_^"}));
}

TEST_F(ProgramTest, ClosingTheTerminalEndsTheGameCleanly)
{
    runAndTerminate({VANTOR_LUMBROOK}, lines({"No command line args provided.", "No errors detected.",
                                              "Shutting Down.", "Goodbye! ^_^"}),
                    SIGHUP);
}

TEST_F(ProgramTest, ASignalFromTheFirstMomentItIsTakenEndsTheGameCleanly)
{
    // Sent as soon as the program has taken the signal over, while it is
    // still starting up: the request to end must not be lost on the way.
    for (const int sig : {SIGTERM, SIGHUP})
    {
        SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGHUP");
        Subprocess game({VANTOR_LUMBROOK}, dataDir(), headless());
        ASSERT_TRUE(game.started());
        // The first line comes before SDL starts (and after the test's own
        // handlers are gone with the exec).
        ASSERT_TRUE(game.waitForOutput("provided.\n", 30000)) << game.output() << game.errors();
        for (int waited = 0; !Subprocess::catches(game.processId(), sig); ++waited)
        {
            ASSERT_LT(waited, 30000) << "the program never takes the signal over";
            game.idle(0);
            ASSERT_FALSE(game.exited()) << game.output() << game.errors();
            usleep(1000);
        }
        game.signal(sig);
        ASSERT_TRUE(game.waitForExit(30000)) << "the request to end was lost";
        EXPECT_EQ(game.exitCode(), 0) << game.errors();
        EXPECT_EQ(game.output(), lines({"No command line args provided.", "No errors detected.", "Shutting Down.",
                                        "Goodbye! ^_^"}));
    }
}

TEST_F(ProgramTest, AControlMapWithoutEndGivesTheBuiltInMapAtOnce)
{
    // /dev/zero is read up to the bound on text files and refused there; the
    // game starts on its built-in map as for any unreadable map (without the
    // bound it filled memory and never started). The wait for the start is
    // generous for a loaded machine, where the start takes well under a
    // second, and short enough that a reader without the bound is stopped
    // before it takes all memory. The file name is looked at as an option
    // too, hence the first line.
    runAndTerminate({VANTOR_LUMBROOK, "-C", "/dev/zero"},
                    lines({"Invalid command line.", "No errors detected.", "Shutting Down.", "Goodbye! ^_^"}), SIGTERM,
                    10000);
}

TEST_F(ProgramTest, AFailedStartEndsByItselfInFailureWithTheStartUpError)
{
    Subprocess game({VANTOR_LUMBROOK}, dataDir(), headless("no_such_driver"));
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.waitForExit(30000)) << "the program hangs after a failed start";
    EXPECT_NE(game.exitCode(), 0);
    const std::string out = game.output();
    const std::string first = lines({"No command line args provided."});
    ASSERT_EQ(out.substr(0, first.size()), first) << out;
    // The start-up line carries SDL's own reason after the message.
    const std::string failed = PREFIX + "SDL failed to initialise.";
    EXPECT_EQ(out.compare(first.size(), failed.size(), failed), 0) << out;
    const std::string last = lines({"Shutting Down.", "Goodbye! ^_^"});
    ASSERT_GE(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last) << out;
}

} // namespace
