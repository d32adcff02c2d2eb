// The pace and the poses that every card move shares.
#pragma once

#include "host/scene/Transform.h"

#include <QColor>

class CardConst {
public:
    static constexpr Host::Vector3 CardOpenRotation{0, 0, 0};
    static constexpr Host::Vector3 CardBackRotation{0, 180, 0};

    // These two pauses, in seconds, are the same at every speed.
    static constexpr double BotTurnDelaySecond = 0.5;
    static constexpr double CardHitDelay = 0.08;

    // A card in the pool: face down and unseen.
    struct CardInit {
        static constexpr Host::Vector3 Position{0, 0, 0};
        static constexpr Host::Vector3 Scale{1, 1, 1};
        static constexpr Host::Vector3 Rotation = CardBackRotation;
        static constexpr QColor Color{255, 255, 255};
        static constexpr Host::Vector2 cardPivotCenter{0.5F, 0.5F};
        static constexpr float Alpha = 0;
    };

    // The factor on the times of every card move, so smaller is faster.
    static float Speed();
    static void SetSpeed(float speed);

    // The seconds between two cards flying to the draw pile.
    static double Suffle_Animation_Delay();

    // Pauses are cut down to whole milliseconds.
    static double WholeMilliseconds(float seconds);
};
