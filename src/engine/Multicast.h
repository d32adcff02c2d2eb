// A list of callbacks that are called in the order they were added.
#pragma once

#include <functional>
#include <map>

namespace Gostop {

template <class... Args>
class Multicast {
public:
    using Callback = std::function<void(Args...)>;

    // Returns the ticket that Remove takes.
    int Add(Callback callback) {
        m_callbacks.emplace(m_nextTicket, std::move(callback));
        return m_nextTicket++;
    }

    void Remove(int ticket) { m_callbacks.erase(ticket); }
    bool IsEmpty() const { return m_callbacks.empty(); }

    // Walks a copy, so that a callback may add and remove callbacks.
    void operator()(Args... args) const {
        for (const auto& [ticket, callback] : std::map(m_callbacks))
            callback(args...);
    }

private:
    std::map<int, Callback> m_callbacks;
    int m_nextTicket = 0;
};

} // namespace Gostop
