#include "KeyMapper.h"

#include "ErrorCodes.h"
#include "InputNumbers.h"
#include "KeyMapDigitalJoyAxis.h"
#include "KeyMapHat.h"
#include "KeyMapJoyAxis.h"
#include "KeyMapJoyButton.h"
#include "KeyMapKey.h"
#include "KeyMapMouseAxis.h"
#include "KeyMapMouseButton.h"

namespace {

// Ids of the control-map commands: their position in the command table.
enum ControlCommand
{
    NO_COMMAND = -1,
    DEVICE_COMMAND = 0,
    BUTTON_COMMAND = 1,
    KEY_COMMAND = 2,
    AXIS_COMMAND = 3,
    DIGITAL_AXIS_COMMAND = 4,
    HAT_COMMAND = 5,
    DEVICE_END_COMMAND = 6,
    END_COMMAND = 7
};

const std::vector<std::string> defaultParserConfig = {
    ";   Control Map Parser Config File",
    "DEVICE:1,1;",
    "BUTTON:1,1;",
    "KEY:2,0;",
    "AXIS:1,1;",
    "DIGITAL_AXIS:1,2;",
    "HAT:2,0;",
    "DEVICE_END:0,0;",
    "END:0,0;",
};

const std::vector<std::string> defaultControlMap = {
    ";   Default Vantor Control Map",
    "DEVICE:KEYBOARD,0;",
    "KEY:UP,UP;",
    "KEY:DOWN,DOWN;",
    "KEY:LEFT,LEFT;",
    "KEY:RIGHT,RIGHT;",
    "DEVICE_END:;",
    "DEVICE:MOUSE,0;",
    "BUTTON:MOUSE_LEFT,0;",
    "AXIS:MOUSE_X,0;",
    "AXIS:MOUSE_Y,1;",
    "DEVICE_END:;",
    "DEVICE:KEYBOARD,0;",
    "KEY:A,x;",
    "KEY:B,z;",
    "KEY:X,a;",
    "KEY:Y,s;",
    "KEY:L,q;",
    "KEY:R,w;",
    "KEY:SELECT,RIGHT_SHIFT;",
    "KEY:START,RETURN;",
    "DEVICE_END:;",
    "END:;",
};

// Arguments a command does not carry read as "NULL" and 0, so a table that
// gives a command fewer arguments than its reader takes still maps.
std::string stringArg(const Command& command, size_t index)
{
    return index < command.params.size() ? command.params[index].getString() : std::string("NULL");
}

int intArg(const Command& command, size_t index)
{
    const float value = index < command.params.size() ? command.params[index].getFloat() : 0.0f;
    return InputNumbers::truncateToInt(value);
}

// Device numbers, mouse buttons and mouse axes keep their low eight bits.
uint8 byteArg(const Command& command, size_t index)
{
    return static_cast<uint8>(static_cast<unsigned int>(intArg(command, index)) & 0xFFu);
}

} // namespace

KeyMapper::KeyMapper() : parser(std::make_unique<Parser>())
{
}

KeyMapper::~KeyMapper()
{
    clearKeys();
}

void KeyMapper::clearKeys()
{
    while (!keys.empty())
        keys.pop_back();
}

std::string KeyMapper::companionTableName(const std::string& file) const
{
    return parser->getPath(file) + parser->getExtension(file) + ".prs";
}

void KeyMapper::dropQueuedCommands()
{
    while (parser->getNextCommand().type != NO_COMMAND)
    {
    }
}

int KeyMapper::loadControlMap(const std::string& file)
{
    // Commands an earlier map left unread must not become part of this one.
    dropQueuedCommands();
    if (parser->loadParserConfigFile(companionTableName(file)) != NO_ERRORS)
        loadDefaultParserConfig();
    if (parser->loadCommandList(file) != NO_ERRORS)
    {
        // The player keeps usable controls: the default map replaces
        // whatever the faulty file queued.
        loadDefaultControlMap();
        return NO_ERRORS;
    }
    // A new map replaces the one loaded before rather than adding to it.
    clearKeys();
    return mapDevices();
}

int KeyMapper::loadControlMap(const std::vector<std::string>& lines)
{
    dropQueuedCommands();
    const int result = parser->loadCommandList(lines);
    if (result != NO_ERRORS)
        return result;
    clearKeys();
    return mapDevices();
}

int KeyMapper::loadDefaultParserConfig()
{
    return parser->loadParserConfigFile(defaultParserConfig);
}

