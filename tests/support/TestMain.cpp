// The main of every test program. It makes SDL headless before anything can
// touch it: without the dummy drivers SDL 1.2 falls back to a terminal video
// driver that writes escape codes to standard output.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

// Sanitizer settings of every test program: stop at the first report, and
// pass over leaks inside system libraries that the tests cannot release.
extern "C" const char* __asan_default_options()
{
    return "halt_on_error=1:abort_on_error=1:detect_leaks=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libasound\n";
}

namespace
{
// SDL turns SIGTERM and SIGINT into a quit event once its video or events
// start, but only where the signal still has its default handler. A test
// program never reads that event, so a hung test would ignore the signal a
// runner sends to end it. This handler takes the place of the default one
// (so SDL leaves it alone) and ends the program as the default would.
void endOnSignal(int signal)
{
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void keepSignalsEndingTheProgram()
{
    for (const int signal : {SIGTERM, SIGINT})
    {
        struct sigaction action = {};
        action.sa_handler = endOnSignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}
}

int main(int argc, char** argv)
{
    keepSignalsEndingTheProgram();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Where the build wrote the game's data folder, unless a caller says otherwise.
    setenv("VANTOR_DATA_DIR", VANTOR_TEST_DATA_DIR, 0);
    testing::InitGoogleTest(&argc, argv);
    // Death tests fork; the thread-safe style re-executes the test binary so
    // that SDL state of the parent is not shared with the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // SDL_Init starts SDL's tick counter, which every Timer reads.
    SDL_Init(0);
    const int result = RUN_ALL_TESTS();
    SDL_Quit();
    return result;
}
