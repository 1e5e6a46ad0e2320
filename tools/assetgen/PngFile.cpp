/*
 * Converts a Canvas to a packed 3-byte RGB buffer and writes it with libpng's simplified png_image
 * API.
 */
#include "PngFile.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace PngFile
{
bool write(const std::string& path, const Canvas& canvas, std::string& error)
{
    const int w = canvas.width(), h = canvas.height();
    std::vector<png_byte> rgb(static_cast<size_t>(w) * h * 3);
    size_t i = 0;
    for (int y = 0; y < h; ++y)
    {
        const Uint32* row = canvas.pixels(y);
        for (int x = 0; x < w; ++x)
        {
            // Pixels hold 0xRRGGBB, as produced by Rgb::packed; the top byte is dropped.
            rgb[i++] = static_cast<png_byte>(row[x] >> 16);
            rgb[i++] = static_cast<png_byte>(row[x] >> 8);
            rgb[i++] = static_cast<png_byte>(row[x]);
        }
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    // The row stride is w * 3 bytes, with no padding between rows.
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), w * 3, nullptr);
    if (!ok)
        error = image.message;
    png_image_free(&image);
    return ok != 0;
}
}
