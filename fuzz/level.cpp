// The level file. The input is the level file "levels/Level1.txt", then a
// NUL and a mask picture (binary: size and runs of mask colours) that is
// written as "images/mask.bmp"; "images/layer.bmp" is a small keyed picture
// that layers may name. Properties: the file loads with a clear code, the
// parse error exactly when it printed a parse error line; the level text is
// the file's lines joined; every item read has a type of one digit, and a
// second load fills the same slots with the same items; a level that loads
// has its part's layers and mask as pictures when it names ones that exist,
// and its mask reads WHITE off the picture; moving to the next, the previous
// or any part, updating and drawing keep all of this, a part that names
// itself as its neighbour is not left on that side, and entering a part
// again prints no line that its first entry printed.
#include "Effect.h"
#include "Environment.h"
#include "FuzzBytes.h"
#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "GFX.h"

#include <SDL.h>
#include <array>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>

namespace
{
    void writePicture(const std::string& path, FuzzBytes& in, int width, int height)
    {
        SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        FUZZ_CHECK(surface != nullptr);
        const Colour colours[] = {Colour(255, 255, 255, 255), Colour(0, 0, 0, 255), Colour(255, 0, 0, 255),
                                  Colour(255, 0, 255, 255)};
        int x = 0;
        int y = 0;
        while (y < height)
        {
            const uint8_t run = in.byte();
            for (int n = 0; n <= (run >> 2) && y < height; ++n)
            {
                GFX::setPixel(surface, x, y, colours[run & 3]);
                if (++x == width)
                {
                    x = 0;
                    ++y;
                }
            }
        }
        FUZZ_CHECK(SDL_SaveBMP(surface, path.c_str()) == 0);
        SDL_FreeSurface(surface);
    }

    // What the game prints on standard output while it lives: its error
    // lines go through the C++ stream.
    class PrintedLines
    {
    public:
        PrintedLines() : saved(std::cout.rdbuf(text.rdbuf())) {}
        ~PrintedLines() { std::cout.rdbuf(saved); }
        PrintedLines(const PrintedLines&) = delete;
        PrintedLines& operator=(const PrintedLines&) = delete;
        std::string str() const { return text.str(); }

    private:
        std::ostringstream text;
        std::streambuf* saved;
    };

    // Whether a line printed is a parse error's (a picture's line may name
    // a file of any name, so only the start of a line counts).
    bool hasParseError(const std::string& printed)
    {
        for (const std::string& line : FuzzSupport::textLines(printed))
            if (line.rfind("Vantor says: Parser Error.", 0) == 0)
                return true;
        return false;
    }

    // Type and place of every slot that holds an item.
    std::vector<std::array<int, 3>> itemSlots(const Environment& world)
    {
        std::vector<std::array<int, 3>> slots;
        for (const Item& item : world.items)
            if (item.type != 0)
                slots.push_back({item.type, item.x, item.y});
        return slots;
    }

    std::string joinedLines(const std::string& bytes)
    {
        std::string text;
        for (const std::string& line : FuzzSupport::textLines(bytes))
            text += line;
        return text;
    }

    void checkPart(const Environment& world)
    {
        const CollisionMask& mask = world.currentMask();
        const Colour white(255, 255, 255, 255);
        const int w = static_cast<int>(mask.image.getWidth());
        const int h = static_cast<int>(mask.image.getHeight());
        for (const auto& point : {std::make_pair(-1, 0), std::make_pair(0, -1), std::make_pair(w, 0),
                                  std::make_pair(0, h), std::make_pair(w, h)})
        {
            const Colour c = mask.colourAt(point.first, point.second);
            FUZZ_CHECK(c.r == white.r && c.g == white.g && c.b == white.b && c.a == white.a);
        }
        for (const Item& item : world.items)
            FUZZ_CHECK(item.type >= -1 && item.type <= 9);
    }
}

int FuzzTargets::level(const uint8_t* data, size_t size)
{
    FuzzSupport::startVideo();
    const std::string folder = FuzzSupport::enterScratchFolder();
    std::filesystem::create_directories(folder + "/levels");
    std::filesystem::create_directories(folder + "/images");
    const std::vector<std::string> parts = FuzzSupport::splitParts(data, size, 2);
    FUZZ_CHECK(FuzzSupport::writeFile(folder + "/levels/Level1.txt", parts[0]));
    FuzzBytes picture(parts.size() > 1 ? parts[1] : std::string());
    const int maskWidth = 1 + picture.byte() % 64;
    const int maskHeight = 1 + picture.byte() % 64;
    writePicture(folder + "/images/mask.bmp", picture, maskWidth, maskHeight);
    if (!std::filesystem::exists(folder + "/images/layer.bmp"))
    {
        FuzzBytes plain("");
        writePicture(folder + "/images/layer.bmp", plain, 32, 16);
    }

    Environment& world = Environment::getInstance();
    // The world is made once for the program, with the items of the last
    // input still in their slots: a load starts from free slots anyway.
    ErrorCode result = NO_ERRORS;
    {
        PrintedLines printed;
        result = world.loadLevel();
        FUZZ_CHECK(hasParseError(printed.str()) == (result == PARSE_ERROR));
    }
    FUZZ_CHECK(result == NO_ERRORS || result == PARSE_ERROR || result == FILE_NOT_FOUND);
    FUZZ_CHECK(result != FILE_NOT_FOUND);
    const std::vector<std::array<int, 3>> firstItems = itemSlots(world);
    {
        PrintedLines printed;
        FUZZ_CHECK(world.loadLevel() == result);
        FUZZ_CHECK(hasParseError(printed.str()) == (result == PARSE_ERROR));
    }
    FUZZ_CHECK(itemSlots(world) == firstItems);
    FUZZ_CHECK(world.levelText == joinedLines(parts[0]));
    FUZZ_CHECK(world.currentPart == 1);
    checkPart(world);
    if (world.mask != nullptr && !world.mask->image.frames.empty())
        FUZZ_CHECK(world.mask->image.getWidth() > 0);

    // Parts: the next, the previous, one the input names, and the first
    // again.
    const int named = static_cast<int>(picture.byte()) - 128;
    std::set<int> entered = {1};
    for (const int target : {static_cast<int>(NEXT_PART), static_cast<int>(PREVIOUS_PART), named, 1})
    {
        const int from = world.currentPart;
        const int expected = target == NEXT_PART ? world.nextPart
                             : target == PREVIOUS_PART ? world.previousPart
                                                       : target;
        // A part named as its own neighbour has none on that side.
        const bool refused = (target == NEXT_PART || target == PREVIOUS_PART) && expected == from;
        FUZZ_CHECK(world.changePart(target) == !refused);
        if (refused)
        {
            FUZZ_CHECK(!world.partChangePending && world.currentPart == from);
            continue;
        }
        FUZZ_CHECK(world.partChangePending && world.currentPart == expected);
        Effect::getInstance().alpha = 255;
        {
            PrintedLines printed;
            FUZZ_CHECK(world.enterPendingPart());
            FUZZ_CHECK(entered.insert(expected).second || printed.str().empty());
        }
        FUZZ_CHECK(!world.partChangePending && world.currentPart == expected);
        checkPart(world);
        world.update();
        world.renderBack();
        world.renderFront();
    }
    return 0;
}
