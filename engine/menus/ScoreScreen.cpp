#include "ScoreScreen.h"

#include "Colour.h"
#include "ErrorCodes.h"
#include "StringUtility.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace
{
    const std::size_t NAME_LENGTH = 3;
    // The letter that confirms the name is the one after the last.
    const std::size_t CONFIRMED_LENGTH = NAME_LENGTH + 1;
    // The table's tenth entry is the score to beat.
    const std::size_t LAST_RANK = 10;
    // Sparks per emitter grow with the area's width over its height; a very
    // flat area would ask for hundreds of thousands (an 800 x 1 area for
    // 280,000). Ten times the sparks of an 800 x 480 area is the most:
    // 3,500 in all.
    const unsigned int MOST_WIDTH_PER_HEIGHT = 10;

    // No score file to lose: nothing there, or an empty file.
    bool nothingToLose(const std::string& path)
    {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (status.type() == fs::file_type::not_found)
            return true;
        if (!fs::is_regular_file(status))
            return false;
        const std::uintmax_t size = fs::file_size(path, error);
        return !error && size == 0;
    }

    // Products of a length and a single-precision factor, truncated toward
    // zero; formed in double so the float factor is taken as it is.
    int scaled(const int& length, const float& factor)
    {
        return static_cast<int>(static_cast<double>(length) * static_cast<double>(factor));
    }

    struct Firework
    {
        unsigned int particles;
        int lifetime;
        float velocity;
        float deviation;
    };
    const Firework FIREWORKS[3] = {
        {200, 3000, 2.8f, 0.01f},
        {100, 1500, 3.8f, 0.05f},
        {50, 1100, 4.5f, 0.05f},
    };
}

ScoreScreen::ScoreScreen() : ScoreScreen("scores.txt")
{
}

ScoreScreen::ScoreScreen(CRstring file)
    : letterPos{0, 0},
      namePos{0, 0},
      scorePos{0, 0},
      gameOverPos{0, 0},
      score(0),
      table(10, 3),
      entering(true),
      file(file),
      letter('A'),
      area{0, 0, 0, 0},
      tableKept(false),
      initialised(false)
{
}

ScoreScreen::~ScoreScreen()
{
    if (tableKept)
        table.saveScoreTable(file);
}

void ScoreScreen::init()
{
    if (table.loadScoreTable(file) == NO_ERRORS)
    {
        tableKept = true;
    }
    else
    {
        table.resetTable();
        if (nothingToLose(file))
            tableKept = table.saveScoreTable(file) == NO_ERRORS;
    }

    // Only letters the player types are entered: an offered name would be
    // confirmed by the next player's first letter, or at once when it is
    // four letters long, and could not be changed. The name line is still
    // laid out by the name written last, so it stands where it always did.
    name.clear();
    const std::string lastName =
        table.lastPos < table.names.size() ? table.names[table.lastPos] : std::string();
    table.setBoundaries(area);

    // Wide areas get more sparks, up to a bound; an area without height gets
    // none.
    const unsigned int q =
        area.h > 0 ? std::min(static_cast<unsigned int>(area.w) / area.h, MOST_WIDTH_PER_HEIGHT) : 0;
    const Vector2df centre(static_cast<float>(scaled(area.w, 0.5f)), static_cast<float>(scaled(area.h, 0.5f)));
    emitters.resize(3);
    for (std::size_t i = 0; i < emitters.size(); ++i)
    {
        Emitter& e = emitters[i];
        const Firework& f = FIREWORKS[i];
        e.setMax(static_cast<int>(q * f.particles));
        e.bounds = area;
        e.position = centre;
        // Respawns every particle: the first generation flies with the
        // velocities and colours set before; those below apply from the next.
        e.setLifeTime(f.lifetime);
        e.maxVelocity = Vector2df(f.velocity, f.velocity);
        e.deviation = f.deviation;
    }
    emitters[1].colour.setColour(YELLOW);
    emitters[2].colour = Colour(128, 128, 255, 255);
    // Run the fireworks ahead so that the first frame already shows bursts.
    for (std::size_t i = emitters.size(); i-- > 0;)
        emitters[i].update(120);

    letterText = "   ";
    okText = "OK?";
    gameOverText = "Game Over!";
    text.bounds = area;

    // Each line is centred across the area at the next fifth of its height.
    struct Line
    {
        const std::string& content;
        Vector2di& position;
    };
    const Line lines[] = {{gameOverText, gameOverPos}, {okText, scorePos}, {lastName, namePos}, {letterText, letterPos}};
    float factor = 0.2f;
    for (const Line& line : lines)
    {
        text.print(nullptr, line.content);
        line.position = centreOffset(Vector2di{text.width, text.height}, area.w, area.h);
        line.position.y = scaled(area.h, factor);
        factor += 0.2f;
    }

    if (entering)
    {
        const bool ranks = table.scores.size() >= LAST_RANK ? score > table.scores[LAST_RANK - 1] : score > 0;
        if (!ranks)
            entering = false;
    }
    initialised = true;
}

void ScoreScreen::update()
{
    for (std::size_t i = emitters.size(); i-- > 0;)
        emitters[i].update();

    if (name.size() >= CONFIRMED_LENGTH)
    {
        entering = false;
        name.resize(NAME_LENGTH);
        table.addScore(StringUtility::toUpper(name), score);
        name.clear();
    }
}

void ScoreScreen::render(SDL_Surface* dst)
{
    // Before init there is no layout to draw in.
    if (!initialised)
        return;

    for (std::size_t i = emitters.size(); i-- > 0;)
        emitters[i].render(dst);

    if (!entering)
    {
        table.render(dst);
        return;
    }

    const bool named = name.size() >= NAME_LENGTH;
    auto printAt = [this, dst](const NamedColour colour, const Vector2di& position, CRstring content) {
        text.colour.setColour(colour);
        text.start = position;
        text.cursor = position;
        text.print(dst, content);
    };
    letterText[0] = named ? '?' : letter;
    printAt(YELLOW, letterPos, letterText);
    printAt(WHITE, namePos, named ? name + " " + okText : name);
    printAt(BLUE, scorePos, StringUtility::intToString(static_cast<int>(score)));
    printAt(ORANGE, gameOverPos, gameOverText);
}

void ScoreScreen::onCharacter(char c)
{
    if (entering && StringUtility::isLetter(c) && name.size() < CONFIRMED_LENGTH)
        name += c;
}

Vector2di ScoreScreen::centreOffset(Vector2di size, int w, int h)
{
    return Vector2di{(w - size.x) / 2, (h - size.y) / 2};
}
