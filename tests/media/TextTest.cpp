/*
 * Checks Text: font loading, the glyph cache kept per size, cursor movement while printing,
 * wrapping, alignment, render modes, and starting and stopping the font library. TextTest opens a
 * 320 x 240 mode, a black 32 bpp canvas in the screen's pixel layout, and its own handle on the
 * sans font. Expected pictures are drawn glyph by glyph with that handle and compared byte for
 * byte with what Text printed. Cursor and width expectations come from TTF_SizeText widths, and
 * the width of '-' is the reference unit in which a space, a tab and the text's width are counted.
 */
#include "Text.h"

#include "GFX.h"
#include "StdoutCapture.h"
#include "VideoFixture.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <climits>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

const char* const SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
const char* const MISSING = "/nonexistent-dir/none.ttf";
// Point size used throughout; because glyph sets are indexed by size - 1, it also selects
// glyphs[SIZE - 1].
const uint SIZE = 20;

struct SurfaceFree
{
    // Deleter that lets unique_ptr free an SDL surface.
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
typedef std::unique_ptr<SDL_Surface, SurfaceFree> SurfacePtr;

struct FontClose
{
    // Deleter that lets unique_ptr close a TTF font.
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
typedef std::unique_ptr<TTF_Font, FontClose> FontPtr;

// Keeps a glyph's surface alive so that a new rendering can never reuse its
// address: the glyph still holding the same pointer later proves that it was
// not rendered again.
struct SurfaceHold
{
    // The extra reference keeps the surface allocated after the glyph frees its own; the
    // destructor drops only that reference.
    explicit SurfaceHold(SDL_Surface* s) : surface(s) { ++surface->refcount; }
    ~SurfaceHold() { SDL_FreeSurface(surface); }
    SurfaceHold(const SurfaceHold&) = delete;
    SurfaceHold& operator=(const SurfaceHold&) = delete;
    SDL_Surface* surface;
};

// A small 32 bpp video mode, a black canvas in the screen's format to print
// on, and an independently opened copy of the font to measure with and to draw
// the expected pictures with.
class TextTest : public VideoFixture
{
protected:
    // Set in the constructor, so both sizes are in place before SetUp runs the fixture's own
    // setup.
    TextTest()
    {
        videoWidth = 320;
        videoHeight = 240;
    }

    void SetUp() override
    {
        VideoFixture::SetUp();
        // The library must be running before TTF_OpenFont, and the canvas is made once the video
        // mode exists because it copies the screen's masks.
        ASSERT_EQ(initTTF(), 0);
        sans.reset(TTF_OpenFont(SANS, SIZE));
        ASSERT_NE(sans, nullptr);
        canvas = newCanvas();
    }

    void TearDown() override
    {
        // Font and canvas are released before the fixture's own teardown.
        sans.reset();
        canvas.reset();
        VideoFixture::TearDown();
    }

    SurfacePtr newCanvas() const
    {
        const SDL_PixelFormat* f = screen->format;
        // Using the screen's masks makes the canvas's bytes comparable with what Text blits;
        // filling with 0 gives black.
        SurfacePtr s(SDL_CreateRGBSurface(SDL_SWSURFACE, videoWidth, videoHeight, 32, f->Rmask, f->Gmask, f->Bmask, f->Amask));
        SDL_FillRect(s.get(), nullptr, 0);
        return s;
    }

    static int widthOf(TTF_Font* font, const std::string& s)
    {
        // If measuring fails, w stays 0.
        int w = 0, h = 0;
        TTF_SizeText(font, s.c_str(), &w, &h);
        return w;
    }
    int widthOf(const std::string& s) const { return widthOf(sans.get(), s); }

