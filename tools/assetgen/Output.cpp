/*
 * Implements Output. Each call resolves its relative path under root, making parent folders, then
 * hands the data to PngFile, OggFile, a file stream or a filesystem copy. On failure it calls fail
 * and carries on. image also keeps a reduced thumbnail of every picture it wrote successfully, and
 * overview lays those out in rows on one sheet, so it shows only images written before it is
 * called.
 */
#include "Output.h"

#include "OggFile.h"
#include "PngFile.h"

#include <SDL_rotozoom.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <utility>

namespace
{
// A thumbnail fits a 760 x 230 cell; the sheet is 1580 wide, with 10 pixels between cells and 18
// rows under each picture for its caption.
constexpr int THUMB_W = 760;
constexpr int THUMB_H = 230;
constexpr int SHEET_W = 1580;
constexpr int GAP = 10;
constexpr int CAPTION = 18;

// The picture reduced to fit the overview's cell, the key colour shown as a
// checker so that the shapes read (the picture is changed on the way).
Canvas thumbnailOf(Canvas& picture)
{
    const Uint32 key = MAGENTA.packed();
    for (int y = 0; y < picture.height(); ++y)
    {
        Uint32* row = picture.pixels(y);
        for (int x = 0; x < picture.width(); ++x)
            if ((row[x] & 0xFFFFFF) == key)
                row[x] = ((x / 8 + y / 8) % 2) ? 0x46464E : 0x64646E;
    }
    // For example, a 3200 x 480 picture gives scale 0.2375, factor 4, a 800 x 120 shrink, then
    // rest 0.95 and a 760 x 114 thumbnail.
    const double scale = std::min({1.0, double(THUMB_W) / picture.width(), double(THUMB_H) / picture.height()});
    // Averaging by a whole factor first keeps thin details from vanishing.
    const int factor = static_cast<int>(1.0 / scale);
    // Below factor 2 no shrink is done and the picture itself is moved into shown.
    SDL_Surface* small = factor >= 2 ? shrinkSurface(picture.surface(), factor, factor) : nullptr;
    Canvas shown(1, 1);
    if (small)
    {
        Canvas reduced(small->w, small->h);
        SDL_BlitSurface(small, nullptr, reduced.surface(), nullptr);
        SDL_FreeSurface(small);
        shown = std::move(reduced);
    }
    else
        shown = std::move(picture);
    const double rest = std::min({1.0, double(THUMB_W) / shown.width(), double(THUMB_H) / shown.height()});
    if (rest < 1.0)
        shown = shown.scaled(rest, rest, true);
    return shown;
}
}

Output::Output(std::string rootDir) : root(std::move(rootDir)) {}

std::string Output::prepare(const std::string& rel)
{
    const std::filesystem::path full = std::filesystem::path(root) / rel;
    std::error_code ec;
    // Errors are ignored here; a missing folder shows up as the following write's own failure.
    std::filesystem::create_directories(full.parent_path(), ec);
    return full.string();
}

void Output::fail(const std::string& rel, const std::string& why)
{
    std::cerr << "assetgen: cannot write " << rel << ": " << why << '\n';
    ++failed;
}

void Output::image(const std::string& rel, Canvas canvas)
{
    std::string error;
    if (!PngFile::write(prepare(rel), canvas, error))
        return fail(rel, error);
    // A thumbnail is kept only after a successful write; canvas is a by-value copy, so thumbnailOf
    // may alter it.
    thumbnails.push_back({rel, thumbnailOf(canvas)});
}

void Output::sound(const std::string& rel, const Synth::Buffer& samples)
{
    std::string error;
    if (!OggFile::write(prepare(rel), samples, error))
        fail(rel, error);
}

void Output::text(const std::string& rel, const std::string& content)
{
    std::ofstream out(prepare(rel), std::ios::binary);
    out << content;
    out.flush();
    if (!out)
        fail(rel, "write failed");
}

void Output::copy(const std::string& rel, const std::string& source)
{
    std::error_code ec;
    std::filesystem::copy_file(source, prepare(rel), std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
        fail(rel, source + ": " + ec.message());
}

void Output::overview(const std::string& rel, const Font& captionFont)
{
    // Shelf layout: pictures left to right, a new row when one is full.
    struct Place
    {
        int x, y;
    };
    std::vector<Place> places;
    int x = GAP, y = GAP, rowHeight = 0;
    for (const Thumbnail& t : thumbnails)
    {
        const int w = std::max(t.picture.width(), captionFont.width(t.name));
        // The x > GAP test keeps a cell wider than the sheet from forcing an empty row; it is
        // placed alone at the row start.
        if (x + w + GAP > SHEET_W && x > GAP)
        {
            x = GAP;
            y += rowHeight + GAP;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += w + GAP;
        rowHeight = std::max(rowHeight, t.picture.height() + CAPTION);
    }
    // The height covers the last row; with no thumbnails the sheet is 20 pixels tall.
    Canvas sheet(SHEET_W, y + rowHeight + GAP, Rgb(24, 26, 34));
    TextStyle caption;
    caption.top = caption.bottom = Rgb(220, 224, 235);
    for (size_t i = 0; i < thumbnails.size(); ++i)
    {
        sheet.paste(thumbnails[i].picture, places[i].x, places[i].y, false);
        // Each caption starts one row below its picture, inside the CAPTION band reserved by
        // rowHeight.
        captionFont.draw(sheet, thumbnails[i].name, places[i].x, places[i].y + thumbnails[i].picture.height() + 1,
                         caption);
    }
    std::string error;
    if (!PngFile::write(prepare(rel), sheet, error))
        fail(rel, error);
}
