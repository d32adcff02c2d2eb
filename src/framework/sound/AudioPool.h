// Reusable audio sources. The pool grows to the largest number of sounds that ever play together.
#pragma once

#include "host/audio/AudioSource.h"

#include <deque>
#include <queue>

class AudioPool {
public:
    // The source that has been idle longest, or a new one. It lives as long as the pool.
    Host::AudioSource& Pop();
    // Stops the source and takes it back.
    void Push(Host::AudioSource& source);

private:
    std::deque<Host::AudioSource> m_sources;
    std::queue<Host::AudioSource*> m_idle;
};
