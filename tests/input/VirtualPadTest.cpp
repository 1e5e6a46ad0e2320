/*
 * Drives the virtual pad through SDL's event queue. Each test pushes synthetic key, mouse,
 * joystick, hat or quit events, calls update to poll them, and reads the current player's record.
 * On its first poll a player without loaded mappings takes the built-in map. After that, mappings
 * are tried against each event in reverse order of addition, and matching ones press or release a
 * digital state or write an analog field. A press on a released state gives PRESSED and on a
 * pressed one HELD, a release gives RELEASED, and a poll with no events leaves states as they are.
 * The reset calls clear parts of the record, and resetKeys also drops queued events other than
 * quit requests.
 */
#include "ButtonState.h"
#include "KeyMapDigitalJoyAxis.h"
#include "KeyMapHat.h"
#include "KeyMapJoyAxis.h"
#include "KeyMapJoyButton.h"
#include "KeyMapKey.h"
#include "KeyMapMouseAxis.h"
#include "KeyMapMouseButton.h"
#include "StdoutCapture.h"
#include "VirtualButton.h"
#include "VirtualPad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Events reach SDL's queue only while the video subsystem runs; the dummy
// driver needs no display and accepts joystick events for joysticks that
// do not exist.
struct SdlVideo
{
    // ok records whether the subsystem started, so SetUp can fail each test with SDL's error
    // before any event is pushed.
    SdlVideo() { ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    bool ok;
};

class VirtualPadTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(video.ok) << SDL_GetError(); }

    // SDL_PushEvent must return 0 here. ASSERT inside a void helper ends only the helper, so the
    // calling test goes on after a failed push.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 0); }

    static void key(SDLKey sym, bool down)
    {
        // Every event starts zeroed, so any field not set below is 0.
        SDL_Event e = {};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        push(e);
    }
    // Only the button is set; the tests show that the pad tells a press from a release by the
    // event type.
    static void mouseButton(Uint8 button, bool down)
    {
        SDL_Event e = {};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        push(e);
    }
    // x and y are the absolute position and xrel and yrel the motion since the last event. The
    // tests give them different values to show which one each target reads.
    static void motion(Uint16 x, Uint16 y, Sint16 xrel, Sint16 yrel)
    {
        SDL_Event e = {};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = xrel;
        e.motion.yrel = yrel;
        push(e);
    }
    static void joyAxis(Uint8 which, Uint8 axis, Sint16 value)
    {
        SDL_Event e = {};
        e.type = SDL_JOYAXISMOTION;
        e.jaxis.which = which;
        e.jaxis.axis = axis;
        e.jaxis.value = value;
        push(e);
    }
    static void joyButton(Uint8 which, Uint8 button, bool down)
    {
        SDL_Event e = {};
        e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        e.jbutton.which = which;
        e.jbutton.button = button;
        push(e);
    }
    static void hat(Uint8 which, Uint8 value)
    {
        SDL_Event e = {};
        e.type = SDL_JOYHATMOTION;
        e.jhat.which = which;
        e.jhat.value = value;
        push(e);
    }
    static void quit()
    {
        SDL_Event e = {};
        e.type = SDL_QUIT;
        push(e);
    }

    // The reference is taken afresh on each call because setPlayerCount moves the records into a
    // new array.
    VirtualPadPlayer& p() { return pad.players[pad.currentPlayer]; }

    // Replaces the player's mappings by the given ones, so the first poll
    // keeps them instead of loading the default map.
    void useMappings(std::vector<std::unique_ptr<KeyMap>> maps)
    {
        p().mapper.clearKeys();
        for (auto& m : maps)
            p().mapper.keys.push_back(std::move(m));
        p().mapLoaded = true;
    }
    template <typename T, typename... Args>
    void addMapping(Args&&... args)
    {
        // Setting mapLoaded keeps the first poll from loading the built-in map over the added
        // mappings.
        p().mapper.keys.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        p().mapLoaded = true;
    }

    // Every digital state of the record with its name.
    std::vector<std::pair<const char*, int*>> digitalStates()
    {
        VirtualPadPlayer& r = p();
        // The pointers let the reset tests set every state to HELD and read them back. This order
        // also fixes the order of names in downStates.
        return {{"start", &r.start}, {"select", &r.select}, {"up", &r.up}, {"down", &r.down},
                {"left", &r.left}, {"right", &r.right}, {"a", &r.a}, {"b", &r.b}, {"x", &r.x}, {"y", &r.y},
                {"l", &r.l}, {"r", &r.r}, {"mouseLeft", &r.mouseLeft}, {"mouseRight", &r.mouseRight},
                {"click", &r.click}, {"volUp", &r.volUp}, {"volDown", &r.volDown}, {"upLeft", &r.upLeft},
                {"upRight", &r.upRight}, {"downLeft", &r.downLeft}, {"downRight", &r.downRight}, {"quit", &r.quit}};
    }

    // Names of the digital states that are not RELEASED.
    std::vector<std::string> downStates()
    {
        std::vector<std::string> names;
        for (auto& s : digitalStates())
            if (*s.second != RELEASED)
                names.push_back(s.first);
        return names;
    }

    SdlVideo video; // before the pad, which drains the queue when built
    VirtualPad pad;
};

