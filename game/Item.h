#ifndef ITEM_H
#define ITEM_H

#include "AnimatedSprite.h"
#include "HitRegion.h"
#include "Image.h"

// What an item slot holds. The level file gives one digit, so 7 to 9 can
// appear too: they are picked up with the sound only and draw nothing.
enum ItemType
{
    ITEM_COLLECTED = -1,
    ITEM_FREE = 0,
    ITEM_NO_REWARD = 1,
    ITEM_HEALTH = 2,
    ITEM_SCORE_100 = 3,
    ITEM_SCORE_200 = 4,
    ITEM_SCORE_500 = 5,
    ITEM_SCORE_1000 = 6
};

// A collectable that bobs where the level file put it; picked up, it gives
// its reward and a sound, sparkles for 32 updates and frees its slot.
class Item
{
public:
    Item();
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    virtual void render();
    virtual void update();
    void collect();
    // Whether the item's position (without the bobbing) lies in the drawn
    // area of the screen.
    bool isOnScreen() const;

    int x;
    int y;
    int type;
    int bobOffset;
    int bobPhase;
    int bobDirection;
    Image sheet;
    HitRegion box;
    AnimatedSprite sparkle;
};

#endif
