#ifndef GAMEFIXTURE_H
#define GAMEFIXTURE_H

#include "BaseState.h"
#include "VideoFixture.h"
#include "VirtualPad.h"

#include <SDL.h>

#include <memory>
#include <string>

// A game screen played frame by frame on the generated data folder: the
// 800 x 480 screen, the audio device, the input object, and a working
// directory in the data folder (the game opens its files relative to it).
class GameFixture : public VideoFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the state current as the engine does: input, init, request
    // cleared.
    void begin(BaseState& state);
    // One frame as the engine runs it: input, update, and unless a change is
    // pending, render.
    void frame(BaseState& state);
    // Runs frames until the condition holds, at most limit frames; returns
    // the number of frames run, or -1 when it never held.
    template <typename Condition>
    int framesUntil(BaseState& state, int limit, Condition condition)
    {
        for (int n = 1; n <= limit; ++n)
        {
            frame(state);
            if (condition())
                return n;
        }
        return -1;
    }

    // Key events as the keyboard sends them.
    void press(SDLKey key);
    void release(SDLKey key);
    // The window's close button.
    void closeWindow();

    // How much of a picture drawn at (x, y) the screen shows: the share of
    // its sampled pixels (every fourth in both directions, those inside the
    // area of the screen) that the screen holds within the tolerance. The
    // picture's key colour is left out when keyed.
    double matchOnScreen(const std::string& picture, int x, int y, bool keyed, int tolerance = 0,
                         const SDL_Rect& area = {0, 0, 800, 480});
    double matchOnScreen(const std::string& picture) { return matchOnScreen(picture, 0, 0, false); }

    std::unique_ptr<VirtualPad> input;

private:
    std::string previousDir;
};

#endif
