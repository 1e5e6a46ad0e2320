#ifndef STATEID_H
#define STATEID_H

// Ids of the kinds of screen state. The engine knows only these two; an
// application numbers its own states from 2 on.
namespace StateId {
enum Type
{
    NONE = 0, // no state: recorded when the loop sees the quit flag
    BASE = 1  // the engine's plain state
};
}

#endif
