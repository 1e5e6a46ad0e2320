#ifndef KEYMAPPER_H
#define KEYMAPPER_H

#include "KeyMap.h"
#include "Parser.h"
#include "Types.h"

#include <memory>
#include <string>
#include <vector>

// One player's input mappings and the parser that reads them from a control
// map. Control maps are command lists; each device section becomes mappings
// of that device's kinds. Readers recognise commands by their id in the
// command table, so a table of one's own must define the commands DEVICE,
// BUTTON, KEY, AXIS, DIGITAL_AXIS, HAT, DEVICE_END and END in that order.
//
// Owns its mappings and parser: movable, not copyable. A moved-from mapper
// has no parser and may only be destroyed or assigned to.
class KeyMapper
{
public:
    KeyMapper();
    ~KeyMapper();
    KeyMapper(KeyMapper&&) = default;
    KeyMapper& operator=(KeyMapper&&) = default;
    KeyMapper(const KeyMapper&) = delete;
    KeyMapper& operator=(const KeyMapper&) = delete;

    // Deletes every mapping, the last first.
    void clearKeys();

    // Reads the map file with its companion command table (see
    // companionTableName); a missing table gives the built-in one, a list
    // that cannot be read gives the built-in default map. 0 on success; -1
    // or 10 when the map is unusable, in which case the caller should fall
    // back to the default map.
    int loadControlMap(const std::string& file);
    // Reads a map from lines with the table the parser holds. A line the
    // parser rejects gives its error code and maps nothing.
    int loadControlMap(const std::vector<std::string>& lines);
    int loadDefaultParserConfig();
    // Replaces every mapping by the built-in default map.
    void loadDefaultControlMap();

    // Maps DEVICE sections until END.
    int mapDevices();
    int mapKeyboard(const uint8& device);
    int mapMouse(const uint8& device);
    int mapJoystick(const uint8& device);
    // Wii devices have no section reader: each gives FUNCTION_STUB.
    int mapWiiRemote();
    int mapWiiClassic();
    int mapWiiGuitar();

    // Writes the commands still queued in the parser (those mapping left
    // unread) as a command list.
    int saveControlMap(const std::string& file);
    int saveParserConfig(const std::string& file);

    std::vector<std::unique_ptr<KeyMap>> keys;
    std::unique_ptr<Parser> parser;

private:
    // The command table that goes with a map file: named after the map
    // file's extension, in the map file's directory ("maps/pad.map" takes
    // "maps/map.prs").
    std::string companionTableName(const std::string& file) const;
    // Takes and drops every command still queued.
    void dropQueuedCommands();
    // Reads one device section up to DEVICE_END; handles(command type)
    // tells which commands belong to it and build makes their mapping.
    template <typename Handles, typename Build>
    int mapSection(const uint8& device, Handles handles, Build build);
};

#endif
