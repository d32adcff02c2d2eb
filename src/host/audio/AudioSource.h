// A voice that plays one clip at a time. The clock, not the device, says when it starts and ends, so the game keeps the
// same timing with or without sound.
#pragma once

#include <QObject>

#include <memory>

namespace Host {

class AudioClip;
class AudioDevice;
class AudioStream;

class AudioSource : public QObject {
public:
    AudioSource();
    ~AudioSource() override;

    // Starts after `delay` seconds, and counts as playing from now on.
    void Play(std::shared_ptr<AudioClip> clip, bool loop = false, double delay = 0);
    // Also lets go of the clip.
    void Stop();
    bool IsPlaying() const;

    const AudioClip* Clip() const { return m_clip.get(); }

    float Volume() const { return m_volume; }
    void SetVolume(float volume);

private:
    void Start();

    std::shared_ptr<AudioDevice> m_device;
    std::shared_ptr<AudioClip> m_clip;
    std::unique_ptr<AudioStream> m_stream;
    // Owns the timer of a delayed start.
    std::unique_ptr<QObject> m_waiting;
    // The OpenAL source; 0 without a device.
    unsigned m_voice = 0;
    float m_volume = 1;
    bool m_loop = false;
    double m_endTime = 0;
};

} // namespace Host
