/*
 * Checks the mapper that turns a list of commands into mapping records. A command table fixes each
 * command's name, string count and number count; the mapper uses the built-in table or one read
 * from a companion file. loadControlMap walks DEVICE sections, and each KEY, BUTTON, AXIS,
 * DIGITAL_AXIS or HAT line becomes the record kind that the section's device allows. The tests pin
 * the return codes: 0 for a loaded map, -1 when the map ends badly or gives no mapping, 1 when the
 * lines do not parse, 10 at a Wii device section, and 3 for a failed save. A file load falls back
 * to the built-in map when the list cannot be read, and each file load replaces the mappings
 * already held.
 */
#include "KeyMapDigitalJoyAxis.h"
#include "KeyMapHat.h"
#include "KeyMapJoyAxis.h"
#include "KeyMapJoyButton.h"
#include "KeyMapKey.h"
#include "KeyMapMouseAxis.h"
#include "KeyMapMouseButton.h"
#include "KeyMapper.h"
#include "TempDir.h"
#include "VirtualButton.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A mapper holding the built-in command table, ready for maps from lines.
struct MapperWithTable
{
    // A new mapper has an empty table (see NewMapperIsEmptyWithAParser), and loadControlMap on
    // lines cannot parse without one, so the built-in table is loaded here.
    MapperWithTable() { mapper.loadDefaultParserConfig(); }
    int load(const Lines& lines) { return mapper.loadControlMap(lines); }
    KeyMapper mapper;
};

// A compact description of a mapping: kind, target, own field, device.
std::string describe(const KeyMap& m)
{
    // The casts below are sound only because each subclass sets its own kind, as KeyMapTest
    // checks. An unknown kind leaves the own field empty.
    std::string own;
    switch (m.kind)
    {
    case KEY: own = std::to_string(static_cast<const KeyMapKey&>(m).key); break;
    case MOUSE_BUTTON: own = std::to_string(static_cast<const KeyMapMouseButton&>(m).button); break;
    case MOUSE_AXIS: own = std::to_string(static_cast<const KeyMapMouseAxis&>(m).axis); break;
    case DIGITAL_JOY_AXIS:
    {
        const auto& d = static_cast<const KeyMapDigitalJoyAxis&>(m);
        own = std::to_string(d.axis) + "/" + std::to_string(d.threshold);
        break;
    }
    case JOY_AXIS: own = std::to_string(static_cast<const KeyMapJoyAxis&>(m).axis); break;
    case JOY_BUTTON: own = std::to_string(static_cast<const KeyMapJoyButton&>(m).button); break;
    case HAT: own = std::to_string(static_cast<const KeyMapHat&>(m).bits); break;
    default: break;
    }
    return std::to_string(m.kind) + ":" + std::to_string(m.target) + ":" + own + ":" + std::to_string(m.deviceID);
}

std::vector<std::string> describe(const KeyMapper& mapper)
{
    std::vector<std::string> all;
    // The mapper's order is kept, so each expected list follows the order in which the lines
    // created the mappings.
    for (const auto& m : mapper.keys)
        all.push_back(describe(*m));
    return all;
}

std::string keyMap(int target, int key, int device = 0)
{
    // Key mappings are kind 0, so this builds the expected text of a KeyMapKey record.
    return "0:" + std::to_string(target) + ":" + std::to_string(key) + ":" + std::to_string(device);
}

