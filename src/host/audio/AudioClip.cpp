/*
 * Checks a sound file and takes its length on loading, but decodes its samples only when Buffer is
 * first called.
 */
#include "host/audio/AudioClip.h"

#include "engine/GostopLog.h"
#include "host/audio/AudioStream.h"

#include <AL/al.h>

namespace Host {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, float gain) {
    const SndfileHandle file(path.c_str());
    if (file.error() || file.channels() > 2) {
        Gostop::GostopLog::Log(Gostop::LOGLEVEL::ERROR, "{} is no mono or stereo sound file", path.native());
        return nullptr;
    }
    // A frame spans all channels, so stereo needs no halving: 88,200 frames at 44,100 Hz last 2
    // seconds.
    const auto length = static_cast<double>(file.frames()) / file.samplerate();
    return std::make_shared<AudioClip>(path, length, gain);
}

AudioClip::AudioClip(std::filesystem::path path, double length, float gain)
    : m_path(std::move(path)), m_length(length), m_gain(gain) {}

// The device member is released only after this body, so the buffer goes while its device is still
// held.
AudioClip::~AudioClip() {
    if (m_buffer)
        alDeleteBuffers(1, &m_buffer);
}

unsigned AudioClip::Buffer(std::shared_ptr<AudioDevice> device) {
    // A held device means that the samples are decoded already.
    if (m_device)
        return m_buffer;
    m_device = std::move(device);
    SndfileHandle file(m_path.c_str());
    alGenBuffers(1, &m_buffer);
    DecodeInto(m_buffer, file, file.frames());
    return m_buffer;
}

} // namespace Host
