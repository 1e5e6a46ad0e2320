#ifndef GAMESTATEID_H
#define GAMESTATEID_H

#include "StateId.h"

// The game's own screen states, numbered on from the engine's two.
namespace StateId {
enum GameType
{
    TITLE = 2,  // splash logos and the title screen
    STORY = 3,  // the story picture
    LEVEL = 4,  // the level
    CREDITS = 5 // the credits pages
};
}

#endif
