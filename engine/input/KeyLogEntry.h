#ifndef KEYLOGENTRY_H
#define KEYLOGENTRY_H

#include "KeyMapKey.h"

// One key event of the last poll.
struct KeyLogEntry
{
    KeyMapKey key;
    // 1 for key down, 0 for key up.
    int state;
};

#endif