// The fifteen mappings of the built-in map, in order. By the target indexes of KeyMapTest's names
// list, the three literal entries are: mouse button 1 (SDL's left) on MOUSE_LEFT 26, and mouse
// axes 0 and 1 on MOUSE_X 24 and MOUSE_Y 25.
const std::vector<std::string> defaultMappings = {
    keyMap(VirtualButton::UP, SDLK_UP),
    keyMap(VirtualButton::DOWN, SDLK_DOWN),
    keyMap(VirtualButton::LEFT, SDLK_LEFT),
    keyMap(VirtualButton::RIGHT, SDLK_RIGHT),
    "1:26:1:0",
    "2:24:0:0",
    "2:25:1:0",
    keyMap(VirtualButton::A, SDLK_x),
    keyMap(VirtualButton::B, SDLK_z),
    keyMap(VirtualButton::X, SDLK_a),
    keyMap(VirtualButton::Y, SDLK_s),
    keyMap(VirtualButton::L, SDLK_q),
    keyMap(VirtualButton::R, SDLK_w),
    keyMap(VirtualButton::SELECT, SDLK_RSHIFT),
    keyMap(VirtualButton::START, SDLK_RETURN),
};

TEST(KeyMapper, NewMapperIsEmptyWithAParser)
{
    KeyMapper mapper;
    EXPECT_TRUE(mapper.keys.empty());
    ASSERT_NE(mapper.parser, nullptr);
    EXPECT_TRUE(mapper.parser->commandTable.empty());
}

TEST(KeyMapper, DefaultMap)
{
    KeyMapper mapper;
    // The F1 mapping and the OTHER table and command stand for earlier state. The default map must
    // replace all of it, leaving no queued command and exactly the eight built-in commands.
    mapper.keys.push_back(std::make_unique<KeyMapKey>(SDLK_F1));
    mapper.parser->loadParserConfigFile(Lines{"OTHER:0,0;"});
    mapper.parser->loadCommandList(Lines{"OTHER:;"});
    mapper.loadDefaultControlMap();
    EXPECT_EQ(describe(mapper), defaultMappings);
    EXPECT_EQ(mapper.parser->commands.size(), 0u);
    ASSERT_EQ(mapper.parser->commandTable.size(), 8u);
    // The built-in table in name, string count and number count. KEY takes two strings (target and
    // key name), HAT takes two strings (target and direction), and DIGITAL_AXIS takes one target
    // and two numbers (axis and trigger).
    const char* const names[] = {"DEVICE", "BUTTON", "KEY", "AXIS", "DIGITAL_AXIS", "HAT", "DEVICE_END", "END"};
    const int strings[] = {1, 1, 2, 1, 1, 2, 0, 0};
    const int numbers[] = {1, 1, 0, 1, 2, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(mapper.parser->commandTable[i].name, names[i]);
        EXPECT_EQ(mapper.parser->commandTable[i].numStrings, strings[i]);
        EXPECT_EQ(mapper.parser->commandTable[i].numFloats, numbers[i]);
    }
}

