/*
 * Builds BMP file bytes for tests of malformed pictures. Each header field is written low byte
 * first at its fixed offset, and the file size at offset 2 counts both the 54 header bytes and
 * whatever follows them.
 */
#include "BmpFile.h"

namespace
{
// Stores the low 16 bits of value, low byte first; put32 writes two such halves.
void put16(std::string& bytes, size_t at, Uint32 value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& bytes, size_t at, Uint32 value)
{
    put16(bytes, at, value & 0xFFFF);
    put16(bytes, at + 2, value >> 16);
}
} // namespace

std::string bmpBytes(const BmpHeader& header, const std::string& after)
{
    std::string bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<Uint32>(bytes.size() + after.size()));
    put32(bytes, 10, header.pixelOffset);
    put32(bytes, 14, header.headerSize);
    put32(bytes, 18, static_cast<Uint32>(header.width));
    put32(bytes, 22, static_cast<Uint32>(header.height));
    // The plane count of 1 is fixed; tests never change it.
    put16(bytes, 26, 1);
    put16(bytes, 28, header.bits);
    put32(bytes, 30, header.compression);
    return bytes + after;
}

std::string bmpWithBitCountAbove255()
{
    BmpHeader header;
    header.bits = 257;
    return bmpBytes(header, std::string(8, '\0'));
}
