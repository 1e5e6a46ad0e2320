#ifndef MENUFIXTURE_H
#define MENUFIXTURE_H

#include "Colour.h"
#include "TempDir.h"
#include "Text.h"
#include "VideoFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

struct SurfaceFree
{
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
typedef std::unique_ptr<SDL_Surface, SurfaceFree> SurfacePtr;

// A small 32 bpp mode, black canvases in the screen's format, pictures
// written on demand and a second Text on the same font, with which tests
// print what a label is expected to look like.
class MenuFixture : public VideoFixture
{
protected:
    static const char* const FONT;
    static constexpr unsigned int FONT_SIZE = 16;

    MenuFixture();
    void SetUp() override;
    void TearDown() override;

    SurfacePtr newCanvas() const;
    // A w x h picture of one colour (0xRRGGBB) whose top-left pixel is
    // magenta, the key it is loaded with.
    std::string picture(const std::string& name, int w, int h, Uint32 rgb);

    // Prints s with the reference Text at (x, y) in colour c onto dst.
    void printExpected(SDL_Surface* dst, const std::string& s, int x, int y, const Colour& c);
    // The reference Text's measure of s.
    Vector2di measure(const std::string& s);

    static testing::AssertionResult samePixels(SDL_Surface* a, SDL_Surface* b);
    static bool anyLit(SDL_Surface* s);

    TempDir dir;
    std::unique_ptr<Text> reference;
};

#endif