TEST(KeyMapper, SectionResults)
{
    struct Case { const char* what; Lines lines; int result; std::vector<std::string> maps; };
    const std::string upKey = keyMap(VirtualButton::UP, SDLK_u);
    // A stray command is a section command that the device does not take, such as BUTTON under
    // KEYBOARD. The first two cases show that its position changes the result but not the mapping
    // kept. A Wii device section stops the reading with 10 and keeps the mappings made before it.
    const std::vector<Case> cases = {
        {"stray command last", {"DEVICE:KEYBOARD,0;", "KEY:UP,u;", "BUTTON:A,0;", "DEVICE_END:;", "END:;"}, -1,
         {upKey}},
        {"stray command first", {"DEVICE:KEYBOARD,0;", "BUTTON:A,0;", "KEY:UP,u;", "DEVICE_END:;", "END:;"}, 0,
         {upKey}},
        {"END inside a section", {"DEVICE:KEYBOARD,0;", "KEY:UP,u;", "END:;", "DEVICE_END:;", "END:;"}, -1,
         {upKey}},
        // A map that gives no mapping at all is refused.
        {"empty section", {"DEVICE:MOUSE,0;", "DEVICE_END:;", "END:;"}, -1, {}},
        {"no DEVICE_END", {"DEVICE:KEYBOARD,0;", "KEY:UP,u;"}, -1, {upKey}},
        {"no END", {"DEVICE:KEYBOARD,0;", "KEY:UP,u;", "DEVICE_END:;"}, -1, {upKey}},
        {"unknown device", {"DEVICE:GAMEPAD,0;", "KEY:UP,u;", "DEVICE_END:;", "END:;"}, -1, {}},
        {"nameless device", {"DEVICE:,0;", "DEVICE_END:;", "END:;"}, -1, {}},
        {"Wii section",
         {"DEVICE:KEYBOARD,0;", "KEY:UP,u;", "DEVICE_END:;", "DEVICE:WII_REMOTE,0;", "DEVICE_END:;",
          "DEVICE:KEYBOARD,0;", "KEY:DOWN,d;", "DEVICE_END:;", "END:;"},
         10, {upKey}},
        {"classic", {"DEVICE:WII_CLASSIC,0;", "END:;"}, 10, {}},
        {"guitar", {"DEVICE:WII_GUITAR,0;", "END:;"}, 10, {}},
        // A top-level command other than DEVICE ends the map where it stands.
        {"command after sections", {"DEVICE:KEYBOARD,0;", "KEY:UP,u;", "DEVICE_END:;", "KEY:A,x;", "END:;"}, 0,
         {upKey}},
        {"nothing after END", {"END:;", "DEVICE:KEYBOARD,0;", "KEY:A,x;", "DEVICE_END:;"}, -1, {}},
        {"only a key", {"KEY:UP,UP;"}, -1, {}},
        {"only END", {"END:;"}, -1, {}},
        {"starts with DEVICE_END", {"DEVICE_END:;", "DEVICE:KEYBOARD,0;", "KEY:A,x;", "DEVICE_END:;", "END:;"}, -1,
         {}},
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh mapper, so no mapping or queued command carries over between
        // cases.
        MapperWithTable m;
        EXPECT_EQ(m.load(c.lines), c.result) << c.what;
        EXPECT_EQ(describe(m.mapper), c.maps) << c.what;
    }
}

TEST(KeyMapper, SectionCommandsAndTheirMappings)
{
    MapperWithTable m;
    const Lines lines = {
        "DEVICE:MOUSE,3;",
        "BUTTON:MOUSE_RIGHT,2;",
        "BUTTON:CLICK,7;",
        "AXIS:LEFTSTICK_X,1;",
        "KEY:A,x;",
        "AXIS:MOUSE_X,0;",
        "DEVICE_END:;",
        "DEVICE:JOYSTICK,258;",
        "BUTTON:START,17;",
        "AXIS:RIGHTSTICK_Y,3;",
        "HAT:UPLEFT,UPLEFT;",
        "HAT:B,SIDEWAYS;",
        "DIGITAL_AXIS:UP,1,-1;",
        "DIGITAL_AXIS:DOWN,1,0.5;",
        "DIGITAL_AXIS:LEFT,-2.7,2.9;",
        "DEVICE_END:;",
        "DEVICE:KEYBOARD,1;",
        "KEY:SELECT,ESCAPE;",
        "KEY:up,Return;",
        "DEVICE_END:;",
        "END:;",
        "KEY:A,x;",
    };
    EXPECT_EQ(m.load(lines), 0);
    // Read these with describe's layout. CLICK,7 keeps target 18 with button 0, since only 0 to 2
    // name a button. The KEY line in the mouse section gives nothing. JOYSTICK,258 gives device 2.
    // SIDEWAYS gives hat bits 0. Digital axis numbers are truncated: 0.5 gives trigger 0, and
    // -2.7,2.9 give axis -2 with threshold 65534. The keyboard line in lower and mixed case still
    // gives a mapping, of NO_BUTTON (29) to key 0.
    const std::vector<std::string> expected = {
        "1:28:3:3", "1:18:0:3", "2:20:1:3", "2:24:0:3",
        "5:16:17:2", "4:23:3:2", "6:4:9:2", "6:9:0:2", "3:0:1/-32767:2", "3:1:1/0:2", "3:2:-2/65534:2",
        keyMap(VirtualButton::SELECT, SDLK_ESCAPE, 1), keyMap(VirtualButton::NO_BUTTON, 0, 1),
    };
    EXPECT_EQ(describe(m.mapper), expected);
    // What follows END stays queued.
    EXPECT_EQ(m.mapper.parser->commands.size(), 1u);
}