using Names = std::vector<std::string>;

TEST_F(VirtualPadTest, ConstructionGivesOneFreshPlayerAndEmptiesTheQueue)
{
    EXPECT_EQ(pad.playerCount, 1u);
    EXPECT_EQ(pad.currentPlayer, 0);
    // joysticks ends with a null entry even when no joystick is open.
    ASSERT_FALSE(pad.joysticks.empty());
    EXPECT_EQ(pad.joysticks.back(), nullptr);
    EXPECT_FALSE(p().mapLoaded);
    EXPECT_FLOAT_EQ(p().analogScale, 1.0f);
    EXPECT_TRUE(p().mapper.keys.empty());

    // A press queued before construction is dropped with the queue.
    key(SDLK_x, true);
    // The fresh pad is built while the fixture's video subsystem runs, so its construction drains
    // the pending x press.
    VirtualPad fresh;
    fresh.update();
    EXPECT_EQ(fresh.players[0].a, RELEASED);
    EXPECT_TRUE(fresh.players[0].keyLog.empty());
}

TEST_F(VirtualPadTest, FirstPollLoadsTheDefaultMapAndAnEmptyQueueChangesNothing)
{
    // HELD and mouseX 7 stand for state set before the map loads, and a poll with no events leaves
    // them.
    p().b = HELD;
    p().mouseX = 7;
    pad.update();
    EXPECT_TRUE(p().mapLoaded);
    EXPECT_EQ(p().mapper.keys.size(), 15u);
    EXPECT_EQ(p().b, HELD);
    EXPECT_EQ(p().mouseX, 7);

    // Later polls keep the mappings as they are.
    p().mapper.keys.pop_back();
    pad.update();
    EXPECT_EQ(p().mapper.keys.size(), 14u);
}

TEST_F(VirtualPadTest, DefaultMapRouting)
{
    pad.update();
    struct Case { SDLKey sym; const char* state; };
    // Note the crossed letters: key a drives X and key x drives A.
    const Case cases[] = {
        {SDLK_UP, "up"}, {SDLK_DOWN, "down"}, {SDLK_LEFT, "left"}, {SDLK_RIGHT, "right"},
        {SDLK_x, "a"}, {SDLK_z, "b"}, {SDLK_a, "x"}, {SDLK_s, "y"}, {SDLK_q, "l"}, {SDLK_w, "r"},
        {SDLK_RSHIFT, "select"}, {SDLK_RETURN, "start"}, {SDLK_LSHIFT, nullptr}, {SDLK_SPACE, nullptr},
        {SDLK_ESCAPE, nullptr},
    };
    // Each key is pressed and released in separate polls, so the press shows as exactly one down
    // state and the release clears it.
    for (const Case& c : cases)
    {
        key(c.sym, true);
        pad.update();
        EXPECT_EQ(downStates(), c.state ? Names{c.state} : Names{}) << c.sym;
        key(c.sym, false);
        pad.update();
        EXPECT_EQ(downStates(), Names{}) << c.sym;
    }

    // The built-in map holds mouse button 1 only, so the right press, polled together with the
    // left release, leaves nothing down.
    mouseButton(SDL_BUTTON_LEFT, true);
    pad.update();
    EXPECT_EQ(downStates(), Names{"mouseLeft"});
    mouseButton(SDL_BUTTON_LEFT, false);
    mouseButton(SDL_BUTTON_RIGHT, true);
    pad.update();
    EXPECT_EQ(downStates(), Names{});

    // The built-in mouse axes copy the absolute position; the relative motion 3, 4 is not used.
    motion(30, 40, 3, 4);
    pad.update();
    EXPECT_EQ(p().mouseX, 30);
    EXPECT_EQ(p().mouseY, 40);
}

