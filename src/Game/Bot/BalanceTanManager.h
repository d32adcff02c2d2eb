// Decides whether the coming game is shuffled or dealt from an arranged deal.
#pragma once

#include "engine/Json.h"
#include "engine/Protocol.h"
#include "framework/Singleton.h"

class BalanceTanManager : public Vosk::SingletonMono<BalanceTanManager> {
public:
    struct Choice {
        std::optional<Gostop::JsonDictionary> record;
        std::string name;
    };

    Choice GetBalanceTan(bool cheatPlay, int seedValue, Gostop::USER_PHASE first);
};
