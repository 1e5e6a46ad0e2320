#ifndef STATETITLE_H
#define STATETITLE_H

#include "Background.h"
#include "BaseState.h"
#include "Music.h"
#include "Rectangle.h"
#include "Sprite.h"

// The first screen: four splash logos, each faded in from black, held and
// faded out with thunder, then the rainy title with its blinking press-start
// plate over swelling rain music. START on the clear title flashes white,
// claps once more and fades to the story.
class StateTitle : public BaseState
{
public:
    static const int LOGO_COUNT = 4;
    // The phase of the title picture, after the four logos.
    static const int TITLE_PHASE = LOGO_COUNT;

    StateTitle();
    ~StateTitle() override;

    using BaseState::render;
    void render() override;
    void update() override;
    void userInput() override;
    void init() override;

    // 0 to 3 while the logos show, 4 for the title.
    int phase;
    // Frames a logo has been shown clear.
    int counter;
    // +5 or -5: the press-start plate's change of alpha per frame.
    int blinkStep;
    int flashAlpha;
    // The four logos, then the title picture.
    Background screens[LOGO_COUNT + 1];
    Sprite titleLogo;
    Sprite pressStart;
    bool startPressed;
    Music music;
    // The white flash after START.
    Rectangle flash;
};

#endif
