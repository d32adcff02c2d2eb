// The network between the game and the local services, which can be made slow, cut, or told to spoil certain calls.
#pragma once

#include "host/Task.h"

#include <QObject>

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// A lost answer: the call arrives and does its work, and the device hears that it failed.
enum class Fault { None, Fail, Stall, Cancel, LoseAnswer };

struct FaultRule {
    Fault fault = Fault::Fail;
    std::string call;          // A call's name, such as "database.read", or its beginning. Empty: any call.
    int nth = 1;               // Counts the matching calls from now on.
    bool isPersistent = false; // Strikes every later match too.
};

class FaultInjector : public QObject {
    Q_OBJECT

public:
    static FaultInjector& Get();

    bool IsOnline() const { return m_isOnline; }
    void SetOnline(bool isOnline);
    void SetLatency(std::chrono::milliseconds latency) { m_latency = latency; }

    // The server's clock minus the device's.
    std::chrono::milliseconds ClockSkew() const { return m_clockSkew; }
    void SetClockSkew(std::chrono::milliseconds skew);

    void Add(FaultRule rule) { m_rules.push_back(std::move(rule)); }

    // Drops every rule, and lets the stalled calls go on late.
    void Clear();

    // Carries out one of these, and throws std::invalid_argument for anything else:
    //     offline    online    latency MS    skew MS    clear    fail|stall|cancel|lose CALL|any [N] [always]
    void Run(std::string_view command);

    int CallCount() const { return m_callCount; }
    // How long the oldest call that is on its way now has been; 0 when none is.
    double LongestCallInFlight() const;

    // A service starts each call with one of these two, and fails in its own way when told to. Meet answers at once.
    // Travel takes the latency, never completes before it returns, and holds a stalled call until Clear.
    Fault Meet(std::string_view call);
    Host::Task<Fault> Travel(std::string call);
    // Travels, and tells whether the call got through unspoiled with the device online.
    Host::Task<bool> Arrives(std::string call);

Q_SIGNALS:
    void networkChanged();

private:
    bool m_isOnline = true;
    std::chrono::milliseconds m_latency{0};
    std::chrono::milliseconds m_clockSkew{0};
    std::vector<FaultRule> m_rules;
    Host::TaskSource<> m_cleared;
    int m_callCount = 0;
    std::multiset<double> m_departures; // of the calls on their way
};

} // namespace Platform
