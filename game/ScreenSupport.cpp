/*
 * Helpers the screens call from their init, input and render hooks: input polling with the shared
 * quit rule, screen and sprite loading with load reports, and the full-screen colour covers whose
 * opacity the screens step each frame.
 */
#include "ScreenSupport.h"

#include "LoadReport.h"
#include "VirtualPad.h"

namespace ScreenSupport
{
const VirtualPadPlayer* currentPlayer(const BaseState& state)
{
    if (state.input == nullptr)
        return nullptr;
    return &state.input->players[state.input->currentPlayer];
}

const VirtualPadPlayer* pollAndCheckQuit(BaseState& state)
{
    if (state.input == nullptr)
        return nullptr;
    state.input->update();
    const VirtualPadPlayer* player = currentPlayer(state);
    if (player->quit != 0 || player->select != 0)
    {
        state.quit = true;
        state.nextState = StateId::NONE;
    }
    return player;
}

Colour named(NamedColour n)
{
    Colour c;
    c.setColour(n);
    return c;
}

void loadScreen(Background& picture, CRstring file, bool dropKey)
{
    LoadReport::checkFile(picture.loadImage(file), file);
    // Only the last frame is unkeyed, which for a single picture is its only frame.
    if (dropKey && !picture.image.frames.empty() && picture.image.frames.back().surface != nullptr)
        SDL_SetColorKey(picture.image.frames.back().surface, 0, 0);
    picture.x = 0;
    picture.y = 0;
}

void loadSprite(Sprite& sprite, CRstring file)
{
    LoadReport::checkFile(sprite.loadSprite(file), file);
}

void setUpCover(Rectangle& cover, NamedColour colour, int alpha)
{
    cover.colour.setColour(colour);
    cover.width = 800;
    cover.height = 480;
    cover.position = Vector2df(0.0f, 0.0f);
    // The surface must exist before refresh fills it and before setCoverAlpha can set its alpha.
    cover.ensureSurface();
    cover.refresh();
    setCoverAlpha(cover, alpha);
}

void setCoverAlpha(Rectangle& cover, int alpha)
{
    // Kept in the colour too, so renderCover can skip a cover whose opacity is 0 even without a
    // surface.
    cover.colour.a = static_cast<uint8>(alpha);
    if (cover.surface != nullptr)
        SDL_SetAlpha(cover.surface, SDL_SRCALPHA | SDL_RLEACCEL, static_cast<Uint8>(alpha));
}

void renderCover(Rectangle& cover)
{
    if (cover.colour.a != 0)
        cover.render(cover.screen);
}
}