TEST_F(VirtualPadTest, PressRule)
{
    // The targets are set after construction because the SDLKey constructor leaves NO_BUTTON.
    addMapping<KeyMapKey>(SDLK_x);
    p().mapper.keys.back()->target = VirtualButton::A;
    addMapping<KeyMapKey>(SDLK_c);
    p().mapper.keys.back()->target = VirtualButton::A;

    // Pressed and released in one poll: released, both events logged.
    key(SDLK_x, true);
    key(SDLK_x, false);
    pad.update();
    EXPECT_EQ(p().a, RELEASED);
    // keyLog holds one record per key event of the poll, with only the key code set, and state 1
    // for down and 0 for up.
    ASSERT_EQ(p().keyLog.size(), 2u);
    EXPECT_EQ(p().keyLog[0].key.key, SDLK_x);
    EXPECT_EQ(p().keyLog[0].state, 1);
    EXPECT_EQ(p().keyLog[0].key.kind, KEY);
    EXPECT_EQ(p().keyLog[0].key.target, VirtualButton::NO_BUTTON);
    EXPECT_EQ(p().keyLog[1].state, 0);

    // Two keys on one button: the second press holds, either release frees.
    key(SDLK_x, true);
    pad.update();
    EXPECT_EQ(p().a, PRESSED);
    key(SDLK_c, true);
    pad.update();
    EXPECT_EQ(p().a, HELD);
    EXPECT_EQ(p().keyLog.size(), 1u); // rebuilt every poll
    key(SDLK_c, false);
    pad.update();
    EXPECT_EQ(p().a, RELEASED);

    // Each quit event presses the quit state, so a second quit while the first is pressed makes it
    // HELD.
    quit();
    pad.update();
    EXPECT_EQ(p().quit, PRESSED);
    quit();
    pad.update();
    EXPECT_EQ(p().quit, HELD);
}

TEST_F(VirtualPadTest, TargetsWithoutADigitalStateAreIgnoredByPressAndRelease)
{
    // The lid, the sticks, the mouse axes, NO_BUTTON and numbers outside the target list name no
    // digital state. Pressing them changes nothing, not even the analog fields.
    for (int target : {int(VirtualButton::LID), int(VirtualButton::LEFTSTICK_X), int(VirtualButton::MOUSE_X),
                       int(VirtualButton::MOUSE_CENTRE), int(VirtualButton::NO_BUTTON), -1, 30, 1000})
    {
        pad.press(target);
        EXPECT_EQ(downStates(), Names{}) << target;
        pad.release(target);
    }
    EXPECT_EQ(p().leftStickX, 0);
    EXPECT_EQ(p().mouseX, 0);
}

TEST_F(VirtualPadTest, UnknownKeyNeverMatches)
{
    // Keys without a code of their own arrive as 0; an unknown key name in
    // a map also gives 0, and the two must not meet.
    addMapping<KeyMapKey>(std::string("NoSuchKey"));
    p().mapper.keys.back()->target = VirtualButton::START;
    key(SDLK_UNKNOWN, true);
    pad.update();
    EXPECT_EQ(p().start, RELEASED);
    ASSERT_EQ(p().keyLog.size(), 1u);
    EXPECT_EQ(p().keyLog[0].key.key, 0);
}

TEST_F(VirtualPadTest, MouseButtons)
{
    // Numbers 2 and 1 pick SDL's right and middle buttons. The left button has no mapping and does
    // nothing.
    addMapping<KeyMapMouseButton>(uint8(2), "MOUSE_RIGHT", uint8(0));
    addMapping<KeyMapMouseButton>(uint8(1), "CLICK", uint8(0));
    mouseButton(SDL_BUTTON_RIGHT, true);
    mouseButton(SDL_BUTTON_MIDDLE, true);
    mouseButton(SDL_BUTTON_LEFT, true);
    pad.update();
    EXPECT_EQ(downStates(), (Names{"mouseRight", "click"}));
    mouseButton(SDL_BUTTON_MIDDLE, false);
    pad.update();
    EXPECT_EQ(downStates(), Names{"mouseRight"});
}

