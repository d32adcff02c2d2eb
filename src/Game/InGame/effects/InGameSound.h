// Plays each sound of the table from the common group, or in the voice of the player or of the opponent.
#pragma once

#include "engine/Protocol.h"
#include "framework/Singleton.h"
#include "framework/sound/SoundGroup.h"

class InGameSound : public Vosk::SingletonMono<InGameSound> {
public:
    // NONE is the common group. "Bonus" plays one of its two variants.
    void Play(std::string_view name, Gostop::USER_PHASE type = Gostop::USER_PHASE::NONE, float delay = 0,
              bool loop = false, bool fadeIn = false) const;

private:
    SoundGroup m_common{"InGameCommon"};
    SoundGroup m_my{"InGameMy"};
    SoundGroup m_other{"InGameOther"};
};
