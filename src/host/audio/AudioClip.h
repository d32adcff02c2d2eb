// A mono or stereo sound file. It is decoded only when it first plays on a real device.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Host {

class AudioDevice;

class AudioClip {
public:
    // Null, and logged, when the file cannot be played. `gain` scales every volume that the clip plays at.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, float gain = 1);

    AudioClip(std::filesystem::path path, double length, float gain);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::filesystem::path& Path() const { return m_path; }
    std::string Name() const { return m_path.stem(); }
    // In seconds.
    double Length() const { return m_length; }
    float Gain() const { return m_gain; }

    // The OpenAL buffer with the clip's samples on an open device.
    unsigned Buffer(std::shared_ptr<AudioDevice> device);

private:
    std::filesystem::path m_path;
    double m_length;
    float m_gain;
    std::shared_ptr<AudioDevice> m_device;
    unsigned m_buffer = 0;
};

} // namespace Host