    // Draws one character the way a blended glyph is expected to appear.
    static void drawChar(SDL_Surface* dst, TTF_Font* font, char c, int x, int y)
    {
        const char text[2] = {c, '\0'};
        const SDL_Color white = {255, 255, 255, 0};
        SurfacePtr glyph(TTF_RenderText_Blended(font, text, white));
        SDL_Rect at;
        at.x = static_cast<Sint16>(x);
        at.y = static_cast<Sint16>(y);
        SDL_BlitSurface(glyph.get(), nullptr, dst, &at);
    }

    // Draws a run of characters side by side, each advanced by its own width.
    static int drawRun(SDL_Surface* dst, TTF_Font* font, const std::string& s, int x, int y)
    {
        // Each character advances by its own width alone, so a run matches Text only as long as
        // Text also advances one character at a time.
        for (char c : s)
        {
            drawChar(dst, font, c, x, y);
            x += widthOf(font, std::string(1, c));
        }
        return x;
    }

    static bool samePixels(SDL_Surface* a, SDL_Surface* b)
    {
        // Compares a->w * 4 bytes per row using each surface's own pitch; both must be 32 bpp and
        // b at least as large as a.
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                            static_cast<Uint8*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
                return false;
        return true;
    }

    static bool anyLit(SDL_Surface* s)
    {
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
            {
                // Any non-black pixel counts; alpha is ignored.
                const Colour c = GFX::getPixel(s, x, y);
                if (c.r != 0 || c.g != 0 || c.b != 0)
                    return true;
            }
        return false;
    }

    static Text* blendedText(Text& text, const char* font = SANS)
    {
        // A failed load is recorded as a test failure, but the text is still returned.
        EXPECT_EQ(text.loadFont(font, SIZE), 0);
        text.setRenderMode(RenderMode::BLENDED);
        return &text;
    }

    static const Glyph& glyphOf(const Text& text, unsigned char c)
    {
        // Sets for size n sit at glyphs[n - 1], and within a set character c sits at slot c - 19;
        // for example 'a' (97) is at slot 78.
        return *text.glyphs[text.fontSize - 1][c - 19];
    }

