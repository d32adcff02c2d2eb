// Feeds a voice with a long sound piece by piece, on a thread of its own. Decoded whole, the music would stall the
// game for a third of a second, and music and calls together would take more memory than all its pictures.
#pragma once

#include <array>
#include <filesystem>
#include <sndfile.hh>
#include <thread>
#include <vector>

namespace Host {

class AudioDevice;

// Fills an OpenAL buffer with the next frames of the file; false when there are none.
bool DecodeInto(unsigned buffer, SndfileHandle& file, sf_count_t frames);

class AudioStream {
public:
    // Starts the OpenAL source, and stops it when destroyed.
    AudioStream(AudioDevice& device, unsigned voice, const std::filesystem::path& path, bool loop);
    ~AudioStream();

    // Replaces the pieces that have been played; false at the end of the sound.
    bool Refill();

private:
    // Starts the voice with the first piece of the file.
    void Open(const std::filesystem::path& path);
    void Feed(const std::stop_token& stop);
    // Appends the next piece to the voice; false at the end of the sound.
    bool Queue(unsigned buffer);

    AudioDevice& m_device;
    unsigned m_voice;
    SndfileHandle m_file;
    bool m_loop;
    std::array<unsigned, 8> m_buffers{};
    std::vector<unsigned> m_idleBuffers;
    std::jthread m_feeder;
};

} // namespace Host
