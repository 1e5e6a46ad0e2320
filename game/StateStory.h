#ifndef STATESTORY_H
#define STATESTORY_H

#include "Background.h"
#include "BaseState.h"

// The silent story picture between the title and the level: a moment of
// black, the picture fades in, and START, A, B, X or Y go on to the level.
class StateStory : public BaseState
{
public:
    StateStory();
    ~StateStory() override;

    using BaseState::render;
    void render() override;
    void update() override;
    void userInput() override;
    void init() override;

    // Frames left before the picture fades in; stays at -1 afterwards.
    int holdCounter;
    Background picture;
    // A continue key was taken.
    bool leaving;
};

#endif
