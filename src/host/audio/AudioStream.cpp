#include "host/audio/AudioStream.h"

#include "host/audio/AudioDevice.h"

#include <AL/al.h>

#include <algorithm>
#include <condition_variable>
#include <vector>

namespace Host {
namespace {

constexpr int kPiecesPerSecond = 4;
constexpr std::chrono::milliseconds kRefillInterval{400};

ALint Ask(ALuint voice, ALenum what) {
    ALint answer = 0;
    alGetSourcei(voice, what, &answer);
    return answer;
}

} // namespace

// Sixteen bits a sample are as many as the ear tells apart, and take half the memory of the decoder's floats.
bool DecodeInto(unsigned buffer, SndfileHandle& file, sf_count_t frames) {
    std::vector<short> samples(frames * file.channels());
    samples.resize(file.read(samples.data(), std::ssize(samples)));
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), file.samplerate());
    return !samples.empty();
}

// Opening a file and decoding its first piece takes about a millisecond, which the feeder spends rather than the
// frame that starts the sound; the mixer takes it up at its next round all the same.
AudioStream::AudioStream(AudioDevice& device, unsigned voice, const std::filesystem::path& path, bool loop)
    : m_device(device), m_voice(voice), m_loop(loop) {
    alGenBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
    alSourcei(m_voice, AL_LOOPING, AL_FALSE);
    if (m_device.m_isLoopback) {
        Open(path);
        m_device.m_streams.insert(this);
    } else {
        m_feeder = std::jthread([this, path](const std::stop_token& stop) {
            Open(path);
            Feed(stop);
        });
    }
}

AudioStream::~AudioStream() {
    m_device.m_streams.erase(this);
    m_feeder = {};
    alSourceStop(m_voice);
    alSourcei(m_voice, AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
}

void AudioStream::Open(const std::filesystem::path& path) {
    m_file = SndfileHandle(path.c_str());
    Queue(m_buffers.front());
    alSourcePlay(m_voice);
    m_idleBuffers.assign(m_buffers.begin() + 1, m_buffers.end());
}

void AudioStream::Feed(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleep;
    while (!stop.stop_requested() && Refill())
        sleep.wait_for(lock, stop, kRefillInterval, [] { return false; });
}

bool AudioStream::Queue(unsigned buffer) {
    const sf_count_t piece = m_file.samplerate() / kPiecesPerSecond;
    bool hasSamples = DecodeInto(buffer, m_file, piece);
    if (!hasSamples && m_loop && m_file.seek(0, SEEK_SET) == 0)
        hasSamples = DecodeInto(buffer, m_file, piece);
    if (hasSamples)
        alSourceQueueBuffers(m_voice, 1, &buffer);
    return hasSamples;
}

// A voice that has run dry, as after a suspend, has stopped itself.
bool AudioStream::Refill() {
    const bool ranDry = Ask(m_voice, AL_SOURCE_STATE) == AL_STOPPED;
    std::vector<ALuint> played(Ask(m_voice, AL_BUFFERS_PROCESSED));
    alSourceUnqueueBuffers(m_voice, static_cast<ALsizei>(played.size()), played.data());
    std::ranges::copy(std::exchange(m_idleBuffers, {}), std::back_inserter(played));
    const bool goesOn = std::ranges::all_of(played, [this](ALuint buffer) { return Queue(buffer); });
    if (ranDry)
        alSourcePlay(m_voice);
    return goesOn;
}

} // namespace Host
