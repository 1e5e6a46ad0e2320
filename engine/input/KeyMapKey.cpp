/*
 * Turns control-map key names into SDL key codes by a linear search of a fixed name table. The
 * string constructor starts from SDLK_UNKNOWN and lets setKey replace it, so a name missing from
 * the table leaves the mapping bound to no key. Matching compares whole strings exactly, so "a"
 * and "A" both reach SDLK_a while "Up" matches nothing and only "UP" gives the up arrow.
 */
#include "KeyMapKey.h"

namespace {

// One table row: a name of the control-map language and the SDL key code it stands for.
struct KeyName
{
    const char* name;
    int key;
};

// Letters and digits are named by their character; SDL has one code per
// letter key, so the upper-case names give the lower-case codes.
const KeyName keyNames[] = {
    {"0", SDLK_0}, {"1", SDLK_1}, {"2", SDLK_2}, {"3", SDLK_3}, {"4", SDLK_4},
    {"5", SDLK_5}, {"6", SDLK_6}, {"7", SDLK_7}, {"8", SDLK_8}, {"9", SDLK_9},
    {"a", SDLK_a}, {"b", SDLK_b}, {"c", SDLK_c}, {"d", SDLK_d}, {"e", SDLK_e},
    {"f", SDLK_f}, {"g", SDLK_g}, {"h", SDLK_h}, {"i", SDLK_i}, {"j", SDLK_j},
    {"k", SDLK_k}, {"l", SDLK_l}, {"m", SDLK_m}, {"n", SDLK_n}, {"o", SDLK_o},
    {"p", SDLK_p}, {"q", SDLK_q}, {"r", SDLK_r}, {"s", SDLK_s}, {"t", SDLK_t},
    {"u", SDLK_u}, {"v", SDLK_v}, {"w", SDLK_w}, {"x", SDLK_x}, {"y", SDLK_y},
    {"z", SDLK_z},
    {"A", SDLK_a}, {"B", SDLK_b}, {"C", SDLK_c}, {"D", SDLK_d}, {"E", SDLK_e},
    {"F", SDLK_f}, {"G", SDLK_g}, {"H", SDLK_h}, {"I", SDLK_i}, {"J", SDLK_j},
    {"K", SDLK_k}, {"L", SDLK_l}, {"M", SDLK_m}, {"N", SDLK_n}, {"O", SDLK_o},
    {"P", SDLK_p}, {"Q", SDLK_q}, {"R", SDLK_r}, {"S", SDLK_s}, {"T", SDLK_t},
    {"U", SDLK_u}, {"V", SDLK_v}, {"W", SDLK_w}, {"X", SDLK_x}, {"Y", SDLK_y},
    {"Z", SDLK_z},
    {"&", SDLK_AMPERSAND}, {"*", SDLK_ASTERISK}, {"@", SDLK_AT}, {"`", SDLK_BACKQUOTE},
    {"\\", SDLK_BACKSLASH}, {"^", SDLK_CARET}, {"$", SDLK_DOLLAR}, {"=", SDLK_EQUALS},
    {"!", SDLK_EXCLAIM}, {">", SDLK_GREATER}, {"#", SDLK_HASH}, {"[", SDLK_LEFTBRACKET},
    {"(", SDLK_LEFTPAREN}, {"<", SDLK_LESS}, {"-", SDLK_MINUS}, {".", SDLK_PERIOD},
    {"+", SDLK_PLUS}, {"?", SDLK_QUESTION}, {"'", SDLK_QUOTE}, {"\"", SDLK_QUOTEDBL},
    {"]", SDLK_RIGHTBRACKET}, {")", SDLK_RIGHTPAREN}, {"/", SDLK_SLASH}, {"_", SDLK_UNDERSCORE},
    // Characters that the control-map syntax itself uses are named by words.
    {"COLON", SDLK_COLON}, {"COMMA", SDLK_COMMA}, {"SEMICOLON", SDLK_SEMICOLON}, {"SPACE", SDLK_SPACE},
    {"BACKSPACE", SDLK_BACKSPACE}, {"BREAK", SDLK_BREAK}, {"CAPS", SDLK_CAPSLOCK},
    {"CLEAR", SDLK_CLEAR}, {"COMPOSE", SDLK_COMPOSE}, {"DELETE", SDLK_DELETE},
    {"DOWN", SDLK_DOWN}, {"END", SDLK_END}, {"ESCAPE", SDLK_ESCAPE}, {"EURO", SDLK_EURO},
    {"F1", SDLK_F1}, {"F2", SDLK_F2}, {"F3", SDLK_F3}, {"F4", SDLK_F4}, {"F5", SDLK_F5},
    {"F6", SDLK_F6}, {"F7", SDLK_F7}, {"F8", SDLK_F8}, {"F9", SDLK_F9}, {"F10", SDLK_F10},
    {"F11", SDLK_F11}, {"F12", SDLK_F12}, {"F13", SDLK_F13}, {"F14", SDLK_F14}, {"F15", SDLK_F15},
    {"HELP", SDLK_HELP}, {"HOME", SDLK_HOME}, {"INSERT", SDLK_INSERT},
    {"KP_0", SDLK_KP0}, {"KP_1", SDLK_KP1}, {"KP_2", SDLK_KP2}, {"KP_3", SDLK_KP3},
    {"KP_4", SDLK_KP4}, {"KP_5", SDLK_KP5}, {"KP_6", SDLK_KP6}, {"KP_7", SDLK_KP7},
    {"KP_8", SDLK_KP8}, {"KP_9", SDLK_KP9},
    {"KP_/", SDLK_KP_DIVIDE}, {"KP_ENTER", SDLK_KP_ENTER}, {"KP_=", SDLK_KP_EQUALS},
    {"KP_-", SDLK_KP_MINUS}, {"KP_*", SDLK_KP_MULTIPLY}, {"KP_.", SDLK_KP_PERIOD},
    {"KP_+", SDLK_KP_PLUS},
    {"LEFT_ALT", SDLK_LALT}, {"LEFT_CTRL", SDLK_LCTRL}, {"LEFT", SDLK_LEFT},
    {"LEFT_META", SDLK_LMETA}, {"LEFT_SHIFT", SDLK_LSHIFT},
    {"MENU", SDLK_MENU}, {"MODE", SDLK_MODE}, {"NUMLOCK", SDLK_NUMLOCK},
    {"PAGEDOWN", SDLK_PAGEDOWN}, {"PAGEUP", SDLK_PAGEUP}, {"PAUSE", SDLK_PAUSE},
    {"POWER", SDLK_POWER}, {"PRINT", SDLK_PRINT},
    {"RIGHT_ALT", SDLK_RALT}, {"RIGHT_CTRL", SDLK_RCTRL}, {"RETURN", SDLK_RETURN},
    {"RIGHT", SDLK_RIGHT}, {"RIGHT_META", SDLK_RMETA}, {"RIGHT_SHIFT", SDLK_RSHIFT},
    {"SCROLL_LOCK", SDLK_SCROLLOCK}, {"SYSTEM_REQUEST", SDLK_SYSREQ}, {"TAB", SDLK_TAB},
    {"UNDO", SDLK_UNDO}, {"UP", SDLK_UP},
};

} // namespace

// The default mapping holds SDLK_UNKNOWN (0), which applyMapping in VirtualPad never matches
// against an event.
KeyMapKey::KeyMapKey() : KeyMap(KEY, 0), key(SDLK_UNKNOWN)
{
}

// This is the form the key log uses: it wraps the raw key code of an event, on device 0.
KeyMapKey::KeyMapKey(SDLKey key) : KeyMap(KEY, 0), key(key)
{
}

// key starts as SDLK_UNKNOWN so it has a defined value before setKey runs.
KeyMapKey::KeyMapKey(const std::string& keyName) : KeyMap(KEY, 0), key(SDLK_UNKNOWN)
{
    setKey(keyName);
}

void KeyMapKey::setKey(const std::string& name)
{
    // The search stops at the first row whose name equals the argument; for example "KP_+" passes
    // the row for "+" and reaches SDLK_KP_PLUS, because a whole string must match.
    for (const KeyName& entry : keyNames)
    {
        if (name == entry.name)
        {
            key = entry.key;
            return;
        }
    }
    // An empty name or any name not in the table lands here, and key is reset to SDLK_UNKNOWN
    // instead of keeping an earlier binding.
    key = SDLK_UNKNOWN;
}
