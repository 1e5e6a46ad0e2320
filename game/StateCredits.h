#ifndef STATECREDITS_H
#define STATECREDITS_H

#include "Background.h"
#include "BaseState.h"

// The five credits pages after the level, each faded in, held and faded
// out; the game ends after the last.
class StateCredits : public BaseState
{
public:
    static const int PAGE_COUNT = 5;

    StateCredits();
    ~StateCredits() override;

    using BaseState::render;
    void render() override;
    void update() override;
    void userInput() override;
    void init() override;

    int page;
    // Frames the page has been shown clear.
    int counter;
    Background pages[PAGE_COUNT];
};

#endif
