// The main of every test program. It makes SDL headless before anything can
// touch it: without the dummy drivers SDL 1.2 falls back to a terminal video
// driver that writes escape codes to standard output.
#include <SDL.h>
#include <gtest/gtest.h>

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

int main(int argc, char** argv)
{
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
