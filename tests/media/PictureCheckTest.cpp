// Malformed pictures: the loader refuses what cannot be a sound picture with
// code 11 and appends nothing, and loads every sound one as before. The
// files are named .png whatever they hold, as SDL_image tells formats by
// their content.
#include "Image.h"

#include "BmpFile.h"
#include "PngFile.h"
#include "TempDir.h"
#include "VideoFixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// One red pixel: a colour table of red and black, the picture's descriptor,
// its coded pixel in one block, the end of the blocks and the trailer.
const char GIF_RED_PIXEL[] = "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;";

class PictureCheckTest : public VideoFixture
{
protected:
    // Loads the bytes as a file; a refusal appends nothing.
    ErrorCode load(Image& image, const std::string& bytes)
    {
        dir.write("picture.png", bytes);
        const size_t before = image.frames.size();
        const ErrorCode code = image.loadImage(path());
        if (code != NO_ERRORS)
        {
            EXPECT_EQ(image.frames.size(), before);
        }
        return code;
    }

    std::string path() const { return dir.file("picture.png"); }

    // A sound BMP as SDL writes it: 4 x 3 pixels of 24 bits, each its own
    // colour.
    std::string savedBmp()
    {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 3, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                fillPixel(s, x, y);
        EXPECT_EQ(SDL_SaveBMP(s, dir.file("saved.bmp").c_str()), 0);
        SDL_FreeSurface(s);
        return dir.read("saved.bmp");
    }

    static Rgb colourOf(int x, int y) { return Rgb{40 * x + 10, 60 * y + 20, 200}; }

    static void fillPixel(SDL_Surface* s, int x, int y)
    {
        const Rgb c = colourOf(x, y);
        SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
        SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
    }

    // An RLE8 BMP that ends its pixels at once: any size, a few bytes.
    static std::string runLengthBmp(Sint32 width, Sint32 height)
    {
        BmpHeader header;
        header.width = width;
        header.height = height;
        header.bits = 8;
        header.compression = 1;
        header.pixelOffset = 54 + 8;
        // Two palette entries, then the end-of-picture code.
        return bmpBytes(header, std::string(8, '\0') + std::string{0, 1});
    }

    TempDir dir;
};
} // namespace

// With a bit count above 255 SDL_image made a surface without a palette and
// the conversion to the display format read the missing palette.
TEST_F(PictureCheckTest, EveryBitCountOfASmallBmpLoadsSoundOrIsRefused)
{
    const std::string fixture = bmpWithBitCountAbove255();
    ASSERT_EQ(fixture.size(), 62u);
    Image image;
    EXPECT_EQ(load(image, fixture), UNABLE_TO_OPEN_FILE);
    // The error line names the file.
    EXPECT_NE(std::string(SDL_GetError()).find(path()), std::string::npos) << SDL_GetError();
    EXPECT_EQ(image.loadImageKeyed(path()), UNABLE_TO_OPEN_FILE);
    EXPECT_EQ(image.loadImageSheetKeyed(path(), 1, 1), UNABLE_TO_OPEN_FILE);
    EXPECT_TRUE(image.frames.empty());

    // Every count below 512, and above it those whose low byte (all that
    // SDL keeps of it) is a depth SDL draws.
    std::vector<int> counts;
    for (int bits = 0; bits < 512; ++bits)
        counts.push_back(bits);
    for (int high = 512; high <= 0xFF00; high += 256)
        for (int low : {1, 4, 8, 15, 16, 24, 32})
            counts.push_back(high + low);
    std::set<int> loaded;
    for (const int bits : counts)
    {
        BmpHeader header;
        header.bits = static_cast<Uint16>(bits);
        Image one;
        const ErrorCode code = load(one, bmpBytes(header, std::string(8, '\0')));
        ASSERT_TRUE(code == NO_ERRORS || code == UNABLE_TO_OPEN_FILE) << bits;
        if (code != NO_ERRORS)
            continue;
        loaded.insert(bits);
        ASSERT_EQ(one.frames.size(), 1u);
        EXPECT_EQ(one.frames[0].surface->format->BitsPerPixel, screen->format->BitsPerPixel);
        EXPECT_EQ(one.getWidth(), 1u);
        EXPECT_EQ(one.getHeight(), 1u);
    }
    // Only the depths SDL draws, and no bit count whose row the file cannot
    // hold (2072 would decode as 24 bits, its low byte).
    EXPECT_EQ(loaded, (std::set<int>{1, 4, 8, 15, 16, 24, 32}));
}