TEST_F(VirtualPadTest, Hats)
{
    // The mapping is on device 0, yet hats of joysticks 1 and 3 also act on it, so the joystick
    // index is not compared. A value sharing the UP bit presses, another such value while pressed
    // holds, and a value without it, centred included, releases.
    addMapping<KeyMapHat>("UP", "UP", uint8(0));
    struct Step { Uint8 which; Uint8 value; int up; };
    const Step steps[] = {
        {0, SDL_HAT_RIGHTUP, PRESSED}, {0, SDL_HAT_CENTERED, RELEASED}, {1, SDL_HAT_UP, PRESSED},
        {3, SDL_HAT_LEFTUP, HELD}, {0, SDL_HAT_RIGHT, RELEASED}, {0, SDL_HAT_DOWN, RELEASED},
    };
    for (const Step& s : steps)
    {
        hat(s.which, s.value);
        pad.update();
        EXPECT_EQ(p().up, s.up) << int(s.which) << " " << int(s.value);
    }
}

TEST_F(VirtualPadTest, MappingsAddedFirstActLast)
{
    // LEFT is added first, so it is tested last and releases what UP pressed.
    addMapping<KeyMapHat>("LEFT", "A", uint8(0));
    addMapping<KeyMapHat>("UP", "A", uint8(0));
    // Hat UP: the UP mapping presses A, then LEFT, tried after it, releases A. Hat LEFT reverses
    // the two, so A ends PRESSED.
    hat(0, SDL_HAT_UP);
    pad.update();
    EXPECT_EQ(p().a, RELEASED);
    hat(0, SDL_HAT_LEFT);
    pad.update();
    EXPECT_EQ(p().a, PRESSED);
}

TEST_F(VirtualPadTest, JoystickAxisArithmetic)
{
    addMapping<KeyMapJoyAxis>(0, "LEFTSTICK_X", uint8(0));
    addMapping<KeyMapJoyAxis>(1, "RIGHTSTICK_Y", uint8(0));
    struct Case { float scale; Sint16 value; int stick; };
    // The results match floor(value × scale / 256). 32767 gives 127, 255 gives 0, -1 gives -1 and
    // -257 gives -2; with scale 0.5, -257 becomes -128.5, which gives -1.
    const Case cases[] = {
        {1.0f, 32767, 127}, {1.0f, 255, 0}, {1.0f, 256, 1}, {1.0f, -1, -1}, {1.0f, -256, -1},
        {1.0f, -257, -2}, {1.0f, -32768, -128}, {0.5f, 32767, 63}, {0.5f, -32768, -64}, {0.5f, -257, -1},
        // A huge scale saturates rather than overflowing the int.
        {1e30f, 32767, 2147483647}, {1e30f, -32768, -2147483647 - 1},
    };
    for (const Case& c : cases)
    {
        // analogScale is read when the poll handles the event, so setting it before update takes
        // effect.
        p().analogScale = c.scale;
        joyAxis(0, 0, c.value);
        pad.update();
        EXPECT_EQ(p().leftStickX, c.stick) << c.scale << " " << c.value;
        EXPECT_EQ(p().rightStickY, 0);
    }
    // Axis 1 of joystick 0 reaches only the RIGHTSTICK_Y mapping, here at full scale.
    joyAxis(0, 1, -32768);
    p().analogScale = 1.0f;
    pad.update();
    EXPECT_EQ(p().rightStickY, -128);
}

