#include "Effect.h"

#include "GFX.h"
#include "Line.h"
#include "ScreenSupport.h"
#include "Vectors.h"

#include <cstdlib>

namespace {

// How far a drop falls along its slant per frame.
const float DROP_STEP = 96.0f;
// A drop whose head is below this line is freed.
const float DROP_BOTTOM = 560.0f;
// New drops per frame at most.
const int DROPS_PER_FRAME = 4;
const Uint8 RAIN_ALPHA = 104;

} // namespace

Effect& Effect::getInstance()
{
    // Never deleted: its overlay surface must not be freed after SDL has
    // shut down.
    static Effect* instance = new Effect();
    return *instance;
}

Effect::Effect() : overlay(), direction(-1), alpha(255), speed(20), rain(false), drops()
{
    ScreenSupport::setUpCover(overlay, BLACK, alpha);
    for (RainDrop& drop : drops)
    {
        drop.x = FREE_DROP;
        drop.y = FREE_DROP;
    }
}

Effect::~Effect()
{
}

void Effect::fadeIn(int newSpeed)
{
    direction = -1;
    speed = newSpeed;
}

void Effect::fadeOut(int newSpeed, const Colour& colour)
{
    direction = 1;
    speed = newSpeed;
    // Screens ask on every frame of some fades; repainting the whole overlay
    // each time would cost more than drawing it.
    if (overlay.colour.r != colour.r || overlay.colour.g != colour.g || overlay.colour.b != colour.b)
    {
        overlay.colour.setColour(colour);
        overlay.refresh();
    }
    // The fade goes on from the current opacity, so asking again while one
    // runs only changes the colour.
    ScreenSupport::setCoverAlpha(overlay, alpha);
}

void Effect::update()
{
    const int v = alpha + direction * speed;
    if (direction < 0 && v <= 0)
    {
        alpha = 0;
        return;
    }
    if (direction > 0 && v >= 255)
    {
        // The overlay itself becomes opaque too, so that a screen that counts
        // it as opaque also shows it so.
        alpha = 255;
        ScreenSupport::setCoverAlpha(overlay, alpha);
        return;
    }
    alpha = v < 0 ? 0 : (v > 255 ? 255 : v);
    ScreenSupport::setCoverAlpha(overlay, alpha);
}

void Effect::renderRain()
{
    if (!rain)
        return;

    Line line;
    line.screen = GFX::getVideoSurface();
    line.colour.setColour(255, 255, 255, RAIN_ALPHA);
    for (RainDrop& drop : drops)
    {
        if (drop.x == FREE_DROP)
            continue;
        line.x1 = static_cast<int>(drop.x + drop.slantX);
        line.y1 = static_cast<int>(drop.y - drop.slantY);
        line.x2 = static_cast<int>(drop.x);
        line.y2 = static_cast<int>(drop.y);
        line.render();
        drop.x -= drop.unitX * DROP_STEP;
        drop.y += drop.unitY * DROP_STEP;
        if (drop.y > DROP_BOTTOM)
        {
            drop.x = FREE_DROP;
            drop.y = FREE_DROP;
        }
    }

    // New drops take the free places from the front of the array; they are
    // first drawn in the next call.
    int spawned = 0;
    for (RainDrop& drop : drops)
    {
        if (spawned == DROPS_PER_FRAME)
            break;
        if (drop.x != FREE_DROP)
            continue;
        drop.x = static_cast<float>(std::rand() % 900);
        drop.y = static_cast<float>(std::rand() % 24 - 8);
        drop.slantX = static_cast<float>(std::rand() % 12 + 6);
        drop.slantY = static_cast<float>(std::rand() % 72 + 72);
        Vector2df unit(drop.slantX, drop.slantY);
        unit.normalise();
        drop.unitX = unit.x;
        drop.unitY = unit.y;
        ++spawned;
    }
}

void Effect::renderOverlay()
{
    if (alpha != 0)
        overlay.render(overlay.screen);
}

void Effect::render()
{
    renderRain();
    renderOverlay();
}
