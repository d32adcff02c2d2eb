/*
 * Keeps one list of troubles told in this run, which silences repeats, and another of those still
 * to be shown.
 */
#include "platform/Troubles.h"

#include "host/PerApp.h"

#include <algorithm>

namespace Platform {

Troubles& Troubles::Get() {
    return Host::PerApp<Troubles>();
}

void Troubles::Tell(Trouble trouble) {
    if (std::ranges::find(m_told, trouble) != m_told.end())
        return;
    m_told.push_back(trouble);
    m_unseen.push_back(trouble);
    // Comes after both changes, so a slot that calls Unseen finds the trouble there.
    Q_EMIT told();
}

std::optional<Trouble> Troubles::Unseen() const {
    return m_unseen.empty() ? std::nullopt : std::optional(m_unseen.front());
}

void Troubles::MarkSeen(Trouble trouble) {
    std::erase(m_unseen, trouble);
}

} // namespace Platform
