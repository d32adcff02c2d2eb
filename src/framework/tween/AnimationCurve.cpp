/*
 * Finds the two keys around a time and blends their values and slopes.
 */
#include "framework/tween/AnimationCurve.h"

#include <algorithm>

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The first key later than the time, so a time exactly on a key begins that key's segment and
    // the span is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;

    // A cubic Hermite segment.
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float slopes = t * (1 - t) * ((1 - t) * last.outTangent - t * next->inTangent);
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) + slopes * span;
}