    FontPtr sans;
    SurfacePtr canvas;
};

TEST(TextLibrary, StartsOnceAndStopsOnlyWhenRunning)
{
    // Stopping first gives a known state, whatever earlier tests left running.
    quitTTF();
    EXPECT_FALSE(isTTFInitialised());

    EXPECT_EQ(initTTF(), 0);
    EXPECT_EQ(initTTF(), 0);
    // The second call must not nest another start, or one stop would not end it.
    EXPECT_EQ(TTF_WasInit(), 1);
    quitTTF();
    EXPECT_FALSE(isTTFInitialised());

    {
        Text text;
        // Constructing a Text starts the library.
        EXPECT_TRUE(isTTFInitialised());
    }
    quitTTF();
    EXPECT_FALSE(isTTFInitialised());
}

TEST(TextLibrary, TextMadeBeforeAVideoModeHasNoBounds)
{
    Text text;
    // Without a video surface, screen is null and the bounds are 0 by 0.
    EXPECT_EQ(text.screen, nullptr);
    EXPECT_EQ(text.bounds.w, 0);
    EXPECT_EQ(text.bounds.h, 0);
}

TEST_F(TextTest, StartsWithItsDocumentedSettings)
{
    Text text;
    EXPECT_EQ(text.font, nullptr);
    EXPECT_EQ(text.fontName, "NULL");
    EXPECT_EQ(text.fontSize, 12u);
    EXPECT_EQ(text.cursor.x, 0);
    EXPECT_EQ(text.cursor.y, 0);
    EXPECT_EQ(text.start.x, 0);
    EXPECT_EQ(text.start.y, 0);
    EXPECT_EQ(text.width, 0);
    EXPECT_EQ(text.height, 0);
    EXPECT_EQ(text.screen, GFX::getVideoSurface());
    EXPECT_TRUE(text.glyphs.empty());
    EXPECT_FALSE(text.relative);
    EXPECT_TRUE(text.wrap);
    EXPECT_EQ(text.alignment, TextAlignment::LEFT);
    EXPECT_TRUE(text.colour.isEqual(255, 255, 255, 255));
    EXPECT_TRUE(text.background.isEqual(0, 0, 0, 255));
    // The bounds equal the 320 x 240 mode.
    EXPECT_EQ(text.bounds.w, 320);
    EXPECT_EQ(text.bounds.h, 240);
}

TEST_F(TextTest, LoadingFailuresLeaveNoFontOpenButTheTextCanRecover)
{
    Text text;
    ASSERT_EQ(text.loadFont(SANS, SIZE), 0);
    TTF_Font* const opened = text.font;

    // The same file at the same size keeps the open font.
    EXPECT_EQ(text.loadFont(SANS, SIZE), 0);
    EXPECT_EQ(text.font, opened);

    EXPECT_EQ(text.loadFont(MISSING, SIZE), UNABLE_TO_OPEN_FONT);
    // The failed load closes the old font but keeps the name and size of the last good one.
    EXPECT_EQ(text.font, nullptr);
    EXPECT_EQ(text.fontName, SANS);
    EXPECT_EQ(text.fontSize, SIZE);

    // Name and size still match the last good font, yet it must be reopened.
    EXPECT_EQ(text.setFontSize(SIZE), 0);
    EXPECT_NE(text.font, nullptr);

    // Size 0 fails and leaves the size as it was.
    EXPECT_EQ(text.loadFont(SANS, 0), UNABLE_TO_OPEN_FONT);
    EXPECT_EQ(text.fontSize, SIZE);
}

TEST_F(TextTest, WithoutAFontNothingIsMeasuredOrMoved)
{
    Text text;
    // Truncation toward zero: 5.9 becomes 5 and -7.9 becomes -7.
    text.setPosition(5.9f, -7.9f);
    EXPECT_EQ(text.start.x, 5);
    EXPECT_EQ(text.start.y, -7);
    // Positions beyond the int range stop at its ends.
    text.setPosition(3e9f, -3e9f);
    EXPECT_EQ(text.start.x, INT_MAX);
    EXPECT_EQ(text.start.y, INT_MIN);
    text.cursor = {40, 50};

    text.print(canvas.get(), "ab");
    text.newLine();
    text.updateDimensions();
    // Without a font each of these calls is a no-op: the size is 0 by 0, the cursor stays at (40,
    // 50), width and height stay 0, and nothing is drawn.
    const Vector2di size = text.getDimensions("ab");

    EXPECT_EQ(size.x, 0);
    EXPECT_EQ(size.y, 0);
    EXPECT_EQ(text.cursor.x, 40);
    EXPECT_EQ(text.cursor.y, 50);
    EXPECT_EQ(text.width, 0);
    EXPECT_EQ(text.height, 0);
    EXPECT_FALSE(anyLit(canvas.get()));
}

// A start clamped to an end of the int range (a position far off every
// surface) draws nothing, and the cursor stops at that end instead of
// wrapping round onto the surface.
TEST_F(TextTest, CursorStopsAtTheEndsOfTheIntRange)
{
    Text text;
    blendedText(text);
    // 3e9 clamps to INT_MAX on both axes; the tab, space and line feed then leave the cursor at
    // INT_MAX, and the width is a single reference width.
    text.setPosition(3e9f, 3e9f);
    text.print(canvas.get(), "ab\tc d\ne");
    EXPECT_EQ(text.cursor.x, INT_MAX);
    EXPECT_EQ(text.cursor.y, INT_MAX);
    EXPECT_EQ(text.width, widthOf("-"));
    EXPECT_FALSE(anyLit(canvas.get()));

    // Right-aligned, the print leaves a start at the other end far behind.
    text.setPosition(-3e9f, 10.0f);
    // The start clamps to INT_MIN, and the width runs from there to the right-aligned cursor, a
    // span beyond int that must read as INT_MAX.
    text.alignment = TextAlignment::RIGHT;
    text.print(canvas.get(), "ab");
    EXPECT_EQ(text.width, INT_MAX);
}

TEST_F(TextTest, PrintsStartAtStartUnlessRelative)
{
    for (bool relative : {false, true})
    {
        SCOPED_TRACE(relative);
        SurfacePtr got = newCanvas();
        Text text;
        blendedText(text);
        // When relative, the second print continues from the cursor; otherwise it starts again at
        // (10, 20).
        text.setPosition(10, 20);
        text.relative = relative;
        text.print(got.get(), "ab");
        text.print(got.get(), "ab");

        // Blended edges drawn twice at the same place add up, as they should.
        SurfacePtr want = newCanvas();
        const int end = drawRun(want.get(), sans.get(), "ab", 10, 20);
        drawRun(want.get(), sans.get(), "ab", relative ? end : 10, 20);
        // When relative, the second run starts at end, so the last x is end + (end - 10);
        // otherwise both runs stop at end.
        const int last = relative ? end + (end - 10) : end;

        EXPECT_TRUE(samePixels(got.get(), want.get()));
        EXPECT_EQ(text.cursor.x, last);
        EXPECT_EQ(text.cursor.y, 20);
        // The width spans from the start to the last cursor plus one reference width; the height
        // is one line skip.
        EXPECT_EQ(text.width, last - 10 + widthOf("-"));
        EXPECT_EQ(text.height, TTF_FontLineSkip(sans.get()));
    }
}

TEST_F(TextTest, EmptyPrintChangesNothing)
{
    Text text;
    blendedText(text);
    text.setPosition(10, 20);
    text.print(canvas.get(), "ab");
    const Vector2di cursor = text.cursor;
    const int width = text.width;

    // Nothing moves and the width is unchanged.
    text.print(canvas.get(), "");
    EXPECT_EQ(text.cursor.x, cursor.x);
    EXPECT_EQ(text.width, width);
}

TEST_F(TextTest, TabAdvancesThreeReferenceWidths)
{
    Text text;
    blendedText(text);
    text.setPosition(10, 20);
    text.print(canvas.get(), "a\tb");

    SurfacePtr want = newCanvas();
    drawChar(want.get(), sans.get(), 'a', 10, 20);
    // The tab moves the cursor on by three reference widths after 'a'.
    const int bx = 10 + widthOf("a") + 3 * widthOf("-");
    drawChar(want.get(), sans.get(), 'b', bx, 20);

    EXPECT_TRUE(samePixels(canvas.get(), want.get()));
    EXPECT_EQ(text.cursor.x, bx + widthOf("b"));
}

TEST_F(TextTest, LineFeedReturnsToStartAndCentreMovesOnlyTheFirstLine)
{
    Text text;
    blendedText(text);
    text.setPosition(10, 20);
    text.alignment = TextAlignment::CENTRE;
    text.wrap = false;  // line feeds start new lines all the same
    const std::string s = "ab\ncd";
    const int total = text.getDimensions(s).x;
    text.print(canvas.get(), s);

    SurfacePtr want = newCanvas();
    // Centring shifts by (320 - (total + 10)) * 0.5, truncated, and only the first line moves; the
    // second line starts back at x 10, one line skip lower.
    const int firstX = static_cast<int>(10 + (320 - (total + 10)) * 0.5);
    drawRun(want.get(), sans.get(), "ab", firstX, 20);
    const int secondY = 20 + TTF_FontLineSkip(sans.get());
    const int end = drawRun(want.get(), sans.get(), "cd", 10, secondY);

    EXPECT_TRUE(samePixels(canvas.get(), want.get()));
    EXPECT_EQ(text.cursor.x, end);
    EXPECT_EQ(text.cursor.y, secondY);
}

TEST_F(TextTest, AlignmentMovesTheCursorHorizontally)
{
    struct Case { int alignment; int cursorX; int boundsW; int expectedX; };
    // Centre, worked: 10 + (800 - (100 + 10)) * 0.5 = 355. Right puts the 100-wide text against
    // the bound at 800 - 100 = 700 wherever the cursor was. LEFT and the unknown value 7 leave the
    // cursor alone.
    const Case cases[] = {
        {TextAlignment::CENTRE, 10, 800, 355},
        {TextAlignment::CENTRE, 0, 801, 350},  // 350.5 truncated
        {TextAlignment::RIGHT, 10, 800, 700},
        {TextAlignment::RIGHT, 500, 800, 700},
        {TextAlignment::LEFT, 10, 800, 10},
        {7, 10, 800, 10},
    };
    for (const Case& c : cases)
    {
        Text text;
        text.alignment = c.alignment;
        text.cursor = {c.cursorX, 33};
        text.bounds.w = static_cast<Uint16>(c.boundsW);
        text.align({100, 24});
        EXPECT_EQ(text.cursor.x, c.expectedX) << c.alignment << " " << c.cursorX << " " << c.boundsW;
        EXPECT_EQ(text.cursor.y, 33);
    }
}

TEST_F(TextTest, WrapsBeforeAWordThatReachesTheLimit)
{
    // reach is where "cd" would end: "ab", one reference-width space, then "cd" measured as a
    // whole word.
    const int first = widthOf("a") + widthOf("b");
    const int reach = first + widthOf("-") + widthOf("cd");
    const int lineSkip = TTF_FontLineSkip(sans.get());
    struct Case { bool wrap; int boundsW; bool newLine; };
    const Case cases[] = {
        {true, reach, true},       // reaching the limit exactly wraps
        {true, reach + 1, false},
        {false, reach, false},
        {false, 1, false},
    };
    for (const Case& c : cases)
    {
        Text text;
        blendedText(text);
        text.wrap = c.wrap;
        text.bounds.w = static_cast<Uint16>(c.boundsW);
        // A null target only moves the cursor.
        text.print(nullptr, "ab cd");
        const int cd = widthOf("c") + widthOf("d");
        EXPECT_EQ(text.cursor.y, c.newLine ? lineSkip : 0) << c.wrap << " " << c.boundsW;
        // After a wrap the cursor sits past c and d on the new line. Without one it sits at reach
        // minus the whole-word width plus the per-character widths, because a word is measured
        // whole but printed character by character.
        EXPECT_EQ(text.cursor.x, c.newLine ? cd : reach - widthOf("cd") + cd) << c.wrap << " " << c.boundsW;
    }
}

TEST_F(TextTest, WordIsMeasuredUpToTheNextSpaceAndATrailingSpaceNeverWraps)
{
    Text text;
    blendedText(text);
    const int lineSkip = TTF_FontLineSkip(sans.get());
    // Room for "a b" and no more.
    text.bounds.w = static_cast<Uint16>(widthOf("a") + widthOf("-") + widthOf("b") + 1);

    // Measuring "b" together with what follows it would wrap twice.
    text.print(nullptr, "a b cccccc");
    // One wrap only, before "cccccc", and the cursor ends after its six characters.
    EXPECT_EQ(text.cursor.y, lineSkip);
    EXPECT_EQ(text.cursor.x, 6 * widthOf("c"));

    // This print is not relative, so it starts again at the origin, and the trailing space causes
    // no wrap.
    text.print(nullptr, "a b ");
    EXPECT_EQ(text.cursor.y, 0);
}

TEST_F(TextTest, UnprintableCharactersAreSkippedAndNulEndsThePrint)
{
    struct Case { std::string text; std::string sameAs; };
    // A carriage return and two bytes above 127 are skipped, and an embedded NUL ends the print
    // before "b".
    const Case cases[] = {
        {"a\rb", "ab"},
        {std::string("a\x80") + "b", "ab"},
        {std::string("a\xC9") + "b", "ab"},
        {std::string("a\0b", 3), "a"},
    };
    for (const Case& c : cases)
    {
        SurfacePtr got = newCanvas();
        SurfacePtr want = newCanvas();
        Text a;
        Text b;
        blendedText(a);
        blendedText(b);
        a.print(got.get(), c.text);
        b.print(want.get(), c.sameAs);
        EXPECT_TRUE(samePixels(got.get(), want.get())) << c.sameAs;
        EXPECT_EQ(a.cursor.x, b.cursor.x) << c.sameAs;
    }
}

TEST_F(TextTest, NumbersPrintAsTheirTextAndANullTargetOnlyMoves)
{
    Text number;
    Text word;
    blendedText(number);
    blendedText(word);

    // An int prints and moves exactly like its decimal text, and a null target moves the cursor
    // the same way without drawing.
    number.print(canvas.get(), 42);
    word.print(nullptr, "42");
    EXPECT_EQ(number.cursor.x, word.cursor.x);
    EXPECT_EQ(number.width, word.width);
    EXPECT_TRUE(anyLit(canvas.get()));

    SurfacePtr untouched = newCanvas();
    // A float prints like its shortest decimal text, here "2.5".
    number.print(untouched.get(), 2.5f);
    word.print(nullptr, "2.5");
    EXPECT_EQ(number.cursor.x, word.cursor.x);
    EXPECT_EQ(word.height, TTF_FontLineSkip(sans.get()));

    // A null C string changes nothing.
    number.print(nullptr, static_cast<const char*>(nullptr));
    EXPECT_EQ(number.cursor.x, word.cursor.x);
}

TEST_F(TextTest, FormsWithoutATargetDrawOnTheScreen)
{
    Text text;
    blendedText(text);
    fill(0, 0, 0);
    // The overload without a target draws on the video surface.
    text.print("I");
    EXPECT_TRUE(anyLit(screen));
}

TEST_F(TextTest, RenderModesByPixels)
{
    struct Case { int mode; bool boxFilled; bool antiAliased; };
    const Case cases[] = {
        {RenderMode::SOLID, false, false},
        {RenderMode::SHADED, true, true},
        {RenderMode::BLENDED, false, true},
        {9, false, true},  // any other value renders blended
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        SurfacePtr got = newCanvas();
        Text text;
        ASSERT_EQ(text.loadFont(SANS, SIZE), 0);
        // The red background can only show where a render mode fills the glyph box.
        text.background = Colour(255, 0, 0, 255);
        text.setRenderMode(c.mode);
        text.setPosition(10, 20);
        text.print(got.get(), "o");

        const Glyph& o = glyphOf(text, 'o');
        EXPECT_EQ(o.renderMode, c.mode);
        // (10, 20) is the glyph box's top-left corner, red only when the box is filled.
        const Colour corner = GFX::getPixel(got.get(), 10, 20);
        EXPECT_EQ(corner.isEqual(255, 0, 0, 255), c.boxFilled);

        bool partial = false;
        // Text is white, so a green value strictly between 0 and 255 inside the box can only be an
        // anti-aliased edge.
        for (int y = 20; y < 20 + static_cast<int>(o.image.getHeight()); ++y)
            for (int x = 10; x < 10 + static_cast<int>(o.image.getWidth()); ++x)
            {
                const Colour p = GFX::getPixel(got.get(), x, y);
                if (p.g > 0 && p.g < 255)
                    partial = true;
            }
        EXPECT_EQ(partial, c.antiAliased);
    }
}

TEST_F(TextTest, ChangedRenderModeRendersTheGlyphsAgainAtTheirNextPrint)
{
    Text text;
    ASSERT_EQ(text.loadFont(SANS, SIZE), 0);
    text.background = Colour(255, 0, 0, 255);
    text.setPosition(10, 20);
    text.print(canvas.get(), "o");
    // The default mode leaves the box unfilled; the new mode is used for the glyphs at the next
    // print.
    EXPECT_FALSE(GFX::getPixel(canvas.get(), 10, 20).isEqual(255, 0, 0, 255));

    text.setRenderMode(RenderMode::SHADED);
    text.print(canvas.get(), "o");
    EXPECT_TRUE(GFX::getPixel(canvas.get(), 10, 20).isEqual(255, 0, 0, 255));
}

TEST_F(TextTest, RenderModeWithoutGlyphsReportsTheMode)
{
    Text text;
    StdoutCapture out;
    // With no glyphs, setRenderMode only reports on stdout.
    text.setRenderMode(2);
    EXPECT_EQ(out.finish(), "No Glyphs - Can't set RenderMode2\n");
}

TEST_F(TextTest, GlyphSlotsFollowTheCharacterCode)
{
    Text text;
    ASSERT_EQ(text.loadFont(SANS, 17), 0);
    // Loading size 17 creates 17 sets, only the last filled: slot 0 holds the '-' reference glyph,
    // as wide as TTF_SizeText measures it.
    ASSERT_EQ(text.glyphs.size(), 17u);
    for (uint s = 0; s < 16; ++s)
        EXPECT_TRUE(text.glyphs[s].empty()) << s;

    const Text::GlyphSet& set = text.glyphs[16];
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0]->character, '-');
    EXPECT_EQ(set[0]->fontSize, 17u);
    FontPtr sans17(TTF_OpenFont(SANS, 17));
    EXPECT_EQ(set[0]->image.getWidth(), static_cast<uint>(widthOf(sans17.get(), "-")));