TEST_F(VirtualPadTest, JoystickAxisMovesThePointerAndWarnsOnOtherTargets)
{
    addMapping<KeyMapJoyAxis>(0, "MOUSE_X", uint8(0));
    addMapping<KeyMapJoyAxis>(1, "MOUSE_Y", uint8(0));
    addMapping<KeyMapJoyAxis>(2, "A", uint8(0));
    p().mouseX = 100;
    joyAxis(0, 0, 32767);
    joyAxis(0, 0, -32768);
    joyAxis(0, 1, 1000);
    pad.update();
    // MOUSE_X adds each scaled value to mouseX and keeps the value before the last addition in
    // prevMouseX. 100 + 127 gives 227, then 227 - 128 gives 99. MOUSE_Y adds 1000 / 256, floored
    // to 3, once, so prevMouseY keeps 0.
    EXPECT_EQ(p().mouseX, 100 + 127 - 128);
    EXPECT_EQ(p().prevMouseX, 227);
    EXPECT_EQ(p().mouseY, 3);
    EXPECT_EQ(p().prevMouseY, 0);

    StdoutCapture out;
    // Axis 0 of joystick 1 has code 2, which matches the A mapping. A (8 in the names list) is
    // neither a stick nor the pointer, so each event prints a warning with the target number and
    // presses nothing.
    joyAxis(1, 0, 5000);
    joyAxis(1, 0, 6000);
    pad.update();
    EXPECT_EQ(out.finish(), "Unknown joystick mapping: 8\nUnknown joystick mapping: 8\n");
    EXPECT_EQ(p().a, RELEASED);
}

TEST_F(VirtualPadTest, JoystickCodeStrides)
{
    // Two axes and sixteen buttons per joystick: axis 2 of joystick 0 has
    // the code of axis 0 of joystick 1.
    addMapping<KeyMapJoyAxis>(2, "LEFTSTICK_Y", uint8(0));
    addMapping<KeyMapJoyButton>(16, "B", uint8(0));
    addMapping<KeyMapJoyButton>(35, "Y", uint8(0));
    struct AxisCase { Uint8 which, axis; bool acts; };
    // An axis code is which × 2 + axis, so only (0,2) and (1,0) give 2, and 1280 / 256 puts the
    // stick at 5.
    for (const AxisCase& c : {AxisCase{0, 2, true}, AxisCase{1, 0, true}, AxisCase{0, 1, false},
                              AxisCase{1, 1, false}, AxisCase{2, 0, false}, AxisCase{0, 0, false}})
    {
        p().leftStickY = 0;
        joyAxis(c.which, c.axis, 1280);
        pad.update();
        EXPECT_EQ(p().leftStickY, c.acts ? 5 : 0) << int(c.which) << "/" << int(c.axis);
    }
    struct ButtonCase { Uint8 which, button; const char* state; };
    // A button code is which × 16 + button. Code 16 comes from (0,16) or (1,0), and 35 from (2,3)
    // or (1,19); (1,16) gives 32, which has no mapping.
    for (const ButtonCase& c : {ButtonCase{0, 16, "b"}, ButtonCase{1, 0, "b"}, ButtonCase{0, 0, nullptr},
                                ButtonCase{1, 16, nullptr}, ButtonCase{2, 3, "y"}, ButtonCase{1, 19, "y"}})
    {
        joyButton(c.which, c.button, true);
        pad.update();
        EXPECT_EQ(downStates(), c.state ? Names{c.state} : Names{}) << int(c.which) << "/" << int(c.button);
        joyButton(c.which, c.button, false);
        pad.update();
        EXPECT_EQ(downStates(), Names{});
    }
}

TEST_F(VirtualPadTest, DigitalJoystickAxis)
{
    // Triggers -1 and 1 give thresholds -32767 and 32767 on axis 1. START gets threshold 0 on axis
    // 0.
    addMapping<KeyMapDigitalJoyAxis>("UP", 1, -1, uint8(0));
    addMapping<KeyMapDigitalJoyAxis>("DOWN", 1, 1, uint8(0));
    addMapping<KeyMapDigitalJoyAxis>("START", 0, 0, uint8(0));
    struct Step { Sint16 value; Names down; };
    // Half of 32767 is 16383.5, so -16384 presses UP and -16383 releases it. A value on the other
    // side presses DOWN and leaves UP released.
    const std::vector<Step> steps = {
        {-32768, {"up"}}, {-16384, {"up"}}, {-16383, {}}, {16384, {"down"}}, {32767, {"down"}},
        {0, {}}, {-20000, {"up"}},
    };
    for (const Step& s : steps)
    {
        joyAxis(0, 1, s.value);
        pad.update();
        EXPECT_EQ(downStates(), s.down) << s.value;
    }
    // A threshold of 0 never presses; another axis code does nothing.
    joyAxis(0, 0, 32767);
    joyAxis(0, 0, -32768);
    joyAxis(0, 3, 0);
    pad.update();
    EXPECT_EQ(downStates(), Names{"up"});
}

