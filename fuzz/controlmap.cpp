// Control maps. The input is a companion command table, a NUL, a control
// map, a NUL and input events (binary). An empty table part means no
// companion file, so the built-in table applies. Properties: the map file and
// the lines it holds give the same result and mappings; the mappings survive
// being driven by the events unchanged; a button bound by one mapping alone
// follows exactly that mapping's input, and buttons nothing is bound to stay
// released.
#include "ButtonState.h"
#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "KeyMapDigitalJoyAxis.h"
#include "KeyMapHat.h"
#include "KeyMapJoyAxis.h"
#include "KeyMapJoyButton.h"
#include "KeyMapKey.h"
#include "KeyMapMouseAxis.h"
#include "KeyMapMouseButton.h"
#include "KeyMapper.h"
#include "TextDoc.h"
#include "VirtualButton.h"
#include "VirtualPad.h"

#include <SDL.h>
#include <array>
#include <tuple>

namespace
{
    // A mapping as plain values: kind, target, device and the kind's fields.
    using MappingValues = std::tuple<int, int, int, int, int>;

    MappingValues values(const KeyMap& map)
    {
        int first = 0;
        int second = 0;
        switch (map.kind)
        {
        case KEY: first = static_cast<const KeyMapKey&>(map).key; break;
        case MOUSE_BUTTON: first = static_cast<const KeyMapMouseButton&>(map).button; break;
        case MOUSE_AXIS: first = static_cast<const KeyMapMouseAxis&>(map).axis; break;
        case JOY_AXIS: first = static_cast<const KeyMapJoyAxis&>(map).axis; break;
        case JOY_BUTTON: first = static_cast<const KeyMapJoyButton&>(map).button; break;
        case HAT: first = static_cast<const KeyMapHat&>(map).bits; break;
        case DIGITAL_JOY_AXIS:
            first = static_cast<const KeyMapDigitalJoyAxis&>(map).axis;
            second = static_cast<const KeyMapDigitalJoyAxis&>(map).threshold;
            break;
        default: break;
        }
        return MappingValues(map.kind, map.target, map.deviceID, first, second);
    }

    std::vector<MappingValues> values(const KeyMapper& mapper)
    {
        std::vector<MappingValues> result;
        for (const auto& map : mapper.keys)
            result.push_back(values(*map));
        return result;
    }

    // An event for the pad: mostly one that a mapping listens to, so that
    // mapped buttons are pressed and released often.
    SDL_Event makeEvent(FuzzBytes& in, const KeyMapper& mapper)
    {
        SDL_Event e = {};
        const uint8_t kind = in.byte();
        const int value = static_cast<int16_t>(in.word());
        const uint8_t pick = in.byte();
        const bool down = (kind & 0x80) != 0;
        int code = in.word();
        if ((pick & 1) && !mapper.keys.empty())
            code = std::get<3>(values(*mapper.keys[(pick >> 1) % mapper.keys.size()]));
        switch (kind % 6)
        {
        case 0:
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            // SDL only ever gives keys of its own list.
            e.key.keysym.sym = static_cast<SDLKey>(static_cast<unsigned int>(code) % SDLK_LAST);
            break;
        case 1:
            e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = static_cast<Uint8>(code);
            break;
        case 2:
            e.type = SDL_MOUSEMOTION;
            e.motion.x = static_cast<Uint16>(code);
            e.motion.y = static_cast<Uint16>(value);
            e.motion.xrel = static_cast<Sint16>(value);
            e.motion.yrel = static_cast<Sint16>(code);
            break;
        case 3:
            e.type = SDL_JOYAXISMOTION;
            e.jaxis.which = static_cast<Uint8>(code / 2);
            e.jaxis.axis = static_cast<Uint8>(code % 2);
            e.jaxis.value = static_cast<Sint16>(value);
            break;
        case 4:
            e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
            e.jbutton.which = static_cast<Uint8>(code / 16);
            e.jbutton.button = static_cast<Uint8>(code % 16);
            break;
        default:
            e.type = SDL_JOYHATMOTION;
            e.jhat.value = static_cast<Uint8>(value);
            break;
        }
        return e;
    }

    int pressed(int state)
    {
        return state == RELEASED ? PRESSED : HELD;
    }

