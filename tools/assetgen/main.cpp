// assetgen: writes the game's complete data folder.
//   assetgen <data folder> <folder of the DejaVu fonts>
// Every picture and sound is made here from fixed seeds, so two runs write the
// same bytes; nothing is taken from elsewhere but the two DejaVu fonts.
#include "DemoArt.h"
#include "HeroArt.h"
#include "HudArt.h"
#include "ItemArt.h"
#include "LevelArt.h"
#include "MonsterArt.h"
#include "Output.h"
#include "ScreenArt.h"
#include "SoundArt.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace
{
int generate(const std::string& dataDir, const std::string& fontDir)
{
    const std::string sans = fontDir + "/DejaVuSans.ttf";
    const std::string sansBold = fontDir + "/DejaVuSans-Bold.ttf";
    const std::string mono = fontDir + "/DejaVuSansMono.ttf";

    Output out(dataDir);
    // The game's two text fonts are the DejaVu faces under the names it opens.
    out.copy("Fonts/FrancoisOne.ttf", sans);
    out.copy("font/unispace.ttf", mono);

    const FontFiles fonts{sans, sansBold};
    ScreenArt::generate(out, fonts);
    HeroArt::generate(out);
    MonsterArt::generate(out);
    ItemArt::generate(out);
    HudArt::generate(out, fonts);
    LevelArt::generate(out);
    DemoArt::generate(out);
    SoundArt::generate(out);

    {
        const Font caption(sans, 12);
        out.overview("overview.png", caption);
    }
    return out.failures() == 0 ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: assetgen <data folder> <font folder>\n";
        return 2;
    }
    // Everything is drawn on software surfaces; no window is ever opened.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(0) != 0 || TTF_Init() != 0)
    {
        std::cerr << "assetgen: cannot start SDL: " << SDL_GetError() << '\n';
        return 1;
    }
    int result = 1;
    try
    {
        result = generate(argv[1], argv[2]);
    }
    catch (const std::exception& e)
    {
        std::cerr << "assetgen: " << e.what() << '\n';
    }
    TTF_Quit();
    SDL_Quit();
    return result;
}