TEST(KeyMapper, NumbersAreClampedBeforeTruncation)
{
    MapperWithTable m;
    EXPECT_EQ(m.load({"DEVICE:JOYSTICK,1e30;", "BUTTON:A,1e30;", "AXIS:LEFTSTICK_X,-1e30;",
                      "DIGITAL_AXIS:UP,0,1e30;", "DIGITAL_AXIS:DOWN,0,-1e30;", "DEVICE_END:;",
                      "DEVICE:MOUSE,-1;", "BUTTON:A,-1e30;", "AXIS:MOUSE_X,256;", "DEVICE_END:;", "END:;"}),
              0);
    // Numbers are clamped to the int range before truncation, so 1e30 becomes INT_MAX and -1e30
    // becomes INT_MIN. Devices and mouse numbers keep only the low byte: INT_MAX and -1 both give
    // device 255. INT_MIN's low byte 0 picks SDL's left button (1), and mouse axis 256 becomes 0.
    const std::vector<std::string> expected = {
        "5:8:" + std::to_string(INT_MAX) + ":255",
        "4:20:" + std::to_string(INT_MIN) + ":255",
        "3:0:0/" + std::to_string(INT_MAX) + ":255",
        "3:1:0/" + std::to_string(INT_MIN) + ":255",
        "1:8:1:255",
        "2:24:0:255",
    };
    EXPECT_EQ(describe(m.mapper), expected);
}

TEST(KeyMapper, MissingArgumentsReadAsNullAndZero)
{
    // A table of its own in which the readers find fewer arguments than they
    // take.
    KeyMapper mapper;
    ASSERT_EQ(mapper.parser->loadParserConfigFile(Lines{"DEVICE:1,0;", "BUTTON:1,0;", "KEY:1,0;", "AXIS:0,1;",
                                                        "DIGITAL_AXIS:1,0;", "HAT:1,0;", "DEVICE_END:0,0;",
                                                        "END:0,0;"}),
              0);
    // Missing strings read as null and missing numbers as 0. AXIS with no string therefore targets
    // NO_BUTTON (29), and every device, axis, button, threshold, hat mask and key here is 0.
    EXPECT_EQ(mapper.loadControlMap(Lines{"DEVICE:JOYSTICK;", "BUTTON:X;", "DIGITAL_AXIS:Y;", "HAT:L;",
                                          "DEVICE_END:;", "DEVICE:MOUSE;", "AXIS:;", "DEVICE_END:;",
                                          "DEVICE:KEYBOARD;", "KEY:R;", "DEVICE_END:;", "END:;"}),
              0);
    const std::vector<std::string> expected = {"5:10:0:0", "3:11:0/0:0", "6:12:0:0", "2:29:0:0",
                                               keyMap(VirtualButton::R, 0)};
    EXPECT_EQ(describe(mapper), expected);
}

TEST(KeyMapper, HandledCommandWithoutArgumentsMapsNothing)
{
    // With a table that gives KEY no arguments, a KEY line is passed over
    // like a stray command instead of becoming a mapping of nothing.
    KeyMapper mapper;
    ASSERT_EQ(mapper.parser->loadParserConfigFile(Lines{"DEVICE:1,1;", "BUTTON:1,1;", "KEY:0,0;", "AXIS:1,1;",
                                                        "DIGITAL_AXIS:1,2;", "HAT:2,0;", "DEVICE_END:0,0;",
                                                        "END:0,0;"}),
              0);
    EXPECT_EQ(mapper.loadControlMap(Lines{"DEVICE:KEYBOARD,0;", "KEY:;", "DEVICE_END:;", "END:;"}), -1);
    EXPECT_TRUE(mapper.keys.empty());
}