TEST_F(VirtualPadTest, MouseMotion)
{
    // Axis 0 reads x and axis 1 reads y. Pointer targets take the absolute coordinate and stick
    // targets the relative motion; axis 2 and the A target do nothing.
    addMapping<KeyMapMouseAxis>(uint8(0), "MOUSE_X", uint8(0));
    addMapping<KeyMapMouseAxis>(uint8(1), "MOUSE_Y", uint8(0));
    addMapping<KeyMapMouseAxis>(uint8(0), "LEFTSTICK_X", uint8(0));
    addMapping<KeyMapMouseAxis>(uint8(1), "RIGHTSTICK_Y", uint8(0));
    addMapping<KeyMapMouseAxis>(uint8(2), "RIGHTSTICK_X", uint8(0));
    addMapping<KeyMapMouseAxis>(uint8(0), "A", uint8(0));

    motion(10, 20, 10, 20);
    pad.update();
    EXPECT_EQ(p().mouseX, 10);
    EXPECT_EQ(p().mouseY, 20);
    EXPECT_EQ(p().leftStickX, 10);
    EXPECT_EQ(p().rightStickY, 20);

    // No x motion: the x targets keep their values, previous value included.
    motion(10, 25, 0, 5);
    pad.update();
    EXPECT_EQ(p().mouseX, 10);
    EXPECT_EQ(p().prevMouseX, 0);
    EXPECT_EQ(p().mouseY, 25);
    EXPECT_EQ(p().prevMouseY, 20);
    EXPECT_EQ(p().leftStickX, 10);
    EXPECT_EQ(p().rightStickY, 5); // relative, not accumulated

    // With x motion again, prevMouseX takes the old 10 before mouseX becomes 4. RIGHTSTICK_X stays
    // 0 because axis 2 reads nothing.
    motion(4, 25, -6, 0);
    pad.update();
    EXPECT_EQ(p().mouseX, 4);
    EXPECT_EQ(p().prevMouseX, 10);
    EXPECT_EQ(p().leftStickX, -6);
    EXPECT_EQ(p().rightStickX, 0);
    EXPECT_EQ(downStates(), Names{});
}

TEST_F(VirtualPadTest, MouseAxisChoosesTheCoordinateAndTargetTheField)
{
    addMapping<KeyMapMouseAxis>(uint8(0), "MOUSE_Y", uint8(0));
    // Axis 0 picks the x coordinate 33, and the MOUSE_Y target writes it into mouseY.
    motion(33, 44, 1, 1);
    pad.update();
    EXPECT_EQ(p().mouseY, 33);
    EXPECT_EQ(p().mouseX, 0);
}

TEST_F(VirtualPadTest, SingleResets)
{
    pad.update();
    struct Case { void (VirtualPad::*reset)(); Names cleared; };
    // Each case sets every digital state to HELD, calls one reset through a member pointer, and
    // expects only the listed states to drop. resetDpad clears the four directions and the four
    // diagonals.
    const std::vector<Case> cases = {
        {&VirtualPad::resetA, {"a"}}, {&VirtualPad::resetB, {"b"}}, {&VirtualPad::resetX, {"x"}},
        {&VirtualPad::resetY, {"y"}}, {&VirtualPad::resetL, {"l"}}, {&VirtualPad::resetR, {"r"}},
        {&VirtualPad::resetUp, {"up"}},
        {&VirtualPad::resetDpad, {"up", "down", "left", "right", "upLeft", "upRight", "downLeft", "downRight"}},
    };
    for (const Case& c : cases)
    {
        Names all;
        for (auto& s : digitalStates())
        {
            *s.second = HELD;
            all.push_back(s.first);
        }
        (pad.*c.reset)();
        Names expected;
        for (const std::string& name : all)
            if (std::find(c.cleared.begin(), c.cleared.end(), name) == c.cleared.end())
                expected.push_back(name);
        EXPECT_EQ(downStates(), expected) << c.cleared[0];
    }
}

