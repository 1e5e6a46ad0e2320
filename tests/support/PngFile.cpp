/*
 * Writes PNG test pictures through libpng. writePng turns 0xRRGGBBAA pixels into 8-bit RGB or RGBA
 * rows, while writePngLayout checks a raw layout with layoutFits and stores its rows unchanged,
 * with an optional palette and ancillary chunks. Both functions open the file first, then create
 * libpng's structs and guard every libpng call with setjmp. A libpng error jumps back and skips
 * the writing block, leaving ok false, and the structs are destroyed on either path.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

bool writePng(const std::string& path, int width, int height, const std::vector<Uint32>& pixels, bool withAlpha)
{
    // A wrong pixel count or a non-positive side returns before any file is created.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height)
        return false;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // If either struct cannot be made, the guarded block is skipped and ok stays false.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // setjmp returns 0 on the direct call; a libpng error returns here with a nonzero value,
    // skipping the block.
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0)
    {
        const int channels = withAlpha ? 4 : 3;
        png_init_io(png, out);
        png_set_IHDR(png, info, width, height, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<png_byte> row(static_cast<size_t>(width) * channels);
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const Uint32 p = pixels[static_cast<size_t>(y) * width + x];
                png_byte* dst = &row[static_cast<size_t>(x) * channels];
                // Red, green and blue are the top three bytes of each pixel; the low byte, alpha,
                // is written only for RGBA.
                dst[0] = static_cast<png_byte>(p >> 24);
                dst[1] = static_cast<png_byte>(p >> 16);
                dst[2] = static_cast<png_byte>(p >> 8);
                if (withAlpha)
                    dst[3] = static_cast<png_byte>(p);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(out);
    return ok;
}

namespace
{
    // Samples per pixel, where a palette pixel is one index; 0 marks a colour type PNG does not
    // have, and layoutFits rejects it.
    int channelsOf(int colourType)
    {
        switch (colourType)
        {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_RGBA:
            return 4;
        default:
            return 0;
        }
    }

    // Grey allows 1, 2, 4, 8 and 16 bits, palette allows up to 8, and every other type only 8 or
    // 16.
    bool depthFits(int colourType, int bitDepth)
    {
        switch (colourType)
        {
        case PNG_COLOR_TYPE_GRAY:
            return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
        case PNG_COLOR_TYPE_PALETTE:
            return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
        default:
            return bitDepth == 8 || bitDepth == 16;
        }
    }

    bool layoutFits(const PngLayout& layout)
    {
        const int channels = channelsOf(layout.colourType);
        if (layout.width <= 0 || layout.height <= 0 || channels == 0 ||
            !depthFits(layout.colourType, layout.bitDepth))
            return false;
        // Rows round up to whole bytes. A grey row 3 pixels wide at depth 2 holds 6 bits, so (6 +
        // 7) / 8 gives 1 byte.
        const size_t rowBytes = (static_cast<size_t>(layout.width) * channels * layout.bitDepth + 7) / 8;
        if (layout.rows.size() != rowBytes * layout.height)
            return false;
        if (layout.colourType == PNG_COLOR_TYPE_PALETTE)
            return !layout.palette.empty() && layout.palette.size() <= (1u << layout.bitDepth);
        return true;
    }

    // sRGB's gamma and primaries, and a background in the middle of the
    // sample range (a palette picture's first entry).
    void setColourChunks(png_structp png, png_infop info, const PngLayout& layout)
    {
        png_set_gAMA(png, info, 1 / 2.2);
        png_set_cHRM(png, info, 0.3127, 0.3290, 0.64, 0.33, 0.30, 0.60, 0.15, 0.06);
        png_color_16 background = {};
        // Half of 2 to the depth, so 128 at depth 8, 32768 at depth 16 and 1 at depth 1; the same
        // value fills every channel field.
        const png_uint_16 middle = static_cast<png_uint_16>((1u << layout.bitDepth) / 2);
        background.gray = middle;
        background.red = middle;
        background.green = middle;
        background.blue = middle;
        background.index = 0;
        png_set_bKGD(png, info, &background);
    }

    void setTextChunks(png_structp png, png_infop info)
    {
        png_time stamp = {};
        stamp.year = 2024;
        stamp.month = 5;
        stamp.day = 17;
        stamp.hour = 12;
        stamp.minute = 30;
        stamp.second = 0;
        png_set_tIME(png, info, &stamp);
        // The keys and texts are local arrays because png_text takes non-const char pointers;
        // png_set_text is called while they are still in scope.
        char title[] = "Title";
        char titleText[] = "Lumbrook";
        char comment[] = "Comment";
        char commentText[] = "a picture of every chunk";
        png_text text[2] = {};
        text[0].compression = PNG_TEXT_COMPRESSION_NONE;
        text[0].key = title;
        text[0].text = titleText;
        text[1].compression = PNG_TEXT_COMPRESSION_NONE;
        text[1].key = comment;
        text[1].text = commentText;
        png_set_text(png, info, text, 2);
    }
}

bool writePngLayout(const std::string& path, const PngLayout& layout)
{
    if (!layoutFits(layout))
        return false;
    // Everything with a destructor is made before setjmp: libpng's errors
    // jump back over whatever is made after it.
    const size_t rowBytes = layout.rows.size() / layout.height;
    std::vector<png_color> palette;
    // Each 0xRRGGBB entry is split into its three bytes, and anything above them is dropped.
    for (Uint32 entry : layout.palette)
        palette.push_back(png_color{static_cast<png_byte>(entry >> 16), static_cast<png_byte>(entry >> 8),
                                    static_cast<png_byte>(entry)});
    // The unique_ptr closes the file on every return, including after a libpng error.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!out)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A second info struct holds the chunks that png_write_end writes after the image data.
    png_infop endInfo = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info != nullptr && endInfo != nullptr && setjmp(png_jmpbuf(png)) == 0)
    {
        png_init_io(png, out.get());
        png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colourType,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Any layout with palette entries gets a PLTE chunk; layoutFits requires entries only for
        // colour type 3.
        if (!palette.empty())
            png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (layout.ancillary != PngLayout::Ancillary::None)
        {
            setColourChunks(png, info, layout);
            // Chunks in the end info are written after the image data.
            setTextChunks(png, layout.ancillary == PngLayout::Ancillary::BeforePixels ? info : endInfo);
        }
        png_write_info(png, info);
        for (int y = 0; y < layout.height; ++y)
            png_write_row(png, &layout.rows[static_cast<size_t>(y) * rowBytes]);
        png_write_end(png, endInfo);
        ok = true;
    }
    // The end info is destroyed separately, since png_destroy_write_struct is given only the main
    // info.
    png_destroy_info_struct(png, &endInfo);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    // Flushing before the unique_ptr closes the file lets a failure to write buffered bytes show
    // up as false.
    return ok && std::fflush(out.get()) == 0;
}
