/*
 * Plays one clip at a time on an OpenAL voice, at once or after a delay. Play stops what came
 * before and leads to Start, directly or through the Clock; Start streams long clips and plays
 * short ones from their decoded buffer. Without an open device there is no voice, yet the end time
 * is still kept.
 */
#include "host/audio/AudioSource.h"

#include "host/Clock.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "host/audio/AudioStream.h"

#include <AL/al.h>

#include <algorithm>

namespace Host {
namespace {

// Clicks and slaps stay decoded; anything longer is streamed.
constexpr double kLongestKeptSeconds = 0.6;

} // namespace

AudioSource::AudioSource() : m_device(AudioDevice::Instance()) {
    if (m_device->IsOpen())
        alGenSources(1, &m_voice);
}

AudioSource::~AudioSource() {
    m_stream.reset();
    if (m_voice)
        alDeleteSources(1, &m_voice);
}

void AudioSource::Play(std::shared_ptr<AudioClip> clip, bool loop, double delay) {
    Stop();
    m_clip = std::move(clip);
    m_loop = loop;
    if (delay <= 0)
        return Start();
    m_waiting = std::make_unique<QObject>();
    Clock::After(delay, m_waiting.get(), [this] { Start(); });
}

void AudioSource::Start() {
    m_waiting.reset();
    // Applied again for the new clip's gain: volume 0.8 with gain 0.5 gives 0.4.
    SetVolume(m_volume);
    if (m_voice && m_clip->Length() > kLongestKeptSeconds) {
        m_stream = std::make_unique<AudioStream>(*m_device, m_voice, m_clip->Path(), m_loop);
    } else if (m_voice) {
        alSourcei(m_voice, AL_BUFFER, static_cast<ALint>(m_clip->Buffer(m_device)));
        alSourcei(m_voice, AL_LOOPING, m_loop);
        alSourcePlay(m_voice);
    }
    m_endTime = Clock::Time() + m_clip->Length();
}

void AudioSource::Stop() {
    m_stream.reset();
    if (m_voice) {
        alSourceStop(m_voice);
        // OpenAL refuses to delete a buffer that is still attached to a source, so it is detached
        // before the clip is let go.
        alSourcei(m_voice, AL_BUFFER, 0);
    }
    m_waiting.reset();
    m_clip.reset();
}

bool AudioSource::IsPlaying() const {
    return m_clip && (m_waiting || m_loop || Clock::Time() < m_endTime);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0F, 1.0F);
    if (m_voice && m_clip)
        alSourcef(m_voice, AL_GAIN, m_volume * m_clip->Gain());
}

} // namespace Host
