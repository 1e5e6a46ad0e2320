#include "Environment.h"

#include "Camera.h"
#include "Colour.h"
#include "Effect.h"
#include "FloatToInt.h"
#include "LoadReport.h"
#include "ScreenSupport.h"
#include "TextInput.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace
{
const char* const LEVEL_FILE = "levels/Level1.txt";

// Where the enemies stand whenever a part is entered.
const int ENEMY_STARTS[Environment::ENEMY_COUNT][2] = {{920, 950}, {1575, 865}, {644, 326}};

// The searches of the level text. Each value starts two characters after
// its key and runs up to its terminator; a key, value start or terminator
// that is not there makes the read fail, and the caller keeps its default.
// The largest coordinate or size, in pixels, that a level file may give.
const long WORLD_LIMIT = 1L << 24;

class TextReader
{
public:
    TextReader(const std::string& text, std::string::size_type from) : text(text), at(from) {}

    // The value start of key, searched from the current position; npos when
    // the key or the start is missing.
    std::string::size_type valueOf(const std::string& key) const
    {
        const std::string::size_type k = text.find(key, at);
        if (k == std::string::npos || k + key.size() + 2 > text.size())
            return std::string::npos;
        return k + key.size() + 2;
    }

    // The run from start up to the terminator, converted as atoi does. A
    // number beyond the world's reach is refused like a missing one: the
    // game adds and subtracts positions, sizes and the camera in int, and a
    // level's coordinates near the int limits would overflow those sums.
    bool number(std::string::size_type start, char terminator, int& value, std::string::size_type& end) const
    {
        end = text.find(terminator, start);
        if (end == std::string::npos)
            return false;
        const long read = std::strtol(text.substr(start, end - start).c_str(), nullptr, 10);
        if (read > WORLD_LIMIT || read < -WORLD_LIMIT)
            return false;
        value = static_cast<int>(read);
        return true;
    }

    bool pair(const std::string& key, int& a, int& b)
    {
        const std::string::size_type start = valueOf(key);
        std::string::size_type comma = 0, close = 0;
        int first = 0, second = 0;
        if (start == std::string::npos || !number(start, ',', first, comma) ||
            !number(comma + 1, ')', second, close))
            return false;
        a = first;
        b = second;
        at = close;
        return true;
    }

    bool single(const std::string& key, int& a)
    {
        const std::string::size_type start = valueOf(key);
        std::string::size_type close = 0;
        int value = 0;
        if (start == std::string::npos || !number(start, ')', value, close))
            return false;
        a = value;
        at = close;
        return true;
    }

    bool fileName(const std::string& key, std::string& name)
    {
        const std::string::size_type start = valueOf(key);
        if (start == std::string::npos)
            return false;
        const std::string::size_type quote = text.find('"', start);
        if (quote == std::string::npos)
            return false;
        name = text.substr(start, quote - start);
        at = quote;
        return true;
    }

    const std::string& text;
    std::string::size_type at;
};

// The item tuples (T,X,Y) that follow "items=", T one character. The
// problem that ended the list early, or empty when the list was read whole.
std::string readItems(const std::string& text, std::string::size_type from, Item* items, int count)
{
    TextReader reader(text, from);
    std::string::size_type at = reader.valueOf("items");
    if (at == std::string::npos)
        return "no key \"items\"";
    while (true)
    {
        std::string::size_type comma = 0, close = 0;
        int x = 0, y = 0;
        if (at >= text.size() || !reader.number(at + 2, ',', x, comma) ||
            !reader.number(comma + 1, ')', y, close))
            return "an item is not written as (T,X,Y)";
        const int type = std::atoi(std::string(1, text[at]).c_str());
        for (int slot = 0; slot < count; ++slot)
        {
            if (items[slot].type != ITEM_FREE)
                continue;
            items[slot].type = type;
            items[slot].x = x;
            items[slot].y = y;
            break;
        }
        if (close + 1 >= text.size() || text[close + 1] != '(')
            return std::string();
        at = close + 2;
    }
}

}

Environment& Environment::getInstance()
{
    static Environment* instance = new Environment();
    return *instance;
}

Environment::Environment()
    : partChangePending(false), scrollX(0), scrollY(0), levelName(), currentPart(1), layer0(), layer1(), layer2(),
      layer3(), mask(), items(), enemies(), levelText(), noNextPart(false), noPreviousPart(false), layerTiles(),
      reportedLines()
{
    resetPartFields();
}

Environment::~Environment() = default;

