/*
 * Works out one source's volume from the set volume, the current volume that a fade moves, and the
 * switch. Play and Stop choose the fade, Update moves it on frame by frame, and ApplyVolume hands
 * the result to the source.
 */
#include "framework/sound/SoundInfo.h"

#include "framework/log/Debug.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"

#include <algorithm>

SoundInfo::SoundInfo(Host::AudioSource& source, std::shared_ptr<Host::AudioClip> clip, SoundType type)
    : m_source(&source), m_clip(std::move(clip)), m_type(type) {}

bool SoundInfo::IsPlaying() const {
    return m_source->IsPlaying();
}

SoundInfo& SoundInfo::SetOn(bool on) {
    m_on = on;
    ApplyVolume();
    return *this;
}

SoundInfo& SoundInfo::SetVolume(float volume) {
    m_volume = volume;
    ApplyVolume();
    return *this;
}

SoundInfo& SoundInfo::Play(float delay, bool loop, SoundEffect effect) {
    m_effect = effect;
    // The current volume must be 0 before ApplyVolume, or the sound would start loud and then
    // fade.
    if (effect == SoundEffect::FadeIn)
        m_curVolume = 0;
    ApplyVolume();
    m_source->Play(m_clip, loop, delay);
    Debug::LogVerb("!!PLAY SOUND!! [{}] delay={} loop={} effect={}", m_clip->Name(), delay, loop, effect);
    return *this;
}

SoundInfo& SoundInfo::Stop(SoundEffect effect) {
    m_effect = effect;
    // A fade-out leaves the source playing; Update stops it at silence.
    if (effect != SoundEffect::FadeOut)
        m_source->Stop();
    Debug::LogDebug("!!STOP SOUND!! [{}] effect={}", m_clip->Name(), effect);
    return *this;
}

void SoundInfo::Update(float deltaTime) {
    if (!IsFading() || !IsPlaying())
        return;
    const bool out = m_effect == SoundEffect::FadeOut;
    const float step = FADE_SPEED * deltaTime;
    // The clamp lands exactly on the target, so the comparison below can be exact. At volume 0.5
    // and steps of 0.2, a fade-in goes 0.2, 0.4, 0.5.
    m_curVolume = out ? std::max(m_curVolume - step, 0.0F) : std::min(m_curVolume + step, m_volume);
    ApplyVolume();
    if (m_curVolume != (out ? 0 : m_volume))
        return;
    m_effect = SoundEffect::None;
    if (out)
        m_source->Stop();
}

void SoundInfo::ApplyVolume() {
    // During a fade the current volume is left alone, so a new set volume causes no jump.
    if (!IsFading())
        m_curVolume = m_volume;
    m_source->SetVolume(m_on ? m_curVolume : 0);
}
