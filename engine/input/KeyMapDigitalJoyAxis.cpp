#include "KeyMapDigitalJoyAxis.h"

#include "InputNumbers.h"

KeyMapDigitalJoyAxis::KeyMapDigitalJoyAxis() : KeyMap(DIGITAL_JOY_AXIS, 0), axis(0), threshold(0)
{
}

KeyMapDigitalJoyAxis::KeyMapDigitalJoyAxis(const std::string& target, const int& axis, const int& trigger,
                                           const uint8& device)
    : KeyMap(DIGITAL_JOY_AXIS, device), axis(axis),
      threshold(InputNumbers::clampToInt(static_cast<long long>(trigger) * 32767))
{
    setTarget(target);
}

bool KeyMapDigitalJoyAxis::isPressedBy(int value) const
{
    // Doubling the value instead of halving the threshold keeps odd
    // thresholds exact; 64 bits keep both sides from overflowing.
    const long long twice = 2LL * value;
    if (threshold > 0)
        return value > 0 && twice >= threshold;
    if (threshold < 0)
        return value < 0 && twice <= threshold;
    return false;
}
