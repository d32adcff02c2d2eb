// A hand-drawn ease: a smooth curve through keys, each with the slopes at which it is reached and left.
#pragma once

#include <vector>

struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    // In order of time.
    std::vector<Key> keys{{0, 0}, {1, 1}};

    // Level before the first key and after the last.
    float Evaluate(float time) const;
};
