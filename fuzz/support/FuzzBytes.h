#ifndef FUZZBYTES_H
#define FUZZBYTES_H

#include <cstddef>
#include <cstdint>
#include <string>

// Reads values off a binary part of an input, front to back. Past the end
// every read gives 0, so any input decodes to something.
class FuzzBytes
{
public:
    explicit FuzzBytes(const std::string& bytes);

    bool empty() const;
    uint8_t byte();
    uint16_t word();
    uint32_t dword();
    // The raw bits of a float: every float, infinities and NaN included.
    float anyFloat();
    // A float for coordinates: mostly small whole and half values, sometimes
    // any float at all.
    float coordinate();

private:
    std::string bytes;
    size_t next;
};

#endif
