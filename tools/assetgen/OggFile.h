#ifndef OGGFILE_H
#define OGGFILE_H

#include <string>
#include <vector>

// Encodes mono samples (-1..1) as Ogg Vorbis. The stream serial number is
// fixed so that the same samples always give the same bytes.
namespace OggFile
{
constexpr int RATE = 22050;
bool write(const std::string& path, const std::vector<float>& samples, std::string& error);
}

#endif
