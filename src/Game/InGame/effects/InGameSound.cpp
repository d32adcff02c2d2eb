/*
 * Settles the final preset name, then picks the player's group and plays it there. The variant of
 * Bonus is drawn before logging, so the log names the preset in use.
 */
#include "Game/InGame/effects/InGameSound.h"

#include "engine/GostopRandom.h"
#include "framework/log/Debug.h"

using Gostop::USER_PHASE;

void InGameSound::Play(std::string_view name, USER_PHASE type, float delay, bool loop, bool fadeIn) const {
    std::string preset(name);
    if (name == "Bonus")
        preset += std::to_string(Gostop::GostopRandom::Rand(1, 3));
    Debug::LogVerb("InGameSound Play : name={}//type={}//delay={}//loop={}//fadeIn={}", preset, type, delay, loop,
                   fadeIn);
    // Without this check, a value outside the enum would fall through to the common group.
    if (!Gostop::IsEnumMember(type))
        return;
    const SoundGroup& group = type == USER_PHASE::MY ? m_my : type == USER_PHASE::OTHER ? m_other : m_common;
    group.Play(preset, delay, loop, fadeIn);
}