    // The state a button bound by this mapping alone has after the event.
    int expectedState(const KeyMap& map, const SDL_Event& e, int before)
    {
        switch (map.kind)
        {
        case KEY:
        {
            const int key = static_cast<const KeyMapKey&>(map).key;
            if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && key != 0 && e.key.keysym.sym == key)
                return e.type == SDL_KEYDOWN ? pressed(before) : RELEASED;
            return before;
        }
        case MOUSE_BUTTON:
            if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
                e.button.button == static_cast<const KeyMapMouseButton&>(map).button)
                return e.type == SDL_MOUSEBUTTONDOWN ? pressed(before) : RELEASED;
            return before;
        case JOY_BUTTON:
            if ((e.type == SDL_JOYBUTTONDOWN || e.type == SDL_JOYBUTTONUP) &&
                16 * e.jbutton.which + e.jbutton.button == static_cast<const KeyMapJoyButton&>(map).button)
                return e.type == SDL_JOYBUTTONDOWN ? pressed(before) : RELEASED;
            return before;
        case HAT:
            if (e.type == SDL_JOYHATMOTION)
                return (static_cast<const KeyMapHat&>(map).bits & e.jhat.value) ? pressed(before) : RELEASED;
            return before;
        case DIGITAL_JOY_AXIS:
        {
            const auto& axis = static_cast<const KeyMapDigitalJoyAxis&>(map);
            if (e.type == SDL_JOYAXISMOTION && 2 * e.jaxis.which + e.jaxis.axis == axis.axis)
                return axis.isPressedBy(e.jaxis.value) ? pressed(before) : RELEASED;
            return before;
        }
        default:
            return before;
        }
    }

    void drive(VirtualPad& pad, FuzzBytes& events)
    {
        VirtualPadPlayer& player = pad.players[0];
        pad.update(); // loads the default map when none was loaded
        const std::vector<MappingValues> mappings = values(player.mapper);

        // How many mappings drive each target.
        std::array<int, VirtualButton::NO_BUTTON + 1> bound = {};
        for (const auto& map : player.mapper.keys)
        {
            if (map->target >= 0 && map->target <= VirtualButton::NO_BUTTON)
                ++bound[map->target];
        }

        for (int count = 0; count < 64 && !events.empty(); ++count)
        {
            SDL_Event e = makeEvent(events, player.mapper);
            std::array<int, VirtualButton::NO_BUTTON> before = {};
            for (int target = 0; target < VirtualButton::NO_BUTTON; ++target)
                before[target] = player.digitalState(target) ? *player.digitalState(target) : 0;

            FUZZ_CHECK(SDL_PushEvent(&e) == 0);
            pad.update();
            FUZZ_CHECK(values(player.mapper) == mappings);

            for (int target = 0; target < VirtualButton::NO_BUTTON; ++target)
            {
                const int* state = player.digitalState(target);
                if (state == nullptr)
                    continue;
                FUZZ_CHECK(*state == RELEASED || *state == PRESSED || *state == HELD);
                if (bound[target] == 0)
                    FUZZ_CHECK(*state == RELEASED);
            }
            for (const auto& map : player.mapper.keys)
            {
                int* state = player.digitalState(map->target);
                if (state != nullptr && bound[map->target] == 1)
                    FUZZ_CHECK(*state == expectedState(*map, e, before[map->target]));
            }
            // Stick and pointer values move only through a mapping.
            const std::pair<int, int> analogue[] = {
                {VirtualButton::LEFTSTICK_X, player.leftStickX},   {VirtualButton::LEFTSTICK_Y, player.leftStickY},
                {VirtualButton::RIGHTSTICK_X, player.rightStickX}, {VirtualButton::RIGHTSTICK_Y, player.rightStickY},
                {VirtualButton::MOUSE_X, player.mouseX},           {VirtualButton::MOUSE_Y, player.mouseY}};
            for (const auto& [target, value] : analogue)
            {
                if (bound[target] == 0)
                    FUZZ_CHECK(value == 0);
            }
            FUZZ_CHECK(player.quit == RELEASED);
        }
    }
}

int FuzzTargets::controlmap(const uint8_t* data, size_t size)
{
    FuzzSupport::startVideo();
    const std::vector<std::string> parts = FuzzSupport::splitParts(data, size, 3);
    const std::string table = FuzzSupport::scratchFile("map.prs");
    const std::string file = FuzzSupport::scratchFile("pad.map");
    if (parts[0].empty())
        FuzzSupport::removeFile(table);
    else
        FUZZ_CHECK(FuzzSupport::writeFile(table, parts[0]));
    FUZZ_CHECK(FuzzSupport::writeFile(file, parts.size() > 1 ? parts[1] : std::string()));

    KeyMapper fromFile;
    const int fileResult = fromFile.loadControlMap(file);

    // The same map given as the lines of the file, under the same table.
    KeyMapper fromLines;
    if (parts[0].empty() || fromLines.parser->loadParserConfigFile(table) != 0)
        fromLines.loadDefaultParserConfig();
    TextDoc lines;
    FUZZ_CHECK(lines.load(file) == 0);
    const int linesResult = fromLines.loadControlMap(lines.lines);
    if (linesResult == 1)
    {
        // A list the parser rejects: the file form falls back to the default map.
        KeyMapper defaults;
        defaults.loadDefaultControlMap();
        FUZZ_CHECK(fileResult == 0);
        FUZZ_CHECK(values(fromFile) == values(defaults));
    }
    else
    {
        FUZZ_CHECK(fileResult == linesResult);
        FUZZ_CHECK(values(fromFile) == values(fromLines));
    }

    VirtualPad pad;
    pad.players[0].mapper = std::move(fromFile);
    // As the engine does: a map that did not load leaves the default map to
    // the first poll.
    pad.players[0].mapLoaded = fileResult == 0;
    FuzzBytes events(parts.size() > 2 ? parts[2] : std::string());
    drive(pad, events);
    return 0;
}