TEST(KeyMapper, MapFromLinesReportsParseErrorsAndDropsLeftovers)
{
    MapperWithTable m;
    // The WII section ends the map and leaves the rest queued ...
    EXPECT_EQ(m.load({"DEVICE:WII_GUITAR,0;", "DEVICE:KEYBOARD,0;", "KEY:A,x;", "DEVICE_END:;", "END:;"}), 10);
    // The four queued commands are the keyboard section and END that follow the Wii device.
    EXPECT_EQ(m.mapper.parser->commands.size(), 4u);
    // ... which the next load must not read as part of its own map.
    EXPECT_EQ(m.load({"END:;"}), -1);
    EXPECT_TRUE(m.mapper.keys.empty());

    // Without a final semicolon the map ends with -1, not a parse error. clearKeys then drops
    // whatever this load left, so the emptiness checked after the next load comes from that load
    // alone.
    EXPECT_EQ(m.load({"DEVICE:KEYBOARD,0;", "KEY:A,x;", "KEY:B,z"}), -1); // no DEVICE_END
    m.mapper.clearKeys();
    // Key in mixed case is not a command of the table, so the lines do not parse and 1 is
    // returned.
    EXPECT_EQ(m.load({"DEVICE:KEYBOARD,0;", "KEY:A,x;", "Key:B,z;", "DEVICE_END:;", "END:;"}), 1);
    EXPECT_TRUE(m.mapper.keys.empty());
    EXPECT_EQ(m.load({"DEVICE:KEYBOARD,0;", "KEY:A,x;", "DEVICE_END:;", "END:;"}), 0);
    EXPECT_EQ(describe(m.mapper), std::vector<std::string>{keyMap(VirtualButton::A, SDLK_x)});

    KeyMapper noTable;
    // A mapper whose table was never loaded cannot parse even END, so this also returns 1.
    EXPECT_EQ(noTable.loadControlMap(Lines{"END:;"}), 1);
}

TEST(KeyMapper, ClearKeysAndMove)
{
    MapperWithTable m;
    m.mapper.loadDefaultControlMap();
    // The new mapper takes both the mappings and the parser. Its table still parses END, which
    // gives no mapping and so -1.
    KeyMapper moved(std::move(m.mapper));
    EXPECT_EQ(describe(moved), defaultMappings);
    ASSERT_NE(moved.parser, nullptr);
    EXPECT_EQ(moved.loadControlMap(Lines{"END:;"}), -1);
    moved.clearKeys();
    EXPECT_TRUE(moved.keys.empty());
}

// A command table whose command names differ from the built-in ones: a map
// written in them parses only when this table is read.
const std::string renamedTable = ";   renamed\nDEV:1,1;\nBTN:1,1;\nK:2,0;\nAX:1,1;\nDAX:1,2;\nH:2,0;\nDEND:0,0;\nFIN:0,0;\n";

TEST(KeyMapperFile, CompanionTableIsNamedAfterTheExtension)
{
    TempDir dir;
    // The table is looked up beside the map under the map's extension, so maps/pad.map reads
    // maps/map.prs. If pad.prs were read instead, the map in renamed commands could not parse.
    std::filesystem::create_directory(dir.file("maps"));
    dir.write("maps/map.prs", renamedTable);
    dir.write("maps/pad.map", "DEV:KEYBOARD,4;\nK:START,SPACE;\nDEND:;\nFIN:;\n");
    dir.write("maps/pad.prs", "WRONG:0,0;\n");

    KeyMapper mapper;
    EXPECT_EQ(mapper.loadControlMap(dir.file("maps/pad.map")), 0);
    EXPECT_EQ(describe(mapper), std::vector<std::string>{keyMap(VirtualButton::START, SDLK_SPACE, 4)});
    EXPECT_EQ(mapper.parser->commandTable.size(), 8u);
    EXPECT_EQ(mapper.parser->commandTable[0].name, "DEV");

    // A second load replaces the mappings already there.
    dir.write("maps/two.map", "DEV:KEYBOARD,0;\nK:A,x;\nK:B,z;\nDEND:;\nFIN:;\n");
    EXPECT_EQ(mapper.loadControlMap(dir.file("maps/two.map")), 0);
    EXPECT_EQ(describe(mapper),
              (std::vector<std::string>{keyMap(VirtualButton::A, SDLK_x), keyMap(VirtualButton::B, SDLK_z)}));
}

