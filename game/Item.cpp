/*
 * An item slot bobs its picture while it holds a reward and, once collected, sparkles before
 * freeing itself. update moves the bob and keeps box on the item, render draws a sheet cell or the
 * sparkle through the camera, and collect pays the reward into the Hud. bobPhase does double duty:
 * it is the bob phase while type is positive and the count of sparkle updates after collection.
 */
#include "Item.h"

#include "Camera.h"
#include "Hud.h"
#include "LoadReport.h"
#include "SoundSystem.h"

#include <cstdlib>

namespace
{
constexpr int SIZE = 40;
constexpr int SPARKLE_UPDATES = 32;
const char* const ITEMS_FILE = "images/Items.png";
const char* const SPARKLE_FILE = "images/Bling.png";

// Every slot shows the same two pictures, and the level holds 256 slots:
// the pictures are read once and the slots share their surfaces. Never
// deleted, like the level that holds the slots.
struct SharedPictures
{
    Image items;
    Image sparkle;
    SharedPictures()
    {
        LoadReport::checkFile(items.loadImage(ITEMS_FILE), ITEMS_FILE);
        LoadReport::checkFile(sparkle.loadImage(SPARKLE_FILE), SPARKLE_FILE);
    }
};

SDL_Surface* firstFrame(const Image& image)
{
    // An image whose load failed has no frames, so slots built from it get no surface.
    return image.frames.empty() ? nullptr : image.frames[0].surface;
}

const SharedPictures& sharedPictures()
{
    static const SharedPictures* pictures = new SharedPictures();
    return *pictures;
}

// The bob offset each phase stands for; phases run 1..7 and back.
int offsetForPhase(int phase, int current)
{
    // Phase 1 lifts the picture 4 pixels, phase 7 drops it 4 and phase 4 leaves it level; any
    // phase outside 1..7 keeps the current offset.
    static const int offsets[8] = {0, -4, -3, -2, 0, 2, 3, 4};
    return phase >= 1 && phase <= 7 ? offsets[phase] : current;
}
}

Item::Item()
    : x(0), y(0), type(ITEM_FREE), bobOffset(0), bobPhase(std::rand() % 6 + 1), bobDirection(1), sheet(), box(),
      sparkle()
{
    box.setRegion(0, 0, SIZE, SIZE);
    // A picture that could not be read leaves the slot without frames.
    if (SDL_Surface* items = firstFrame(sharedPictures().items))
        sheet.loadImageSheetKeyed(items, 6, 1, 0, 0);
    if (SDL_Surface* stars = firstFrame(sharedPictures().sparkle))
        sparkle.loadFrames(stars, 4, 1, 0, 0, true);
    sparkle.loops = -1;
    sparkle.timer.setMode(DECI_SECONDS);
}

Item::~Item() = default;

bool Item::isOnScreen() const
{
    const Camera& camera = Camera::getInstance();
    const int sx = x - camera.x, sy = y - camera.y;
    // A 40-pixel-wide item at sx = -39 still shows its last column, and one at sx = 799 its first.
    return sx >= -39 && sx <= 799 && sy >= -49 && sy <= 489;
}

void Item::render()
{
    const Camera& camera = Camera::getInstance();
    const int sx = x - camera.x, sy = y + bobOffset - camera.y;
    // Types 1 to 6 draw cells 0 to 5 of the six-cell sheet.
    if (type > 0)
        sheet.renderImage(static_cast<uint>(type - 1), sheet.screen, sx, sy);
    else if (type == ITEM_COLLECTED)
    {
        sparkle.x = static_cast<float>(sx);
        sparkle.y = static_cast<float>(sy);
        sparkle.render(sparkle.screen);
    }
}

void Item::update()
{
    if (type > 0)
    {
        bobOffset = offsetForPhase(bobPhase, bobOffset);
        bobPhase += bobDirection;
        // Turning at 1 and 7 sweeps the phase 1..7..1: starting at 6 going up, it reaches 7,
        // turns, and comes back down through 6.
        if (bobPhase == 1 || bobPhase == 7)
            bobDirection = -bobDirection;
        box.setPosition(x, y);
        return;
    }
    // bobPhase, zeroed by collect, counts sparkle updates: 32 of them (0 to 31) run before the
    // slot is freed.
    if (bobPhase <= SPARKLE_UPDATES - 1)
    {
        ++bobPhase;
        sparkle.update();
    }
    else
    {
        bobPhase = 0;
        type = ITEM_FREE;
    }
}

void Item::collect()
{
    // A free slot, or one already sparkling, gives no second reward.
    if (type <= 0)
        return;
    Hud& hud = Hud::getInstance();
    switch (type)
    {
    case ITEM_HEALTH: hud.addHealth(1); break;
    case ITEM_SCORE_100: hud.score += 100; break;
    case ITEM_SCORE_200: hud.score += 200; break;
    case ITEM_SCORE_500: hud.score += 500; break;
    case ITEM_SCORE_1000: hud.score += 1000; break;
    default: break;
    }
    SoundSystem::getInstance().play(SOUND_ITEM);
    type = ITEM_COLLECTED;
    bobPhase = 0;
}