    text.print(canvas.get(), "!");
    // '!' (33) goes to slot 33 - 19 = 14, so the set grows to 15 with blank glyphs in slots 1..13.
    ASSERT_EQ(set.size(), 15u);
    for (int slot = 1; slot <= 13; ++slot)
    {
        EXPECT_EQ(set[slot]->character, 0) << slot;
        EXPECT_EQ(set[slot]->fontSize, 0u) << slot;
        EXPECT_EQ(set[slot]->image.size(), 0u) << slot;
    }
    EXPECT_EQ(set[14]->character, '!');
    EXPECT_EQ(set[14]->fontSize, 17u);
    EXPECT_EQ(set[14]->image.size(), 1u);
    EXPECT_FALSE(set[14]->image.frames[0].shared);

    text.print(canvas.get(), "~");
    // '~' (126) takes slot 107, which makes 108 slots.
    EXPECT_EQ(set.size(), 108u);
}

TEST_F(TextTest, GlyphsAreRenderedAgainOnlyWhenAnAttributeChanged)
{
    Text text;
    ASSERT_EQ(text.loadFont(SANS, SIZE), 0);
    auto surfaceOf = [&](char c) { return glyphOf(text, static_cast<unsigned char>(c)).image.frames[0].surface; };

    text.print(canvas.get(), "ab");
    {
        SurfaceHold a(surfaceOf('a'));
        SurfaceHold b(surfaceOf('b'));
        // Printing with no attribute changed keeps the surfaces that were already rendered.
        text.print(canvas.get(), "ab");
        EXPECT_EQ(surfaceOf('a'), a.surface);
        EXPECT_EQ(surfaceOf('b'), b.surface);
    }

    // Each change (text colour, colour alpha alone, background) must cause a render at the next
    // print, after which the new surface is reused.
    const std::vector<void (*)(Text&)> changes = {
        [](Text& t) { t.setColour(0, 255, 0); },
        [](Text& t) { t.colour.a = 7; },
        [](Text& t) { t.background = Colour(1, 2, 3, 255); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        SCOPED_TRACE(i);
        SurfaceHold before(surfaceOf('a'));
        changes[i](text);
        text.print(canvas.get(), "ab");
        EXPECT_NE(surfaceOf('a'), before.surface);
        SurfaceHold after(surfaceOf('a'));
        text.print(canvas.get(), "ab");
        EXPECT_EQ(surfaceOf('a'), after.surface);
    }
}

TEST_F(TextTest, ReturningToASizeReusesItsGlyphs)
{
    Text text;
    ASSERT_EQ(text.loadFont(SANS, SIZE), 0);
    text.print(canvas.get(), "a");
    SurfaceHold reference(text.glyphs[SIZE - 1][0]->image.frames[0].surface);
    SurfaceHold a(glyphOf(text, 'a').image.frames[0].surface);

    // Printing at size 30 renders 'a' again for that size.
    ASSERT_EQ(text.setFontSize(30), 0);
    text.print(canvas.get(), "a");
    EXPECT_EQ(glyphOf(text, 'a').fontSize, 30u);

    EXPECT_EQ(text.setFontSize(SIZE), 0);
    text.print(canvas.get(), "a");
    // Back at SIZE, the earlier set's surfaces come back untouched.
    EXPECT_EQ(text.glyphs[SIZE - 1][0]->image.frames[0].surface, reference.surface);
    EXPECT_EQ(glyphOf(text, 'a').image.frames[0].surface, a.surface);
}

TEST_F(TextTest, AnotherFontFileAtAUsedSizeRendersThatSetAnew)
{
    FontPtr serif(TTF_OpenFont(SERIF, SIZE));
    ASSERT_NE(serif, nullptr);
    Text text;
    blendedText(text);
    text.print(canvas.get(), "A");

    ASSERT_EQ(text.loadFont(SERIF, SIZE), 0);
    // Loading the serif at a size already in use renders that set again at once: the reference
    // glyph takes the serif's '-' width and keeps the BLENDED mode.
    EXPECT_EQ(text.glyphs[SIZE - 1][0]->image.getWidth(), static_cast<uint>(widthOf(serif.get(), "-")));
    EXPECT_EQ(text.glyphs[SIZE - 1][0]->renderMode, RenderMode::BLENDED);

    SurfacePtr got = newCanvas();
    text.print(got.get(), "A");
    SurfacePtr want = newCanvas();
    drawChar(want.get(), serif.get(), 'A', 0, 0);
    EXPECT_TRUE(samePixels(got.get(), want.get()));
}

TEST_F(TextTest, ClosingAfterTheLibraryStoppedDoesNotTouchIt)
{
    Text text;
    ASSERT_EQ(text.loadFont(SANS, SIZE), 0);
    // The fixture's font is released first, so only the Text's font is open when the library
    // stops.
    sans.reset();
    TTF_Font* const orphan = text.font;
    quitTTF();
#if defined(__SANITIZE_ADDRESS__)
    // Stopping the library took the font's face with it; what the library
    // allocated around it can no longer be released.
    __lsan_ignore_object(orphan);
#else
    (void)orphan;
#endif
    // closeFont must clear the pointer without calling into the stopped library.
    text.closeFont();
    EXPECT_EQ(text.font, nullptr);
}

TEST_F(TextTest, BlankGlyphRendersNothing)
{
    Vector2di cursor{0, 0};
    Glyph glyph;
    // The glyph reads the cursor through this pointer, so it points at a local.
    glyph.cursor = &cursor;
    glyph.character = 'a';
    glyph.refresh();  // size 0 and no font: nothing to render
    EXPECT_EQ(glyph.image.size(), 0u);
    glyph.render(canvas.get());
    EXPECT_FALSE(anyLit(canvas.get()));

    glyph.font = sans.get();
    glyph.fontSize = SIZE;
    glyph.refresh();
    glyph.refresh();  // a refresh replaces the frame
    EXPECT_EQ(glyph.image.size(), 1u);
    // A single frame, not in sheet mode.
    EXPECT_FALSE(glyph.image.sheetMode);
}

}  // namespace