TEST(KeyMapperFile, MapsWithoutMappingsAreNotLoaded)
{
    // Each file parses but gives no mapping: the load fails, the mapper is
    // left without the earlier map's mappings, and the player's first poll
    // then takes the built-in map.
    TempDir dir;
    // A KEY outside any section, END alone, and a section opened after a stray DEVICE_END each end
    // the map before any mapping is made.
    const std::vector<std::string> maps = {"KEY:UP,UP;\n", "END:;\n", "DEVICE_END:;\nDEVICE:KEYBOARD,0;\n"};
    for (const std::string& text : maps)
    {
        dir.write("pad.map", text);
        KeyMapper mapper;
        mapper.loadDefaultControlMap();
        ASSERT_EQ(mapper.keys.size(), 15u);
        EXPECT_EQ(mapper.loadControlMap(dir.file("pad.map")), -1) << text;
        EXPECT_TRUE(mapper.keys.empty()) << text;
    }
}

TEST(KeyMapperFile, MissingCompanionTableGivesTheBuiltInOne)
{
    TempDir dir;
    // The first line is a comment. No map.prs lies beside pad.map, so the eight built-in commands
    // are used.
    dir.write("pad.map", "; my pad\nDEVICE:KEYBOARD,0;\nKEY:A,SPACE;\nDEVICE_END:;\nEND:;\n");
    KeyMapper mapper;
    EXPECT_EQ(mapper.loadControlMap(dir.file("pad.map")), 0);
    EXPECT_EQ(describe(mapper), std::vector<std::string>{keyMap(VirtualButton::A, SDLK_SPACE)});
    EXPECT_EQ(mapper.parser->commandTable.size(), 8u);

    // A map in the renamed commands does not parse under the built-in
    // table: the default map takes over, and the load still succeeds.
    dir.write("other.map", "DEV:KEYBOARD,0;\nK:A,SPACE;\nDEND:;\nFIN:;\n");
    EXPECT_EQ(mapper.loadControlMap(dir.file("other.map")), 0);
    EXPECT_EQ(describe(mapper), defaultMappings);
}

TEST(KeyMapperFile, UnreadableListsGiveTheDefaultMap)
{
    TempDir dir;
    // The third line has a colon where a comma belongs, so that list cannot be read, and the
    // missing file and the file in a missing directory fail the same way. In every case the F1
    // mapping goes, the default map is loaded, 0 is returned and no command stays queued.
    dir.write("bad.map", "DEVICE:KEYBOARD,0;\nKEY:A,SPACE;\nKEY:B:c;\nDEVICE_END:;\nEND:;\n");
    for (const std::string& file : {dir.file("bad.map"), dir.file("missing.map"), dir.file("none/pad.map")})
    {
        KeyMapper mapper;
        mapper.keys.push_back(std::make_unique<KeyMapKey>(SDLK_F1));
        EXPECT_EQ(mapper.loadControlMap(file), 0) << file;
        EXPECT_EQ(describe(mapper), defaultMappings) << file;
        EXPECT_TRUE(mapper.parser->commands.empty()) << file;
    }
}

TEST(KeyMapperFile, EmptyLineEndsTheMap)
{
    TempDir dir;
    // The empty line stops the reading, so the map ends without DEVICE_END and returns -1, keeping
    // the mapping already made.
    dir.write("cut.map", "DEVICE:KEYBOARD,0;\nKEY:A,SPACE;\n\nDEVICE_END:;\nEND:;\n");
    KeyMapper mapper;
    EXPECT_EQ(mapper.loadControlMap(dir.file("cut.map")), -1);
    EXPECT_EQ(describe(mapper), std::vector<std::string>{keyMap(VirtualButton::A, SDLK_SPACE)});
}

