// Where sound goes: the machine's speakers, a mix that a test can listen to, or nowhere.
#pragma once

#include <AL/alc.h>

#include <chrono>
#include <memory>
#include <set>
#include <vector>

namespace Host {

class AudioStream;

// Clips and sources share the device that they use, so it closes only after the last of them.
class AudioDevice {
public:
    enum class Output { None, Speakers, Loopback };

    static constexpr int kLoopbackRate = 44'100;

    // The app's device, opened on first use: the speakers, or none when the app runs offscreen.
    static std::shared_ptr<AudioDevice> Instance();
    // Makes a loopback device the app's. Call it before the first sound plays.
    static std::shared_ptr<AudioDevice> OpenLoopback();

    explicit AudioDevice(Output output);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsOpen() const { return m_context != nullptr; }

    // The next stretch of a loopback device's mix, in mono.
    std::vector<float> Render(std::chrono::milliseconds length);

private:
    friend class AudioStream;

    // A loopback device outruns real time, so it feeds its streams itself as it mixes.
    bool m_isLoopback;
    std::set<AudioStream*> m_streams;
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
};

} // namespace Host