void Environment::resetPartFields()
{
    nextPart = 0;
    previousPart = 0;
    partWidth = 0;
    partHeight = 0;
    nextHeroX = 0;
    nextHeroY = 0;
    prevHeroX = 0;
    prevHeroY = 0;
}

void Environment::reportOnce(const std::string& line)
{
    if (!line.empty() && reportedLines.insert(line).second)
        LoadReport::print(line);
}

void Environment::reportProblem(const std::string& what)
{
    // One line in the game's error style, naming the file and what is wrong.
    reportOnce(LoadReport::line(PARSE_ERROR, std::string(LEVEL_FILE) + ": " + what));
}

const CollisionMask& Environment::currentMask() const
{
    static const CollisionMask empty;
    return mask ? *mask : empty;
}

ErrorCode Environment::loadLevel()
{
    partChangePending = false;
    scrollX = 0;
    scrollY = 0;
    const ErrorCode file = loadLevelFile();
    if (file == FILE_NOT_FOUND)
        return file;
    const ErrorCode part = loadPart();
    return file != NO_ERRORS ? file : part;
}

ErrorCode Environment::loadLevelFile()
{
    levelName.clear();
    levelText.clear();
    currentPart = 1;
    // The file is read anew, so what it gets wrong is told anew.
    reportedLines.clear();
    // The level's items are the file's: a second load must not add them
    // again beside those of the first.
    for (Item& item : items)
        item.type = ITEM_FREE;

    std::ifstream in(LEVEL_FILE);
    if (!in)
        return LoadReport::check(FILE_NOT_FOUND, LEVEL_FILE);
    std::string line;
    std::size_t budget = TextInput::MAX_BYTES;
    while (in.good())
    {
        // A file past the bound on text files is refused as unreadable.
        if (!TextInput::readLine(in, line, budget))
        {
            levelText.clear();
            return LoadReport::check(FILE_NOT_FOUND, LEVEL_FILE);
        }
        // A file written with CR LF line ends reads as one written with LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        levelText += line;
    }

    ErrorCode result = NO_ERRORS;
    std::string::size_type itemsFrom = 0;
    const std::string::size_type name = levelText.find("Name");
    const std::string::size_type quote =
        name == std::string::npos || name + 6 > levelText.size() ? std::string::npos : levelText.find('"', name + 6);
    if (quote == std::string::npos)
    {
        reportProblem("no level name");
        result = PARSE_ERROR;
    }
    else
    {
        levelName = levelText.substr(name + 6, quote - name - 6);
        itemsFrom = quote;
    }
    const std::string itemProblem = readItems(levelText, itemsFrom, items, ITEM_COUNT);
    if (!itemProblem.empty())
    {
        reportProblem(itemProblem);
        result = PARSE_ERROR;
    }
    return result;
}

ErrorCode Environment::loadPart()
{
    for (int e = 0; e < ENEMY_COUNT; ++e)
    {
        enemies[e].x = ENEMY_STARTS[e][0];
        enemies[e].y = ENEMY_STARTS[e][1];
    }

    ErrorCode result = NO_ERRORS;
    const std::string header = "Part" + std::to_string(currentPart);
    const std::string::size_type section = levelText.find(header);
    TextReader reader(levelText, section == std::string::npos ? levelText.size() : section);
    auto missing = [&](const std::string& key) {
        reportProblem(header + (section == std::string::npos ? " is missing" : " has no \"" + key + "\""));
        result = PARSE_ERROR;
    };

    resetPartFields();
    bool readNext = false, readPrevious = false;
    if (section == std::string::npos)
        missing("");
    else
    {
        if (!reader.pair("dimensions", partWidth, partHeight))
            missing("dimensions");
        readNext = reader.single("next", nextPart);
        if (!readNext)
            missing("next");
        readPrevious = reader.single("previous", previousPart);
        if (!readPrevious)
            missing("previous");
        if (!reader.pair("nextHeroPos", nextHeroX, nextHeroY))
            missing("nextHeroPos");
        if (!reader.pair("prevHeroPos", prevHeroX, prevHeroY))
            missing("prevHeroPos");
    }
    // A part that names itself as its neighbour has none on that side:
    // entering it again would put the hero back beyond the same edge, and
    // the part would reload for ever.
    noNextPart = nextPart == currentPart;
    noPreviousPart = previousPart == currentPart;
    if (readNext && noNextPart)
    {
        reportProblem(header + " names itself as its next part; it has none");
        result = PARSE_ERROR;
    }
    if (readPrevious && noPreviousPart)
    {
        reportProblem(header + " names itself as its previous part; it has none");
        result = PARSE_ERROR;
    }

    const Colour magenta = ScreenSupport::named(MAGENTA);
    for (int k = 0; k < 4; ++k)
    {
        const std::string key = "layer" + std::to_string(k);
        std::string file;
        if (section != std::string::npos && !reader.fileName(key, file))
            missing(key);
        layer(k).image.clear();
        if (!file.empty())
        {
            reportOnce(LoadReport::fileLine(layer(k).loadSprite(file), file));
            layer(k).image.setTransparentColour(0, magenta);
        }
        layerTiles[k].build(layer(k).image);
    }
    layer1.position.x = static_cast<float>(scrollX);
    layer1.position.y = 220.0f;

    std::string maskFile;
    if (section != std::string::npos && !reader.fileName("mask", maskFile))
        missing("mask");
    mask.reset();
    mask = std::make_unique<CollisionMask>();
    if (!maskFile.empty())
        reportOnce(LoadReport::fileLine(mask->image.loadImage(maskFile), maskFile));
    return result;
}