// SDL_image does not notice a file that ends inside the header and decodes
// whatever its failed reads left in memory.
TEST_F(PictureCheckTest, APictureCutShortFailsAndTheWholeFileLoadsAsBefore)
{
    const std::string bmp = savedBmp();
    std::vector<Uint32> pixels;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            pixels.push_back(static_cast<Uint32>(colourOf(x, y).r) << 24 | colourOf(x, y).g << 16 |
                             colourOf(x, y).b << 8 | 0xFF);
    ASSERT_TRUE(writePng(dir.file("saved.png"), 4, 3, pixels, false));
    const std::string png = dir.read("saved.png");

    // A PNG is refused without its closing chunk too (12 bytes), although it
    // holds all its pixels then.
    for (const auto& [file, whole] : {std::make_pair(bmp, bmp.size()), std::make_pair(png, png.size())})
    {
        for (size_t cut = 0; cut < whole; ++cut)
        {
            Image image;
            EXPECT_EQ(load(image, file.substr(0, cut)), UNABLE_TO_OPEN_FILE) << cut << " of " << file.size();
        }
        Image image;
        ASSERT_EQ(load(image, file), NO_ERRORS);
        ASSERT_EQ(image.getWidth(), 4u);
        ASSERT_EQ(image.getHeight(), 3u);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(pixelRgb(image.frames[0].surface, x, y), colourOf(x, y)) << x << ", " << y;
    }
}

TEST_F(PictureCheckTest, AHeaderThatItsFileCannotHoldIsRefused)
{
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    auto bmp = [](auto change, size_t pixelBytes) {
        BmpHeader header;
        change(header);
        return bmpBytes(header, std::string(pixelBytes, '\x7F'));
    };
    const Case cases[] = {
        {"an 8-byte cut", bmpBytes(BmpHeader(), std::string(8, '\0')).substr(0, 8)},
        {"no bits per pixel", bmp([](BmpHeader& h) { h.width = h.height = 2000, h.bits = 0; }, 8)},
        {"a row and a half of two", bmp([](BmpHeader& h) { h.width = 3, h.height = 2; }, 18)},
        {"pixels past the end", bmp([](BmpHeader& h) { h.pixelOffset = 1000; }, 8)},
        {"no width", bmp([](BmpHeader& h) { h.width = 0; }, 8)},
        {"a negative width", bmp([](BmpHeader& h) { h.width = -4; }, 8)},
        {"a header longer than the file", bmp([](BmpHeader& h) { h.headerSize = 124; }, 8)},
        // SDL_image waited for the end of the comment's blocks for ever, and
        // looped for ever over codes of more than 12 bits.
        {"a GIF comment cut short", std::string("GIF89a\1\0\1\0\0\0\0!\xFE\x0A" "abc", 18)},
        {"a GIF picture cut short", std::string("GIF89a\1\0\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\x05" "ab", 27)},
        {"a GIF picture whose codes start at 13 bits",
         std::string("GIF89a\1\0\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\x0D\0\0\xF9!\0\1\0\4\0\0\0\0,", 37)},
        {"a GIF picture beyond the bound", std::string("GIF89a\1\0\1\0\0\0\0,\0\0\0\0\xFF\x7F\1\0\0\2\1\0\0;", 27)},
    };
    for (const Case& c : cases)
    {
        Image image;
        EXPECT_EQ(load(image, c.bytes), UNABLE_TO_OPEN_FILE) << c.what;
        EXPECT_NE(std::string(SDL_GetError()).find(path()), std::string::npos) << c.what << ": " << SDL_GetError();
    }
}

// A run-length coded BMP may end its pixels at once, so a few bytes can
// claim any size; SDL_image would allocate it all (up to 1 GB).
TEST_F(PictureCheckTest, PicturesBeyondTheBoundAreRefused)
{
    struct Case
    {
        Sint32 width;
        Sint32 height;
        bool loads;
    };
    const Case cases[] = {
        {8192, 4096, true}, {8192, 4097, false}, {1, 16384, true}, {1, 16385, false}, {2, -16385, false},
        {16383, 65535, false},
    };
    for (const Case& c : cases)
    {
        Image image;
        EXPECT_EQ(load(image, runLengthBmp(c.width, c.height)), c.loads ? NO_ERRORS : UNABLE_TO_OPEN_FILE)
            << c.width << " x " << c.height;
        if (c.loads)
        {
            EXPECT_EQ(image.getWidth() * image.getHeight(), static_cast<uint>(c.width * c.height));
        }
    }

    // A PNG's size is read from its header before anything is decoded.
    std::vector<Uint32> row(1, 0xFF0000FF);
    ASSERT_TRUE(writePng(dir.file("tall.png"), 1, 1, row, false));
    std::string png = dir.read("tall.png");
    png[22] = 0x40; // 1 x 16385 pixels: a side past the bound
    Image image;
    EXPECT_EQ(load(image, png), UNABLE_TO_OPEN_FILE);
    EXPECT_NE(std::string(SDL_GetError()).find("pixels is not loaded"), std::string::npos) << SDL_GetError();
}

