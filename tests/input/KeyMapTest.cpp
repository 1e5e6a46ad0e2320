/*
 * Checks the mapping records that tie one device input to a virtual button: target lookup by name
 * in the base record, the defaults and constructors of each kind, and how each kind parses its
 * names and numbers. Target names match only exact upper-case text, and each name's position in
 * the list is its target value, so the names array below also serves as the table of targets for
 * the other tests. Unknown keys, hat directions and mouse button numbers become 0. A digital axis
 * turns its trigger into a saturated threshold.
 */
#include "KeyMap.h"
#include "KeyMapDigitalJoyAxis.h"
#include "KeyMapHat.h"
#include "KeyMapJoyAxis.h"
#include "KeyMapJoyButton.h"
#include "KeyMapKey.h"
#include "KeyMapMouseAxis.h"
#include "KeyMapMouseButton.h"
#include "VirtualButton.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

TEST(KeyMap, TargetNames)
{
    const char* const names[] = {
        "UP", "DOWN", "LEFT", "RIGHT", "UPLEFT", "UPRIGHT", "DOWNLEFT", "DOWNRIGHT", "A", "B", "X", "Y", "L", "R",
        "VOLUP", "VOLDOWN", "START", "SELECT", "CLICK", "LID", "LEFTSTICK_X", "LEFTSTICK_Y", "RIGHTSTICK_X",
        "RIGHTSTICK_Y", "MOUSE_X", "MOUSE_Y", "MOUSE_LEFT", "MOUSE_CENTRE", "MOUSE_RIGHT"};
    KeyMap map;
    // The bound 29 is the count of names above, and each name's index is the target it must give:
    // UP gives 0 and MOUSE_RIGHT gives 28.
    for (int value = 0; value < 29; ++value)
    {
        map.setTarget(names[value]);
        EXPECT_EQ(map.target, value) << names[value];
    }
    for (const char* unknown : {"up", "NULL", "", "UP ", "MOUSE_CENTER", "NO_BUTTON"})
    {
        // Setting A first shows that an unknown name overwrites an earlier target with NO_BUTTON
        // instead of leaving the old target in place.
        map.setTarget("A");
        map.setTarget(unknown);
        EXPECT_EQ(map.target, VirtualButton::NO_BUTTON) << unknown;
    }
}

TEST(KeyMap, DefaultsOfEveryKind)
{
    struct Case { std::unique_ptr<KeyMap> map; int kind; };
    Case cases[] = {
        {std::make_unique<KeyMap>(), NO_TYPE},
        {std::make_unique<KeyMapKey>(), KEY},
        {std::make_unique<KeyMapMouseButton>(), MOUSE_BUTTON},
        {std::make_unique<KeyMapMouseAxis>(), MOUSE_AXIS},
        {std::make_unique<KeyMapDigitalJoyAxis>(), DIGITAL_JOY_AXIS},
        {std::make_unique<KeyMapJoyAxis>(), JOY_AXIS},
        {std::make_unique<KeyMapJoyButton>(), JOY_BUTTON},
        {std::make_unique<KeyMapHat>(), HAT},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.map->kind, c.kind);
        EXPECT_EQ(c.map->target, VirtualButton::NO_BUTTON) << c.kind;
        EXPECT_EQ(c.map->deviceID, 0) << c.kind;
    }
    EXPECT_EQ(KeyMapKey().key, SDLK_UNKNOWN);
    EXPECT_EQ(KeyMapMouseButton().button, 0);
    EXPECT_EQ(KeyMapMouseAxis().axis, 0);
    EXPECT_EQ(KeyMapDigitalJoyAxis().axis, 0);
    EXPECT_EQ(KeyMapDigitalJoyAxis().threshold, 0);
    EXPECT_EQ(KeyMapJoyAxis().axis, 0);
    EXPECT_EQ(KeyMapJoyButton().button, -1); // no joystick event carries it
    EXPECT_EQ(KeyMapHat().bits, 0);
}