bool Environment::enterPendingPart()
{
    if (!partChangePending || Effect::getInstance().alpha != 255)
        return false;
    loadPart();
    partChangePending = false;
    Effect::getInstance().fadeIn(20);
    return true;
}

void Environment::update()
{
    const Camera& camera = Camera::getInstance();
    scrollX = -camera.x;
    scrollY = -camera.y;
    layer1.position.x = static_cast<float>(scrollX);
    layer1.position.y = static_cast<float>(scrollY);
    layer0.position.x = static_cast<float>(std::trunc(scrollX * 1.3 + 180.0));
    layer0.position.y = static_cast<float>(std::trunc(scrollY * 1.3 + 180.0));
    layer2.position.x = static_cast<float>(std::trunc(scrollX * 0.7 + 180.0));
    layer2.position.y = static_cast<float>(std::trunc(scrollY * 0.7 - 160.0));

    enterPendingPart();

    for (Item& item : items)
        item.update();
    for (Enemy& enemy : enemies)
        enemy.update();
}

void Environment::renderBack()
{
    renderLayer(3);
    renderLayer(2);
    renderLayer(1);
    for (int slot = 0; slot < LIVE_ITEMS; ++slot)
        if (items[slot].isOnScreen())
            items[slot].render();
    for (Enemy& enemy : enemies)
        enemy.render();
}

void Environment::renderFront()
{
    renderLayer(0);
}

Sprite& Environment::layer(int k)
{
    Sprite* layers[4] = {&layer0, &layer1, &layer2, &layer3};
    return *layers[k];
}

void Environment::renderLayer(int k)
{
    Sprite& sprite = layer(k);
    const LayerTiles& tiles = layerTiles[k];
    if (!tiles.drawsAlike(sprite.image))
    {
        sprite.render(sprite.screen);
        return;
    }
    // A position beyond the int range is far off every surface.
    if (!FloatToInt::fits(sprite.position.x) || !FloatToInt::fits(sprite.position.y))
        return;
    tiles.render(sprite.screen, static_cast<int>(sprite.position.x), static_cast<int>(sprite.position.y));
}

bool Environment::changePart(int target)
{
    if ((target == NEXT_PART && noNextPart) || (target == PREVIOUS_PART && noPreviousPart))
        return false;
    if (target == NEXT_PART)
        currentPart = nextPart;
    else if (target == PREVIOUS_PART)
        currentPart = previousPart;
    else
        currentPart = target;
    partChangePending = true;
    Effect::getInstance().fadeOut(20, ScreenSupport::named(BLACK));
    return true;
}

std::pair<int, int> Environment::getHeroStart(int target) const
{
    if (target == NEXT_PART)
        return {nextHeroX, nextHeroY};
    if (target == PREVIOUS_PART)
        return {prevHeroX, prevHeroY};
    // No caller asks for a part number; it gets no entry position.
    return {-1, -1};
}

void Environment::collectItems(const HitRegion& region)
{
    for (int slot = 0; slot < LIVE_ITEMS; ++slot)
    {
        Item& item = items[slot];
        if (item.type != ITEM_FREE && item.isOnScreen() && item.box.overlaps(region))
        {
            item.collect();
            return;
        }
    }
}

void Environment::hitEnemies(const HitRegion& region, Facing facing)
{
    for (Enemy& enemy : enemies)
    {
        if (enemy.active != 0 && enemy.box.overlaps(region))
        {
            enemy.kill(facing);
            return;
        }
    }
}

bool Environment::touchesEnemy(const HitRegion& region) const
{
    for (const Enemy& enemy : enemies)
        if (enemy.active != 0 && enemy.box.overlaps(region))
            return true;
    return false;
}
