#include "GameFixture.h"

#include "Audio.h"

#include <SDL_image.h>

#include <cstdlib>
#include <unistd.h>

void GameFixture::SetUp()
{
    VideoFixture::SetUp();
    char buffer[4096];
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
    state.needsChange = false;
}

void GameFixture::frame(BaseState& state)
{
    state.userInput();
    state.update();
    if (!state.needsChange)
        state.render();
}

namespace {

void pushKey(Uint8 type, SDLKey key)
{
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

} // namespace

void GameFixture::press(SDLKey key)
{
    pushKey(SDL_KEYDOWN, key);
}

void GameFixture::release(SDLKey key)
{
    pushKey(SDL_KEYUP, key);
}

void GameFixture::closeWindow()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

double GameFixture::matchOnScreen(const std::string& picture, const SDL_Rect& area, bool keyed, int tolerance)
{
    SDL_Surface* image = IMG_Load(picture.c_str());
    if (image == nullptr)
    {
        ADD_FAILURE() << "cannot read " << picture;
        return 0.0;
    }
    const Rgb key = pixelRgb(image, 0, 0);
    int sampled = 0;
    int matched = 0;
    for (int y = 0; y < area.h && y < image->h; y += 4)
    {
        for (int x = 0; x < area.w && x < image->w; x += 4)
        {
            const Rgb expected = pixelRgb(image, x, y);
            if (keyed && expected == key)
                continue;
            ++sampled;
            if (rgbNear(pixelRgb(screen, area.x + x, area.y + y), expected, tolerance))
                ++matched;
        }
    }
    SDL_FreeSurface(image);
    return sampled == 0 ? 0.0 : static_cast<double>(matched) / sampled;
}
