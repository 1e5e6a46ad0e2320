// A test program that hangs after SDL's video has started must still end
// when a runner sends it SIGTERM, or a hang would stall CI.
#include "GFX.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Waits up to the given milliseconds for the child to end; its wait status,
// or -1 when it is still running.
int waitFor(pid_t child, int milliseconds)
{
    for (int waited = 0; waited <= milliseconds; waited += 10)
    {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return status;
        usleep(10000);
    }
    return -1;
}

TEST(TestProgramSignals, SigtermEndsAProgramHangingWithVideoStarted)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The child starts video as a test does, then hangs.
        close(ready[0]);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        GFX::setResolution(64, 48);
        GFX::setBPP(32);
        const char ok = GFX::setVideoMode() == 0 ? 'y' : 'n';
        if (write(ready[1], &ok, 1) != 1)
            _exit(2);
        while (true)
            SDL_Delay(10);
    }
    close(ready[1]);
    char ok = 'n';
    const bool started = read(ready[0], &ok, 1) == 1;
    close(ready[0]);
    EXPECT_TRUE(started && ok == 'y');

    kill(child, SIGTERM);
    int status = waitFor(child, 5000);
    if (status == -1)
    {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "SIGTERM did not end the program";
    }
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

} // namespace
