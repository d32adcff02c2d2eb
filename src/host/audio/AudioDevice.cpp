#include "host/audio/AudioDevice.h"

#include "engine/GostopLog.h"
#include "host/App.h"
#include "host/PerApp.h"
#include "host/audio/AudioStream.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>

namespace Host {
namespace {

// The game puts no echo or reverb on its sounds, so the mixer's voices need no effect sends: it keeps 256 voices
// ready, and two sends on each would hold 0.75 MiB.
constexpr std::array<ALCint, 9> kLoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_MONO_SOFT,
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT,
                                                ALC_FREQUENCY,
                                                AudioDevice::kLoopbackRate,
                                                ALC_MAX_AUXILIARY_SENDS,
                                                0,
                                                0};
// The limiter would cost more than the music itself, on every sample and with nothing playing loud; and mixing
// twenty times a second instead of forty-three halves the wake-ups, for a delay of a sound that nobody hears.
constexpr std::array<ALCint, 7> kSpeakersFormat{
    ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_REFRESH, 20, ALC_MAX_AUXILIARY_SENDS, 0, 0};

struct AppDevice : QObject {
    std::shared_ptr<AudioDevice> device;

    // An app in the background keeps quiet.
    AppDevice() {
        connect(&App::Instance(), &App::paused, this, [this](bool isPaused) {
            if (device && device->IsOpen())
                alListenerf(AL_GAIN, isPaused ? 0 : 1);
        });
    }
};

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::Instance() {
    auto& device = PerApp<AppDevice>().device;
    if (!device)
        device =
            std::make_shared<AudioDevice>(App::Instance().GetOptions().offscreen ? Output::None : Output::Speakers);
    return device;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return PerApp<AppDevice>().device = std::make_shared<AudioDevice>(Output::Loopback);
}

AudioDevice::AudioDevice(Output output) : m_isLoopback(output == Output::Loopback) {
    if (output == Output::None)
        return;
    m_device = m_isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (m_device)
        m_context = alcCreateContext(m_device, m_isLoopback ? kLoopbackFormat.data() : kSpeakersFormat.data());
    if (m_context)
        alcMakeContextCurrent(m_context);
    else
        Gostop::GostopLog::LogWarn("There is no audio device; the game plays without sound");
}

AudioDevice::~AudioDevice() {
    if (m_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
    }
    if (m_device)
        alcCloseDevice(m_device);
}

std::vector<float> AudioDevice::Render(std::chrono::milliseconds length) {
    std::vector<float> samples(length.count() * kLoopbackRate / 1000);
    for (std::size_t done = 0; done < samples.size(); done += kLoopbackRate) {
        std::ranges::for_each(m_streams, &AudioStream::Refill);
        const auto count = std::min<std::size_t>(samples.size() - done, kLoopbackRate);
        alcRenderSamplesSOFT(m_device, &samples[done], static_cast<ALCsizei>(count));
    }
    return samples;
}

} // namespace Host
