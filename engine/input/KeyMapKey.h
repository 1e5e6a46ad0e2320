#ifndef KEYMAPKEY_H
#define KEYMAPKEY_H

#include "KeyMap.h"

#include <SDL.h>
#include <string>

// A keyboard key bound to a virtual button. Also the value the input object
// records for every key event of a poll.
class KeyMapKey : public KeyMap
{
public:
    KeyMapKey();
    explicit KeyMapKey(SDLKey key);
    explicit KeyMapKey(const std::string& keyName);

    // Sets key from a key name of the control-map language (exact,
    // case-sensitive); an unknown name gives 0 (SDLK_UNKNOWN).
    void setKey(const std::string& name);

    int key;
};

#endif
