#include "Hud.h"

#include "LoadReport.h"
#include "ScreenSupport.h"

namespace {

const int FULL_HEALTH = 5;
const int DIGIT_COUNT = 7;
const int SCORE_X = 651;
const int SCORE_Y = 36;
const int DIGIT_STEP = 16;
const int LIVES_X = 73;
const int LIVES_Y = 64;
const float ICON_X = 80.0f;
const float ICON_Y = 35.0f;
const float ICON_STEP = 17.0f;
// The most the seven digits can show; a larger score shows as this.
const int MAX_SCORE = 9999999;
const char* const DIGITS_FILE = "images/NumberSheet.png";

} // namespace

Hud& Hud::getInstance()
{
    // Never deleted: its pictures must not be freed after SDL has shut down.
    static Hud* instance = new Hud();
    return *instance;
}

Hud::Hud() : health(FULL_HEALTH), lives(3), score(0)
{
    // A picture that fails to load is reported and draws nothing.
    ScreenSupport::loadSprite(hud, "images/HUD.png");
    hud.position = Vector2df(8.0f, 8.0f);
    ScreenSupport::loadSprite(hud2, "images/HUD2.png");
    hud2.position = Vector2df(629.0f, 23.0f);
    ScreenSupport::loadSprite(healthIcon, "images/Health.png");
    healthIcon.position = Vector2df(ICON_X, ICON_Y);
    LoadReport::checkFile(digits.loadImageSheetKeyed(DIGITS_FILE, 10, 1), DIGITS_FILE);
}

Hud::~Hud()
{
}

void Hud::addHealth(int n)
{
    if (health < FULL_HEALTH)
        health += n;
    else if (health == FULL_HEALTH && n < 0)
        health += n;
}

void Hud::render()
{
    hud.render(hud.screen);
    hud2.render(hud2.screen);

    // Seven digits from the millions down; a score that does not fit shows
    // as all nines rather than as a digit the sheet does not have.
    int shown = score < 0 ? 0 : (score > MAX_SCORE ? MAX_SCORE : score);
    int place = 1000000;
    for (int i = 0; i < DIGIT_COUNT; ++i)
    {
        const int digit = shown / place;
        shown %= place;
        place /= 10;
        digits.renderImage(static_cast<uint>(digit), digits.screen, SCORE_X + DIGIT_STEP * i, SCORE_Y);
    }

    if (lives >= 0)
        digits.renderImage(static_cast<uint>(lives), digits.screen, LIVES_X, LIVES_Y);

    for (int i = 0; i < health; ++i)
    {
        healthIcon.position = Vector2df(ICON_X + ICON_STEP * static_cast<float>(i), ICON_Y);
        healthIcon.render(healthIcon.screen);
    }
}