TEST_F(VirtualPadTest, ResetXActsOnceAndKeepsQueuedEvents)
{
    pad.update();
    // Key a drives X in the built-in map. After resetX no new key event arrives, so the key that
    // is still down does not press X again.
    key(SDLK_a, true);
    pad.update();
    EXPECT_EQ(p().x, PRESSED);
    pad.resetX();
    pad.update();
    EXPECT_EQ(p().x, RELEASED); // the key is still down but acts only once

    // A release queued before a single reset still arrives: the key cannot
    // stick down.
    key(SDLK_x, true);
    pad.update();
    key(SDLK_x, false);
    key(SDLK_a, false);
    // resetX leaves the queued x and a releases in place, so the poll still frees both keys. A new
    // press of a then gives PRESSED rather than HELD.
    pad.resetX();
    pad.update();
    EXPECT_EQ(p().a, RELEASED);
    key(SDLK_a, true);
    pad.update();
    EXPECT_EQ(p().x, PRESSED);
}

TEST_F(VirtualPadTest, ResetKeysDropsTheQueueAndClearsTheRecord)
{
    pad.update();
    for (auto& s : digitalStates())
        *s.second = HELD;
    VirtualPadPlayer& r = p();
    r.leftStickX = r.leftStickY = r.rightStickX = r.rightStickY = 9;
    r.mouseX = 11;
    r.mouseY = 12;
    r.prevMouseX = 13;
    r.prevMouseY = 14;
    r.analogScale = 2.0f;
    r.keyLog.push_back({KeyMapKey(SDLK_b), 1});
    key(SDLK_x, true);
    quit();

    // resetKeys releases every digital state, zeroes the sticks and the mouse position and empties
    // keyLog. It keeps the previous mouse values, analogScale and the loaded map. Of the queue it
    // drops the key press but keeps the quit event.
    pad.resetKeys();
    EXPECT_EQ(downStates(), Names{});
    EXPECT_EQ(r.leftStickX + r.leftStickY + r.rightStickX + r.rightStickY, 0);
    EXPECT_EQ(r.mouseX, 0);
    EXPECT_EQ(r.mouseY, 0);
    EXPECT_EQ(r.prevMouseX, 13);
    EXPECT_EQ(r.prevMouseY, 14);
    EXPECT_FLOAT_EQ(r.analogScale, 2.0f);
    EXPECT_TRUE(r.mapLoaded);
    EXPECT_EQ(r.mapper.keys.size(), 15u);
    EXPECT_TRUE(r.keyLog.empty());

    pad.update();
    // The queued press was dropped; the quit request reaches the poll.
    EXPECT_EQ(downStates(), Names{"quit"});
}

TEST_F(VirtualPadTest, QuitRequestsOutliveTheResetOfAPadAndTheBuildingOfOne)
{
    // Close requests arriving among key and button events, just before the
    // reset of a running input object or the one of a new object at start-up.
    for (const bool freshPad : {false, true})
    {
        SCOPED_TRACE(freshPad ? "building a pad" : "resetKeys");
        // For each pad, two quits are queued with a key press and a mouse press between them. Only
        // the quits survive, and the one poll turns them into PRESSED then HELD, after which the
        // queue is empty.
        key(SDLK_z, true);
        quit();
        mouseButton(SDL_BUTTON_LEFT, true);
        quit();
        std::unique_ptr<VirtualPad> fresh;
        if (freshPad)
            fresh = std::make_unique<VirtualPad>();
        else
            pad.resetKeys();
        VirtualPad& reset = freshPad ? *fresh : pad;
        VirtualPadPlayer& r = reset.players[reset.currentPlayer];
        EXPECT_EQ(r.quit, RELEASED);

        reset.update();
        EXPECT_EQ(r.quit, HELD) << "both requests arrive";
        EXPECT_EQ(r.b, RELEASED);
        EXPECT_EQ(r.mouseLeft, RELEASED);
        EXPECT_TRUE(r.keyLog.empty());
        SDL_Event e;
        EXPECT_EQ(SDL_PollEvent(&e), 0);
    }
}

TEST_F(VirtualPadTest, FlushEventsEmptiesAFullQueue)
{
    pad.update();
    // 120 alternating presses and releases; flushEvents must leave none of them for SDL_PollEvent.
    for (int i = 0; i < 120; ++i)
        key(SDLK_x, i % 2 == 0);
    pad.flushEvents();
    SDL_Event e;
    EXPECT_EQ(SDL_PollEvent(&e), 0);
}

TEST_F(VirtualPadTest, OtherEventTypesHaveNoEffect)
{
    pad.update();
    // Active, resize and trackball events are polled without touching the record or keyLog.
    SDL_Event e = {};
    e.type = SDL_ACTIVEEVENT;
    push(e);
    e.type = SDL_VIDEORESIZE;
    push(e);
    e.type = SDL_JOYBALLMOTION;
    push(e);
    pad.update();
    EXPECT_EQ(downStates(), Names{});
    EXPECT_TRUE(p().keyLog.empty());
}

