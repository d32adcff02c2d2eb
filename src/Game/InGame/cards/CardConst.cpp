/*
 * Keeps one speed factor for the running app and derives the shuffle's pause from it.
 */
#include "Game/InGame/cards/CardConst.h"

#include "host/PerApp.h"

#include <cmath>

namespace {

struct CardAnimationSpeed {
    float factor = 1;
};

} // namespace

float CardConst::Speed() {
    return Host::PerApp<CardAnimationSpeed>().factor;
}

void CardConst::SetSpeed(float speed) {
    Host::PerApp<CardAnimationSpeed>().factor = speed;
}

double CardConst::Suffle_Animation_Delay() {
    // A factor of 0.5 makes 2.5 ms, cut to 0.002 s; at 0.1 no pause is left.
    return WholeMilliseconds(0.005F * Speed());
}

double CardConst::WholeMilliseconds(float seconds) {
    return std::trunc(seconds * 1000) / 1000.0;
}
