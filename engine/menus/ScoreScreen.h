#ifndef SCORESCREEN_H
#define SCORESCREEN_H

#include "Emitter.h"
#include "HiScore.h"
#include "Text.h"
#include "Types.h"
#include "Vectors.h"

#include <SDL.h>

#include <string>
#include <vector>

// The game-over screen: "Game Over!", the player's score, the name being
// typed and the letter on offer, over three bursts of fireworks. Once the
// name is confirmed it goes into the high-score table, which the screen keeps
// in its score file; when the score does not reach the table, or after the
// entry, the table is shown instead.
//
// The owner sets area, score and (when it wants) letter, loads a font into
// `text` and into the table's text, calls init, then once per frame update
// and render, and passes typed characters to onCharacter. The name starts
// empty; three letters make it and "OK?" is asked; a fourth letter confirms
// it (only the first three are kept). The table is saved when the screen is
// destroyed.
class ScoreScreen
{
public:
    ScoreScreen();
    explicit ScoreScreen(CRstring file);
    ~ScoreScreen();
    ScoreScreen(const ScoreScreen&) = delete;
    ScoreScreen& operator=(const ScoreScreen&) = delete;

    // Loads the table (or creates the file when there is none), empties the
    // name, sets up the fireworks (at most 3,500 sparks) and the layout, and
    // decides whether the score enters the table.
    void init();
    // Steps the fireworks and completes a confirmed entry.
    void update();
    // Draws the fireworks and the entry, or the table once the entry is over.
    // Nothing is drawn before init.
    void render(SDL_Surface* dst);
    // Letters only, while a name is entered: three make the name, a fourth
    // confirms it.
    void onCharacter(char c);
    // The top-left corner that centres something of that size in w x h.
    static Vector2di centreOffset(Vector2di size, int w, int h);

    Text text;
    Vector2di letterPos;
    Vector2di namePos;
    Vector2di scorePos;
    Vector2di gameOverPos;
    std::string letterText;
    std::string name;
    std::string okText;
    std::string gameOverText;
    std::vector<Emitter> emitters;
    unsigned int score;
    HiScore table;
    bool entering;
    std::string file;
    char letter;
    SDL_Rect area;

private:
    // The table came from the file, or made the file: only then is it saved,
    // so that a score file that could not be read is never overwritten.
    bool tableKept;
    bool initialised;
};

#endif