TEST(KeyMap, ConstructorsSetKindTargetAndDevice)
{
    KeyMapMouseButton mouseButton(2, "MOUSE_RIGHT", 3);
    EXPECT_EQ(mouseButton.kind, MOUSE_BUTTON);
    EXPECT_EQ(mouseButton.button, SDL_BUTTON_RIGHT);
    EXPECT_EQ(mouseButton.target, VirtualButton::MOUSE_RIGHT);
    EXPECT_EQ(mouseButton.deviceID, 3);

    KeyMapMouseAxis mouseAxis(1, "MOUSE_Y", 4);
    EXPECT_EQ(mouseAxis.axis, 1);
    EXPECT_EQ(mouseAxis.target, VirtualButton::MOUSE_Y);
    EXPECT_EQ(mouseAxis.deviceID, 4);

    KeyMapJoyAxis joyAxis(3, "LEFTSTICK_Y", 5);
    EXPECT_EQ(joyAxis.kind, JOY_AXIS);
    EXPECT_EQ(joyAxis.axis, 3);
    EXPECT_EQ(joyAxis.target, VirtualButton::LEFTSTICK_Y);

    KeyMapJoyButton joyButton(17, "START", 6);
    EXPECT_EQ(joyButton.kind, JOY_BUTTON);
    EXPECT_EQ(joyButton.button, 17);
    EXPECT_EQ(joyButton.target, VirtualButton::START);
    EXPECT_EQ(joyButton.deviceID, 6);

    // A hat built from a direction name stores SDL's mask for that direction, while the uint8
    // overload stores the given bits unchanged.
    KeyMapHat byName("DOWNLEFT", "B", 1);
    EXPECT_EQ(byName.kind, HAT);
    EXPECT_EQ(byName.bits, SDL_HAT_LEFTDOWN);
    EXPECT_EQ(byName.target, VirtualButton::B);
    KeyMapHat byBits(uint8(5), "Y", 2);
    EXPECT_EQ(byBits.bits, 5);
    EXPECT_EQ(byBits.target, VirtualButton::Y);

    // The SDLKey overload stores the code as given and leaves the target at NO_BUTTON, while the
    // std::string overload below parses a key name.
    KeyMapKey bySym(SDLK_F3);
    EXPECT_EQ(bySym.key, SDLK_F3);
    EXPECT_EQ(bySym.target, VirtualButton::NO_BUTTON);
    KeyMapKey byName2(std::string("TAB"));
    EXPECT_EQ(byName2.kind, KEY);
    EXPECT_EQ(byName2.key, SDLK_TAB);
}

TEST(KeyMapKey, CharacterNames)
{
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_EQ(KeyMapKey(std::string(1, c)).key, c);
    for (char c = 'a'; c <= 'z'; ++c)
    {
        EXPECT_EQ(KeyMapKey(std::string(1, c)).key, c);
        // One code per letter key: the capital names the same key.
        EXPECT_EQ(KeyMapKey(std::string(1, char(c - 'a' + 'A'))).key, c);
    }
    // Each listed punctuation character names the key whose code is that character's value.
    for (char c : std::string("&*@`\\^$=!>#[(<-.+?'\"])/_"))
        EXPECT_EQ(KeyMapKey(std::string(1, c)).key, c) << c;
}

TEST(KeyMapKey, WordNames)
{
    struct Case { const char* name; int key; };
    const Case cases[] = {
        {"COLON", 58}, {"COMMA", 44}, {"SEMICOLON", 59}, {"SPACE", 32},
        {"BACKSPACE", SDLK_BACKSPACE}, {"BREAK", SDLK_BREAK}, {"CLEAR", SDLK_CLEAR}, {"COMPOSE", SDLK_COMPOSE},
        {"DELETE", SDLK_DELETE}, {"DOWN", SDLK_DOWN}, {"END", SDLK_END}, {"ESCAPE", SDLK_ESCAPE},
        {"EURO", SDLK_EURO}, {"F1", SDLK_F1}, {"F10", SDLK_F10}, {"F15", SDLK_F15}, {"HELP", SDLK_HELP},
        {"HOME", SDLK_HOME}, {"INSERT", SDLK_INSERT}, {"KP_ENTER", SDLK_KP_ENTER}, {"LEFT", SDLK_LEFT},
        {"MENU", SDLK_MENU}, {"MODE", SDLK_MODE}, {"NUMLOCK", SDLK_NUMLOCK}, {"PAGEDOWN", SDLK_PAGEDOWN},
        {"PAGEUP", SDLK_PAGEUP}, {"PAUSE", SDLK_PAUSE}, {"POWER", SDLK_POWER}, {"PRINT", SDLK_PRINT},
        {"RETURN", SDLK_RETURN}, {"RIGHT", SDLK_RIGHT}, {"TAB", SDLK_TAB}, {"UNDO", SDLK_UNDO}, {"UP", SDLK_UP},
        // Names whose SDL constants are spelled otherwise.
        {"CAPS", 301}, {"SCROLL_LOCK", 302}, {"SYSTEM_REQUEST", 317}, {"RIGHT_SHIFT", 303}, {"LEFT_SHIFT", 304},
        {"RIGHT_CTRL", 305}, {"LEFT_CTRL", 306}, {"RIGHT_ALT", 307}, {"LEFT_ALT", 308}, {"RIGHT_META", 309},
        {"LEFT_META", 310}, {"KP_0", 256}, {"KP_9", 265}, {"KP_.", 266}, {"KP_/", 267}, {"KP_*", 268},
        {"KP_-", 269}, {"KP_+", 270}, {"KP_=", 272},
        // Unknown names: compared with their case, whole text only.
        {"Return", 0}, {"return", 0}, {"", 0}, {"F16", 0}, {"SUPER", 0}, {"ab", 0}, {"RETURN ", 0}, {":", 0},
        {",", 0}, {";", 0}, {" ", 0},
    };
    // Each name is compared as a whole. COLON, COMMA, SEMICOLON and SPACE give the codes of their
    // characters, but the single characters ':', ',', ';' and ' ' themselves give 0.
    for (const Case& c : cases)
        EXPECT_EQ(KeyMapKey(std::string(c.name)).key, c.key) << c.name;

    // setKey on an existing mapping replaces its key even when the new name is unknown, so the
    // earlier a is lost and SDLK_UNKNOWN remains.
    KeyMapKey key(std::string("a"));
    key.setKey("nothing");
    EXPECT_EQ(key.key, SDLK_UNKNOWN);
}

