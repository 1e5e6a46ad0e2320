/*
 * Decodes little-endian integers and floats from a byte string through one shared cursor, so every
 * read advances it for the next. word builds on byte, dword on word, and anyFloat on dword. Once
 * the cursor passes the end, each byte reads as 0.
 */
#include "FuzzBytes.h"

#include <cstring>

FuzzBytes::FuzzBytes(const std::string& bytes) : bytes(bytes), next(0)
{
}

bool FuzzBytes::empty() const
{
    return next >= bytes.size();
}

uint8_t FuzzBytes::byte()
{
    return empty() ? 0 : static_cast<uint8_t>(bytes[next++]);
}

uint16_t FuzzBytes::word()
{
    const uint16_t low = byte();
    // The first byte is the low half, so the bytes 0x34 and 0x12 give 0x1234.
    return static_cast<uint16_t>(low | (byte() << 8));
}

uint32_t FuzzBytes::dword()
{
    const uint32_t low = word();
    return low | (static_cast<uint32_t>(word()) << 16);
}

float FuzzBytes::anyFloat()
{
    const uint32_t bits = dword();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float FuzzBytes::coordinate()
{
    // Kinds below 224 (224 of the 256 values) give a signed byte halved, from -64 to 63.5; for
    // example 0xFF reads as -1 and gives -0.5.
    const uint8_t kind = byte();
    // Most values stay near the pictures, where the pixel tests happen.
    if (kind < 224)
        return static_cast<float>(static_cast<int8_t>(byte())) * 0.5f;
    return anyFloat();
}