void KeyMapper::loadDefaultControlMap()
{
    clearKeys();
    dropQueuedCommands();
    loadDefaultParserConfig();
    loadControlMap(defaultControlMap);
}

int KeyMapper::mapDevices()
{
    const size_t before = keys.size();
    int result = NO_ERRORS;
    while (true)
    {
        const Command command = parser->getNextCommand();
        // A map that runs out before its END is cut short: report it rather
        // than leave the player with part of a map.
        if (command.type == NO_COMMAND)
            return GENERIC_ERROR;
        // A map that gives no mapping at all (only an END, a stray command,
        // empty sections) would leave the player without controls: it is
        // refused, so that the built-in map takes its place.
        if (command.type != DEVICE_COMMAND)
            return result == NO_ERRORS && keys.size() == before ? GENERIC_ERROR : result;

        const std::string name = stringArg(command, 0);
        const uint8 device = byteArg(command, 1);
        if (name == "KEYBOARD")
            result = mapKeyboard(device);
        else if (name == "MOUSE")
            result = mapMouse(device);
        else if (name == "JOYSTICK")
            result = mapJoystick(device);
        else if (name == "WII_REMOTE")
            result = mapWiiRemote();
        else if (name == "WII_CLASSIC")
            result = mapWiiClassic();
        else if (name == "WII_GUITAR")
            result = mapWiiGuitar();
        else
            return GENERIC_ERROR; // a device nobody reads: the map is unusable

        if (result != NO_ERRORS)
            return result;
    }
}

template <typename Handles, typename Build>
int KeyMapper::mapSection(const uint8& device, Handles handles, Build build)
{
    int result = NO_ERRORS;
    while (true)
    {
        const Command command = parser->getNextCommand();
        if (command.type == DEVICE_END_COMMAND)
            return result;
        if (command.type == NO_COMMAND)
            return GENERIC_ERROR;
        if (handles(command.type) && !command.params.empty())
        {
            std::unique_ptr<KeyMap> map = build(command);
            map->deviceID = device;
            keys.push_back(std::move(map));
            result = NO_ERRORS;
        }
        else
        {
            result = GENERIC_ERROR;
        }
    }
}

int KeyMapper::mapKeyboard(const uint8& device)
{
    return mapSection(
        device, [](int type) { return type == KEY_COMMAND; },
        [](const Command& command) -> std::unique_ptr<KeyMap> {
            auto map = std::make_unique<KeyMapKey>(stringArg(command, 1));
            map->setTarget(stringArg(command, 0));
            return map;
        });
}

int KeyMapper::mapMouse(const uint8& device)
{
    return mapSection(
        device, [](int type) { return type == BUTTON_COMMAND || type == AXIS_COMMAND; },
        [device](const Command& command) -> std::unique_ptr<KeyMap> {
            if (command.type == BUTTON_COMMAND)
                return std::make_unique<KeyMapMouseButton>(byteArg(command, 1), stringArg(command, 0), device);
            return std::make_unique<KeyMapMouseAxis>(byteArg(command, 1), stringArg(command, 0), device);
        });
}

int KeyMapper::mapJoystick(const uint8& device)
{
    return mapSection(
        device,
        [](int type) {
            return type == BUTTON_COMMAND || type == AXIS_COMMAND || type == HAT_COMMAND ||
                   type == DIGITAL_AXIS_COMMAND;
        },
        [device](const Command& command) -> std::unique_ptr<KeyMap> {
            const std::string target = stringArg(command, 0);
            switch (command.type)
            {
            case BUTTON_COMMAND:
                return std::make_unique<KeyMapJoyButton>(intArg(command, 1), target, device);
            case AXIS_COMMAND:
                return std::make_unique<KeyMapJoyAxis>(intArg(command, 1), target, device);
            case HAT_COMMAND:
                return std::make_unique<KeyMapHat>(stringArg(command, 1), target, device);
            default:
                return std::make_unique<KeyMapDigitalJoyAxis>(target, intArg(command, 1), intArg(command, 2),
                                                              device);
            }
        });
}

int KeyMapper::mapWiiRemote()
{
    return FUNCTION_STUB;
}

int KeyMapper::mapWiiClassic()
{
    return FUNCTION_STUB;
}

int KeyMapper::mapWiiGuitar()
{
    return FUNCTION_STUB;
}

int KeyMapper::saveControlMap(const std::string& file)
{
    return parser->saveCommandList(file);
}

int KeyMapper::saveParserConfig(const std::string& file)
{
    return parser->saveParserConfigFile(file);
}
