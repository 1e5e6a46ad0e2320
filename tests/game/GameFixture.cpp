/*
 * Provides per-test setup for game tests: VideoFixture first, then the working directory moved
 * into the folder named by VANTOR_DATA_DIR, then the audio device, then a new VirtualPad. TearDown
 * releases these in reverse order and returns to the saved directory. begin and frame drive a
 * BaseState in the engine's order, press, release and closeWindow push SDL events, and
 * matchOnScreen compares a loaded picture with the screen.
 */
#include "GameFixture.h"

#include "Audio.h"
#include "GameSupport.h"

#include <SDL_image.h>

#include <cstdlib>
#include <unistd.h>

void GameFixture::SetUp()
{
    VideoFixture::SetUp();
    char buffer[4096];
    // The current directory is saved so that TearDown can return to it; if getcwd fails, the
    // assertion stops SetUp before anything else changes.
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    previousDir = buffer;
    const char* data = std::getenv("VANTOR_DATA_DIR");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(chdir(data), 0) << "no data folder at " << data;
    ASSERT_EQ(openAudio(), 0) << SDL_GetError();
    input = std::make_unique<VirtualPad>();
}

void GameFixture::TearDown()
{
    input.reset();
    closeAudio();
    // previousDir stays empty when SetUp stopped before saving it, and then no chdir is attempted.
    if (!previousDir.empty())
    {
        EXPECT_EQ(chdir(previousDir.c_str()), 0);
    }
    VideoFixture::TearDown();
}

void GameFixture::begin(BaseState& state)
{
    state.setInput(input.get());
    state.init();
    // Clearing the request after init means a change requested during init does not take effect.
    state.needsChange = false;
}

void GameFixture::frame(BaseState& state)
{
    state.userInput();
    state.update();
    // Rendering is skipped on the frame that requests a change.
    if (!state.needsChange)
        state.render();
}

void GameFixture::press(SDLKey key)
{
    GameSupport::pushKey(SDL_KEYDOWN, key);
}

void GameFixture::release(SDLKey key)
{
    GameSupport::pushKey(SDL_KEYUP, key);
}

void GameFixture::closeWindow()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

double GameFixture::matchOnScreen(const std::string& picture, int x, int y, bool keyed, int tolerance,
                                  const SDL_Rect& area)
{
    SDL_Surface* image = IMG_Load(picture.c_str());
    if (image == nullptr)
    {
        ADD_FAILURE() << "cannot read " << picture;
        return 0.0;
    }
    // The picture's top-left pixel serves as its key colour.
    const Rgb key = pixelRgb(image, 0, 0);
    int sampled = 0;
    int matched = 0;
    for (int py = 0; py < image->h; py += 4)
    {
        for (int px = 0; px < image->w; px += 4)
        {
            const int sx = x + px;
            const int sy = y + py;
            // Samples that fall outside the area are neither counted nor compared.
            if (sx < area.x || sy < area.y || sx >= area.x + area.w || sy >= area.y + area.h)
                continue;
            const Rgb expected = pixelRgb(image, px, py);
            if (keyed && expected == key)
                continue;
            ++sampled;
            if (rgbNear(pixelRgb(screen, sx, sy), expected, tolerance))
                ++matched;
        }
    }
    SDL_FreeSurface(image);
    // For example, 75 matches out of 100 samples give 0.75; a picture with no samples gives 0
    // rather than dividing by zero.
    return sampled == 0 ? 0.0 : static_cast<double>(matched) / sampled;
}
