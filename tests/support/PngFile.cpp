#include "PngFile.h"

#include <png.h>

#include <cstdio>

bool writePng(const std::string& path, int width, int height, const std::vector<Uint32>& pixels, bool withAlpha)
{
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height)
        return false;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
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
