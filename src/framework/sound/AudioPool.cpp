/*
 * Hands out idle audio sources in the order they came back, and makes a new one only when none is
 * idle.
 */
#include "framework/sound/AudioPool.h"

Host::AudioSource& AudioPool::Pop() {
    if (m_idle.empty()) {
        // A deque keeps references to its elements valid when it grows at the end, so sources
        // given out earlier stay put.
        auto& source = m_sources.emplace_back();
        source.setObjectName(QString("#%1").arg(m_sources.size()));
        return source;
    }
    auto& source = *m_idle.front();
    m_idle.pop();
    return source;
}

void AudioPool::Push(Host::AudioSource& source) {
    source.Stop();
    m_idle.push(&source);
}