TEST(KeyMapperFile, CompanionTableDefiningKeyBeforeDevice)
{
    // Commands are told apart by their position in the table, so here every
    // KEY line reads as a device command and every DEVICE line as a key.
    TempDir dir;
    // The map is pad.swap, so its table is the swap.prs beside it.
    dir.write("swap.prs", "KEY:1,1;\nBUTTON:1,1;\nDEVICE:2,0;\nAXIS:1,1;\nDIGITAL_AXIS:1,2;\nHAT:2,0;\n"
                          "DEVICE_END:0,0;\nEND:0,0;\n");
    dir.write("pad.swap", "KEY:KEYBOARD,0;\nDEVICE:A,x;\nDEVICE_END:;\nEND:;\n");
    KeyMapper mapper;
    EXPECT_EQ(mapper.loadControlMap(dir.file("pad.swap")), 0);
    // With KEY placed first in the table, KEY:KEYBOARD,0 opens the keyboard section and DEVICE:A,x
    // maps A to x.
    EXPECT_EQ(describe(mapper), std::vector<std::string>{keyMap(VirtualButton::A, SDLK_x)});

    dir.write("std.swap", "DEVICE:KEYBOARD,0;\nKEY:A,x;\nDEVICE_END:;\nEND:;\n");
    KeyMapper other;
    // DEVICE reads as a stray top-level KEY, so the map gives nothing.
    EXPECT_EQ(other.loadControlMap(dir.file("std.swap")), -1);
    EXPECT_TRUE(other.keys.empty());
}

TEST(KeyMapperFile, SavingTheTableAndTheUnreadCommands)
{
    TempDir dir;
    MapperWithTable m;
    // The Wii section stops the map and leaves the keyboard section and END queued. saveControlMap
    // writes those queued commands, not the mappings.
    EXPECT_EQ(m.load({"DEVICE:WII_REMOTE,0;", "DEVICE:KEYBOARD,0;", "KEY:A,x;", "DEVICE_END:;", "END:;"}), 10);
    EXPECT_EQ(m.mapper.saveControlMap(dir.file("rest.map")), 0);
    // Both files begin with two comment lines and end without a final newline.
    EXPECT_EQ(dir.read("rest.map"), ";   Parser command list File.\n"
                                    ";   Saved by Vantor Parser::saveCommandList(CRstring fileName)\n"
                                    "DEVICE:KEYBOARD,0;\nKEY:A,x;\nDEVICE_END:;\nEND:;");
    EXPECT_EQ(m.mapper.saveParserConfig(dir.file("rest.prs")), 0);
    EXPECT_EQ(dir.read("rest.prs"), ";   Parser configuration File.\n"
                                    ";   Saved by Vantor Parser::saveParserConfigFile(CRstring fileName)\n"
                                    "DEVICE:1,1;\nBUTTON:1,1;\nKEY:2,0;\nAXIS:1,1;\nDIGITAL_AXIS:1,2;\nHAT:2,0;\n"
                                    "DEVICE_END:0,0;\nEND:0,0;");

    // The saved pair reads back as a map of its own.
    KeyMapper reread;
    // rest.map's table would be map.prs, which does not exist, so the built-in table parses the
    // saved commands.
    EXPECT_EQ(reread.loadControlMap(dir.file("rest.map")), 0);
    EXPECT_EQ(describe(reread), std::vector<std::string>{keyMap(VirtualButton::A, SDLK_x)});

    // Writing into a missing directory fails with 3 for both saves.
    EXPECT_EQ(m.mapper.saveControlMap(dir.file("no/such/dir.map")), 3);
    EXPECT_EQ(m.mapper.saveParserConfig(dir.file("no/such/dir.prs")), 3);
}

} // namespace
