// One playing sound: its source, its volume and switch, and the fade in progress.
#pragma once

#include <boost/describe.hpp>

#include <memory>

namespace Host {
class AudioClip;
class AudioSource;
} // namespace Host

enum class SoundType { SFX, BGM };
BOOST_DESCRIBE_ENUM(SoundType, SFX, BGM)

enum class SoundEffect { None, FadeIn, FadeOut };
BOOST_DESCRIBE_ENUM(SoundEffect, None, FadeIn, FadeOut)

class SoundInfo {
public:
    // Volume per second.
    static constexpr float FADE_SPEED = 1;

    SoundInfo(Host::AudioSource& source, std::shared_ptr<Host::AudioClip> clip, SoundType type);

    Host::AudioSource& Source() const { return *m_source; }
    SoundType Type() const { return m_type; }
    bool IsPlaying() const;
    bool IsFading() const { return m_effect != SoundEffect::None; }

    // A sound that is off plays on in silence, and its fade runs its course.
    SoundInfo& SetOn(bool on);
    SoundInfo& SetVolume(float volume);

    SoundInfo& Play(float delay, bool loop, SoundEffect effect);
    SoundInfo& Stop(SoundEffect effect);

    // Moves the fade on by that many seconds.
    void Update(float deltaTime);

private:
    void ApplyVolume();

    Host::AudioSource* m_source;
    std::shared_ptr<Host::AudioClip> m_clip;
    SoundType m_type;
    SoundEffect m_effect = SoundEffect::None;
    bool m_on = true;
    float m_volume = 1;
    float m_curVolume = 1;
};
