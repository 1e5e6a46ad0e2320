#ifndef ENVIRONMENT_H
#define ENVIRONMENT_H

#include "CollisionMask.h"
#include "Enemy.h"
#include "ErrorCodes.h"
#include "Facing.h"
#include "HitRegion.h"
#include "Item.h"
#include "LayerTiles.h"
#include "Sprite.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

// The part to enter: the current part's next or previous part, or any other
// value taken as a part number.
enum PartTarget
{
    NEXT_PART = -1000,
    PREVIOUS_PART = -1001
};

// The level world: the level read from "levels/Level1.txt", the part shown
// now (its size, neighbours, entry positions, four layers and collision
// mask), the item slots and the enemies. Items and enemies belong to the
// level and keep their state across part changes.
//
// The level file is read as one text: its lines joined without separator.
// Keys are found by plain substring search and each value starts two
// characters after its key (an equals sign and a bracket or quote). Every
// search is checked: a key or section that is not there prints one error
// line and leaves a safe default in place. The level's error lines, and
// those of its pictures, are printed once for each reading of the file,
// not again whenever a part is entered anew.
class Environment
{
public:
    static constexpr int ITEM_COUNT = 256;
    static constexpr int ENEMY_COUNT = 3;
    // Only the first slots are drawn and collected.
    static constexpr int LIVE_ITEMS = 16;

    // The one level world of the program, made on first use, never deleted.
    static Environment& getInstance();

    virtual ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // Reads the level file and enters part 1. FILE_NOT_FOUND when the file
    // cannot be read (nothing is loaded then), PARSE_ERROR when keys, items
    // or the part's section are missing or cannot be read (their defaults
    // are used, the items read before the problem stay), else NO_ERRORS.
    // The item slots are emptied first.
    ErrorCode loadLevel();
    ErrorCode loadLevelFile();
    // Enters part currentPart.
    ErrorCode loadPart();
    void update();
    // Everything behind the hero, and the front layer over it.
    void renderBack();
    void renderFront();
    // Asks for a part change, carried out once the overlay is opaque; true
    // when it did. The current part's next or previous part is refused when
    // the part names itself there: it has no neighbour on that side.
    bool changePart(int target);
    // Loads the part asked for when a change waits and the overlay is
    // opaque, and starts the fade-in; true when it did. The hero calls it
    // before it places itself and the camera, so that both go by the part
    // being entered; the world's own update then finds nothing to do.
    bool enterPendingPart();
    std::pair<int, int> getHeroStart(int target) const;
    void collectItems(const HitRegion& region);
    void hitEnemies(const HitRegion& region, Facing facing);
    bool touchesEnemy(const HitRegion& region) const;
    // The current mask, or an empty one (all WHITE) before any part is
    // loaded, so readers never meet a null mask.
    const CollisionMask& currentMask() const;

    bool partChangePending;
    int scrollX;
    int scrollY;
    std::string levelName;
    int currentPart;
    int nextPart;
    int previousPart;
    int partWidth;
    int partHeight;
    int nextHeroX;
    int nextHeroY;
    int prevHeroX;
    int prevHeroY;
    Sprite layer0;
    Sprite layer1;
    Sprite layer2;
    Sprite layer3;
    std::unique_ptr<CollisionMask> mask;
    Item items[ITEM_COUNT];
    Enemy enemies[ENEMY_COUNT];
    std::string levelText;

private:
    Environment();
    void resetPartFields();
    // Prints the line unless it was printed since the file was read.
    void reportOnce(const std::string& line);
    // A problem of the level file, on the level file's error line.
    void reportProblem(const std::string& what);
    // layer0 to layer3 by number.
    Sprite& layer(int k);
    // Draws a layer through its tiles while it is the picture they were cut
    // from, else as the sprite draws itself.
    void renderLayer(int k);

    // The current part names itself as its next or previous part.
    bool noNextPart;
    bool noPreviousPart;
    // The four layers cut into tiles as each part loads them.
    LayerTiles layerTiles[4];
    std::set<std::string> reportedLines;
};

#endif
