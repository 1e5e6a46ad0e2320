#include "BenchSupport.h"

#include "GFX.h"

#include <cstdlib>

#include <unistd.h>

namespace BenchSupport
{
bool openScreen(int width, int height)
{
    // SDL reads its drivers when it starts, so they are set just before.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    GFX::setResolution(width, height);
    GFX::setBPP(32);
    return GFX::setVideoMode() == 0;
}

std::string saveTemporaryPicture(SDL_Surface* surface)
{
    char name[] = "/tmp/vantor-bench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0)
        close(fd);
    SDL_SaveBMP(surface, name);
    return name;
}
}
