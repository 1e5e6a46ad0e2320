/*
 * Answers sine, cosine and tangent from two 128-entry tables indexed by a byte angle, sine's upper
 * 128 indices being its lower ones negated. The tables are built on the first lookup and can be
 * dropped, after which the next lookup builds them again; the interp functions blend two
 * neighbouring entries for a float argument.
 */
#include "TrigTable.h"

#include "MathUtility.h"

#include <cmath>
#include <vector>

namespace
{
    // Empty while the tables are absent.
    std::vector<float> sinTable;
    std::vector<float> tanTable;

    void ensureTables()
    {
        if (sinTable.empty() || tanTable.empty())
            TrigTable::buildTables();
    }

    // The low 8 bits of a whole-numbered float truncated to an integer,
    // without converting a value beyond the int range.
    uint8 lowByte(float v)
    {
        if (!std::isfinite(v))
            return 0;
        // fmod keeps the sign, so -3 stays -3, and the int-to-uint8 conversion wraps it to 253.
        return static_cast<uint8>(static_cast<int>(std::fmod(v, 256.0f)));
    }

    template <typename Lookup>
    float interpolate(float x, Lookup lookup)
    {
        const float c = 1000.0f * x;
        const float base = std::floor(c * 0.31830987f);
        const float first = lookup(lowByte(base));
        // At base 255 the next entry wraps to index 0, so the blend runs on across the table end.
        const float second = lookup(lowByte(base + 1.0f));
        const float fraction = c / 3.1415927f - base;
        return first + (second - first) * fraction;
    }
}

void TrigTable::buildTables()
{
    std::vector<float> sines(128);
    std::vector<float> tangents(128);
    for (int i = 0; i < 128; ++i)
    {
        const float angle = static_cast<float>(i) * 6.2831855f * 0.00390625f;
        sines[i] = static_cast<float>(std::sin(static_cast<double>(angle)));
        tangents[i] = static_cast<float>(std::tan(static_cast<double>(angle)));
    }
    // Filled aside and swapped in, so a failed allocation leaves the old tables as they were.
    sinTable.swap(sines);
    tanTable.swap(tangents);
}

void TrigTable::deleteTables()
{
    // Swapping with an empty vector frees the storage, which clear would keep.
    std::vector<float>().swap(sinTable);
    std::vector<float>().swap(tanTable);
}

float TrigTable::lutSin(uint8 a)
{
    ensureTables();
    // For a = 200 this returns -sinTable[72].
    return a < 128 ? sinTable[a] : -sinTable[a - 128];
}

float TrigTable::lutCos(const uint8& a)
{
    // The sum wraps in uint8: a = 250 gives 314 - 256 = 58.
    return lutSin(static_cast<uint8>(a + 64));
}

float TrigTable::lutTan(uint8 a)
{
    ensureTables();
    // The mask makes index 130 read entry 2.
    return tanTable[a & 127];
}

float TrigTable::interpSin(float x)
{
    return interpolate(x, lutSin);
}

float TrigTable::interpCos(float x)
{
    return interpolate(x, [](uint8 a) { return lutCos(a); });
}

float TrigTable::interpTan(float x)
{
    return interpolate(x, lutTan);
}

uint8 TrigTable::degToIndex(float d)
{
    // wrapValue reduces by remainder, so even huge angles cost one step.
    const float wrapped = wrapValue(d, 359.0f);
    if (!std::isfinite(wrapped))
        return 0;
    return static_cast<uint8>(static_cast<int>(wrapped * 32.0f * 0.02222222f));
}

uint8 TrigTable::radToIndex(const float& r)
{
    return degToIndex(r * 180.0f / 3.1415927f);
}

float TrigTable::indexToDeg(const uint8& a)
{
    return static_cast<float>(a) * 45.0f * 0.03125f;
}

float TrigTable::indexToRad(const uint8& a)
{
    return indexToDeg(a) * 3.1415927f / 180.0f;
}
