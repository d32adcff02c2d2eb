// The events of a game that the table celebrates with an animation.
#pragma once

#include "engine/Enum.h"

// Lists the effects, whose names and order both matter to other code. The names are keys in the
// effect assets and serve as sound presets for many kinds. Range tests need Go3 to Go9, Kwang3 to
// KwangBi3 and the four warnings to stay adjacent.
enum class InGameEffectType {
    AllEat,
    Bbuck,
    DoubleBomb,
    TrippleBomb,
    Broken,
    Chodan,
    Chungdan,
    Ddadak,
    Go1,
    Go2,
    Go3,
    Go4,
    Go5,
    Go6,
    Go7,
    Go8,
    Go9,
    Godori,
    Hongdan,
    Jjock,
    Kwang3,
    Kwang4,
    Kwang5,
    KwangBi3,
    EatBbuck,
    SelfBbuck,
    Stop,
    Tear,
    WarningChodan,
    WarningChungdan,
    WarningGodori,
    WarningHongdan
};
BOOST_DESCRIBE_ENUM(InGameEffectType, AllEat, Bbuck, DoubleBomb, TrippleBomb, Broken, Chodan, Chungdan, Ddadak, Go1,
                    Go2, Go3, Go4, Go5, Go6, Go7, Go8, Go9, Godori, Hongdan, Jjock, Kwang3, Kwang4, Kwang5, KwangBi3,
                    EatBbuck, SelfBbuck, Stop, Tear, WarningChodan, WarningChungdan, WarningGodori, WarningHongdan)