// 1 and 4 bits are widened to 8 by SDL_image; every depth loads with its
// colour, and so does a GIF, whose blocks are checked too.
TEST_F(PictureCheckTest, SoundBmpsOfEveryDepthAndAGifLoad)
{
    Image gif;
    ASSERT_EQ(load(gif, std::string(GIF_RED_PIXEL, sizeof GIF_RED_PIXEL - 1)), NO_ERRORS);
    EXPECT_EQ(pixelRgb(gif.frames[0].surface, 0, 0), (Rgb{255, 0, 0}));

    struct Case
    {
        Uint16 bits;
        std::string pixel; // one row of 3 red pixels, padded to 4 bytes
    };
    const Case cases[] = {
        {1, std::string("\xE0\0\0\0", 4)},       {4, std::string("\x11\x10\0\0", 4)},
        {8, std::string("\x01\x01\x01\0", 4)},   {16, std::string("\0\x7C\0\x7C\0\x7C\0\0", 8)},
        {24, std::string("\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0", 12)},
        {32, std::string("\0\0\xFF\xFF\0\0\xFF\xFF\0\0\xFF\xFF", 12)},
    };
    for (const Case& c : cases)
    {
        BmpHeader header;
        header.width = 3;
        header.height = 2;
        header.bits = c.bits;
        std::string palette;
        if (c.bits <= 8)
        {
            // Entry 1 is red (blue, green, red, unused); the rest black.
            palette.assign(4u << c.bits, '\0');
            palette[6] = '\xFF';
        }
        header.pixelOffset = static_cast<Uint32>(54 + palette.size());
        Image image;
        ASSERT_EQ(load(image, bmpBytes(header, palette + c.pixel + c.pixel)), NO_ERRORS) << c.bits;
        ASSERT_EQ(image.getWidth(), 3u);
        ASSERT_EQ(image.getHeight(), 2u);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                // 16 bits keep 5 of red's 8.
                EXPECT_TRUE(rgbNear(pixelRgb(image.frames[0].surface, x, y), Rgb{255, 0, 0}, 7)) << c.bits;
    }
}