TEST(KeyMapHat, DirectionNamesAndTheValuesTheyShareBitsWith)
{
    struct Case { const char* name; int bits; };
    const Case cases[] = {
        {"UP", 1}, {"DOWN", 4}, {"LEFT", 8}, {"RIGHT", 2}, {"UPLEFT", 9}, {"UPRIGHT", 3}, {"DOWNLEFT", 12},
        {"DOWNRIGHT", 6}, {"up", 0}, {"CENTRE", 0}, {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyMapHat(c.name, "A", 0).bits, c.bits) << c.name;

    // ANDed with a value, the UPRIGHT mask 3 is nonzero for UP 1, RIGHT 2, and any value holding
    // either bit, such as DOWNRIGHT 6 and UPLEFT 9. It is zero for centre 0, DOWN 4, LEFT 8 and
    // DOWNLEFT 12.
    const KeyMapHat upRight("UPRIGHT", "A", 0);
    for (int value : {1, 2, 3, 6, 9})
        EXPECT_NE(upRight.bits & value, 0) << value;
    for (int value : {0, 4, 8, 12})
        EXPECT_EQ(upRight.bits & value, 0) << value;
}

TEST(KeyMapMouseButton, MapNumbersToSdlButtons)
{
    // Numbers 0, 1 and 2 pick SDL's left, middle and right buttons. Any other number, up to the
    // largest uint8, gives 0.
    const int expected[] = {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, 0, 0};
    const uint8 numbers[] = {0, 1, 2, 3, 255};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(KeyMapMouseButton(numbers[i], "A", 0).button, expected[i]) << int(numbers[i]);
}

TEST(KeyMapDigitalJoyAxis, ThresholdFromTrigger)
{
    struct Case { int trigger; int threshold; };
    // The threshold is trigger × 32767, clamped to the int range. Trigger 2 gives 65534, while
    // 70000 × 32767 is more than INT_MAX and saturates.
    const Case cases[] = {
        {-1, -32767}, {1, 32767}, {0, 0}, {2, 65534},
        // Large triggers saturate instead of overflowing.
        {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {70000, INT_MAX},
    };
    for (const Case& c : cases)
    {
        KeyMapDigitalJoyAxis map("UP", 1, c.trigger, 2);
        EXPECT_EQ(map.threshold, c.threshold) << c.trigger;
        EXPECT_EQ(map.axis, 1);
        EXPECT_EQ(map.target, VirtualButton::UP);
        EXPECT_EQ(map.deviceID, 2);
    }
}

TEST(KeyMapDigitalJoyAxis, PressesOnTheThresholdSideFromHalfItsSize)
{
    struct Case { int trigger; int value; bool pressed; };
    // A value presses when it lies on the threshold's side at or beyond half the threshold. Half
    // of 32767 is 16383.5, so 16384 presses and 16383 does not. Half of 65534 is 32767, which only
    // the axis maximum reaches. Saturated thresholds are out of reach of an axis value, and 0
    // never presses.
    const Case cases[] = {
        {1, 32767, true}, {1, 16384, true}, {1, 16383, false}, {1, 0, false}, {1, -32768, false},
        {-1, -32768, true}, {-1, -16384, true}, {-1, -16383, false}, {-1, 32767, false},
        {0, 32767, false}, {0, -32768, false}, {0, 0, false},
        {2, 32767, true}, {2, 32766, false}, {INT_MAX, 32767, false}, {INT_MIN, -32768, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyMapDigitalJoyAxis("A", 0, c.trigger, 0).isPressedBy(c.value), c.pressed)
            << c.trigger << " " << c.value;
}

} // namespace