TEST_F(VirtualPadTest, LastLetter)
{
    pad.update();
    // With no letter key pressed in the poll, the answer is the text NULL.
    EXPECT_EQ(pad.getLastLetter(), "NULL");

    // Of this poll's key-downs only b is a letter, so the later 1 and RETURN do not replace it.
    key(SDLK_b, true);
    key(SDLK_1, true);
    key(SDLK_RETURN, true);
    pad.update();
    EXPECT_EQ(pad.getLastLetter(), "b");

    // Key-ups do not count, nor do keys whose low byte only looks like a
    // letter (the Euro key's code is 0x141).
    key(SDLK_c, false);
    key(SDLK_EURO, true);
    pad.update();
    EXPECT_EQ(pad.getLastLetter(), "NULL");

    // The answer is reset each poll, and with two letters in one poll the later one wins.
    key(SDLK_q, true);
    key(SDLK_z, true);
    pad.update();
    EXPECT_EQ(pad.getLastLetter(), "z");
}

TEST_F(VirtualPadTest, SetPlayerCountGrowsAndMovesWholeRecords)
{
    pad.update();
    p().analogScale = 0.25f;
    p().a = PRESSED;
    // Counts of 1 and 0 keep the array. A count of 3 gives a new array into which player 0 moves
    // whole, map and parser included, while the new players start fresh.
    const VirtualPadPlayer* before = pad.players.get();
    pad.setPlayerCount(1);
    pad.setPlayerCount(0);
    EXPECT_EQ(pad.players.get(), before);
    EXPECT_EQ(pad.playerCount, 1u);

    pad.setPlayerCount(3);
    ASSERT_EQ(pad.playerCount, 3u);
    EXPECT_FLOAT_EQ(pad.players[0].analogScale, 0.25f);
    EXPECT_TRUE(pad.players[0].mapLoaded);
    EXPECT_EQ(pad.players[0].mapper.keys.size(), 15u);
    ASSERT_NE(pad.players[0].mapper.parser, nullptr);
    EXPECT_EQ(pad.players[0].a, PRESSED);
    for (unsigned int i = 1; i < 3; ++i)
    {
        const VirtualPadPlayer& fresh = pad.players[i];
        EXPECT_FALSE(fresh.mapLoaded);
        EXPECT_TRUE(fresh.mapper.keys.empty());
        EXPECT_NE(fresh.mapper.parser, nullptr);
        EXPECT_FLOAT_EQ(fresh.analogScale, 1.0f);
        EXPECT_EQ(fresh.a + fresh.mouseX + fresh.prevMouseY + fresh.leftStickX, 0);
    }

    // The moved player still works.
    key(SDLK_x, false);
    pad.update();
    EXPECT_EQ(p().a, RELEASED);
}

TEST_F(VirtualPadTest, JoystickReportWithoutJoysticks)
{
    StdoutCapture out;
    pad.printJoystickInfo();
    // The report here is only the count line.
    EXPECT_EQ(out.finish(), "Vantor found " + std::to_string(SDL_NumJoysticks()) + " joysticks!\n");
}

TEST(VirtualPadJoysticks, OpensAndClosesEveryJoystick)
{
    // This test starts the joystick subsystem itself, so the pad opens the joysticks SDL reports
    // and keeps a null entry last.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    {
        VirtualPad pad;
        EXPECT_EQ(pad.joysticks.back(), nullptr);
        EXPECT_LE(pad.joysticks.size(), size_t(SDL_NumJoysticks()) + 1);
        // Every entry before the trailing null must be the handle of an open joystick.
        for (size_t i = 0; i + 1 < pad.joysticks.size(); ++i)
            EXPECT_TRUE(SDL_JoystickOpened(SDL_JoystickIndex(pad.joysticks[i])));
        StdoutCapture out;
        pad.printJoystickInfo();
        const std::string text = out.finish();
        // The report must begin with the count line.
        EXPECT_EQ(text.rfind("Vantor found " + std::to_string(SDL_NumJoysticks()) + " joysticks!\n", 0), 0u);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
}

} // namespace
