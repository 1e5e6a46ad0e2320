#ifndef STATELEVEL_H
#define STATELEVEL_H

#include "BaseState.h"

// The level screen. Until the level is written it goes straight on to the
// credits.
class StateLevel : public BaseState
{
public:
    StateLevel();
    ~StateLevel() override;

    void init() override;
    void userInput() override;
    void update() override;
};

#endif
