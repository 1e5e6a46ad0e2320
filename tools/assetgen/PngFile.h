#ifndef PNGFILE_H
#define PNGFILE_H

#include "Canvas.h"

#include <string>

// Writes pictures as 8-bit RGB PNG without alpha channel and without a time
// stamp, so the same canvas always gives the same bytes.
namespace PngFile
{
// Returns false (with a reason in error) when the file cannot be written.
bool write(const std::string& path, const Canvas& canvas, std::string& error);
}

#endif
