// The main of every test program. It makes SDL headless before anything can
// touch it: without the dummy drivers SDL 1.2 falls back to a terminal video
// driver that writes escape codes to standard output.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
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