namespace
{
std::string keptPicture(const std::string& name)
{
    std::ifstream in(std::string(VANTOR_FUZZ_REGRESSIONS) + "/picture/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A GIF of width x 1 pixels of two colours, red and green, whose data blocks
// hold the given bytes (codes of 3 bits from the code size of 2 unless
// another is given).
std::string gif(char width, const std::string& data, char codeSize = 2)
{
    return std::string("GIF89a") + width + std::string("\0\1\0\x80\0\0\xFF\0\0\0\xFF\0,\0\0\0\0", 17) + width +
           std::string("\0\1\0\0", 4) + codeSize + static_cast<char>(data.size()) + data + std::string("\0;", 2);
}
} // namespace

// Files that made SDL_image crash (an XPM with a row missing, one 20000
// pixels wide), loop for ever (a PNG cut inside a chunk, the signature of an
// XCF alone) or fill millions of pixels from a few bytes (a GIF).
TEST_F(PictureCheckTest, PicturesThatCrashedOrHungTheImageLibraryAreRefused)
{
    const std::pair<const char*, const char*> cases[] = {
        {"png-cut-in-chrm", "a chunk of it is cut short"},
        {"xpm-rows-missing", "its format is not loaded"},
        {"xpm-too-wide", "its format is not loaded"},
        {"xcf-signature-alone", "its format is not loaded"},
        {"gif-data-short-of-its-pixels", "its data ends before its picture is complete"},
    };
    for (const auto& [name, reason] : cases)
    {
        const std::string bytes = keptPicture(name);
        ASSERT_FALSE(bytes.empty()) << name;
        Image image;
        EXPECT_EQ(load(image, bytes), UNABLE_TO_OPEN_FILE) << name;
        EXPECT_NE(std::string(SDL_GetError()).find(path()), std::string::npos) << name << ": " << SDL_GetError();
        EXPECT_NE(std::string(SDL_GetError()).find(reason), std::string::npos) << name << ": " << SDL_GetError();
    }
}

// SDL_image would decode each of these sound files; the engine loads PNG,
// BMP and GIF only, told by the content whatever the name.
TEST_F(PictureCheckTest, OnlyPngBmpAndGifLoadWhateverTheName)
{
    const std::pair<const char*, std::string> others[] = {
        {"picture.png", "/* XPM */\nstatic char *p[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n"},
        {"picture.png", std::string("P6\n1 1\n255\n\xFF\0\0", 14)},
        // A TGA has no signature: SDL_image takes it by its name alone.
        {"picture.tga", std::string("\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x18\0\0\0\xFF", 21)},
    };
    for (const auto& [name, bytes] : others)
    {
        dir.write(name, bytes);
        SDL_Surface* decoded = IMG_Load(dir.file(name).c_str());
        EXPECT_NE(decoded, nullptr) << bytes;
        SDL_FreeSurface(decoded);
        Image image;
        EXPECT_EQ(image.loadImage(dir.file(name)), UNABLE_TO_OPEN_FILE) << bytes;
        EXPECT_TRUE(image.frames.empty());
        EXPECT_NE(std::string(SDL_GetError()).find("its format is not loaded"), std::string::npos) << SDL_GetError();
    }

    // A PNG under a TGA's name is a PNG.
    ASSERT_TRUE(writePng(dir.file("picture.tga"), 1, 1, {0xFF0000FF}, false));
    Image image;
    ASSERT_EQ(image.loadImage(dir.file("picture.tga")), NO_ERRORS);
    EXPECT_EQ(pixelRgb(image.frames[0].surface, 0, 0), (Rgb{255, 0, 0}));
}

// Every chunk must lie whole in the file, from the header chunk to the
// closing one; what follows the closing chunk is not read.
TEST_F(PictureCheckTest, APngLoadsOnlyWithEveryChunkWholeInItsFile)
{
    PngLayout layout;
    layout.width = 2;
    layout.height = 2;
    layout.colourType = 3;
    layout.bitDepth = 8;
    layout.palette = {0xFF0000, 0x00FF00};
    layout.rows = {0, 1, 1, 0};
    layout.ancillary = PngLayout::Ancillary::TextAfterPixels;
    ASSERT_TRUE(writePngLayout(dir.file("chunks.png"), layout));
    const std::string png = dir.read("chunks.png");
    for (size_t cut = 0; cut < png.size(); ++cut)
    {
        Image image;
        EXPECT_EQ(load(image, png.substr(0, cut)), UNABLE_TO_OPEN_FILE) << cut << " of " << png.size();
    }
    Image whole;
    ASSERT_EQ(load(whole, png + "trailing bytes"), NO_ERRORS);
    EXPECT_EQ(pixelRgb(whole.frames[0].surface, 1, 0), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixelRgb(whole.frames[0].surface, 1, 1), (Rgb{255, 0, 0}));

    // A length past 2^31 - 1, and a type that is not four letters.
    std::string longChunk = png;
    longChunk[33] = '\x80';
    std::string badType = png;
    badType[37 + 3] = '1';
    for (const std::string& broken : {longChunk, badType})
    {
        Image image;
        EXPECT_EQ(load(image, broken), UNABLE_TO_OPEN_FILE);
        EXPECT_NE(std::string(SDL_GetError()).find("a chunk of it is broken"), std::string::npos) << SDL_GetError();
    }
}

// Codes of 3 bits: a clear (4), green (1), the string of two greens that
// the code before and its first pixel make (6), the end (5).
TEST_F(PictureCheckTest, AGifLoadsOnlyWhenItsCodesCompleteItsPicture)
{
    const std::string threeGreens("\x8C\x0B", 2);
    Image image;
    ASSERT_EQ(load(image, gif(3, threeGreens)), NO_ERRORS);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(pixelRgb(image.frames[0].surface, x, 0), (Rgb{0, 255, 0})) << x;

    // From a code size of 1 the codes grow to 3 bits with the first entry:
    // clear (2), green, green, the two greens of that entry (4), the end (3).
    Image small;
    ASSERT_EQ(load(small, gif(4, std::string("\x16\x07", 2), 1)), NO_ERRORS);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(pixelRgb(small.frames[0].surface, x, 0), (Rgb{0, 255, 0})) << x;

    const std::pair<std::string, const char*> refused[] = {
        {gif(4, threeGreens), "its data ends before its picture is complete"},
        // Code 7 in place of 6: a string that is not yet made.
        {gif(3, std::string("\xCC\x0B", 2)), "its picture is not LZW data"},
    };
    for (const auto& [bytes, reason] : refused)
    {
        Image broken;
        EXPECT_EQ(load(broken, bytes), UNABLE_TO_OPEN_FILE) << reason;
        EXPECT_NE(std::string(SDL_GetError()).find(reason), std::string::npos) << SDL_GetError();
    }
}
