/*
 * Decides the fate of each call that a local service makes. Run turns a text command into a
 * setting or a rule, and Meet counts a call against the rules and picks its fault. Travel builds
 * on Meet, adding stall and latency, and Arrives reduces the outcome to yes or no. The rules and
 * their countdowns are shared by all services.
 */
#include "platform/local/FaultInjector.h"

#include "host/Clock.h"
#include "host/PerApp.h"
#include "host/Text.h"

#include <QScopeGuard>
#include <QStringList>

#include <map>
#include <stdexcept>

namespace Platform {
namespace {

int ReadNumber(const QString& word) {
    bool isNumber = false;
    const int number = word.toInt(&isNumber);
    if (!isNumber)
        throw std::invalid_argument("not a number: " + word.toStdString());
    return number;
}

FaultRule ReadRule(QStringList words) {
    static const std::map<QString, Fault> faults{
        {"fail", Fault::Fail}, {"stall", Fault::Stall}, {"cancel", Fault::Cancel}, {"lose", Fault::LoseAnswer}};

    // Taken out first, so that the word may stand anywhere and two or three words remain: the
    // fault, the call and perhaps a count.
    const bool isPersistent = words.removeOne("always");
    if (words.size() < 2 || words.size() > 3 || !faults.contains(words[0]))
        throw std::invalid_argument("no such fault: " + words.join(' ').toStdString());
    return {faults.at(words[0]), words[1] == "any" ? "" : words[1].toStdString(), ReadNumber(words.value(2, "1")),
            isPersistent};
}

} // namespace

FaultInjector& FaultInjector::Get() {
    return Host::PerApp<FaultInjector>();
}

void FaultInjector::SetOnline(bool isOnline) {
    m_isOnline = isOnline;
    Q_EMIT networkChanged();
}

void FaultInjector::SetClockSkew(std::chrono::milliseconds skew) {
    m_clockSkew = skew;
    Q_EMIT networkChanged();
}

void FaultInjector::Clear() {
    m_rules.clear();
    // A fresh source is in place before the old one completes, so a call that stalls from now on
    // waits for the next Clear.
    std::exchange(m_cleared, {}).Complete();
}

void FaultInjector::Run(std::string_view command) {
    const QStringList words = Host::ToQString(command).split(' ', Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    if (verb == "online" || verb == "offline")
        SetOnline(verb == "online");
    else if (verb == "latency")
        SetLatency(std::chrono::milliseconds(ReadNumber(words.value(1))));
    else if (verb == "skew")
        SetClockSkew(std::chrono::milliseconds(ReadNumber(words.value(1))));
    else if (verb == "clear")
        Clear();
    else
        Add(ReadRule(words));
}

Fault FaultInjector::Meet(std::string_view call) {
    ++m_callCount;
    Fault fault = Fault::None;
    for (FaultRule& rule : m_rules) {
        if (!call.starts_with(rule.call))
            continue;
        // Every matching rule counts down, even if another one strikes. With nth 2 the first match
        // leaves 1, the second reaches 0 and strikes, and the third, at -1, is struck only if the
        // rule is persistent. Where several rules strike, the last one added wins.
        --rule.nth;
        if (rule.nth == 0 || (rule.nth < 0 && rule.isPersistent))
            fault = rule.fault;
    }
    return fault;
}

Host::Task<Fault> FaultInjector::Travel(std::string call) {
    const Fault fault = Meet(call);
    const auto departure = m_departures.insert(Host::Clock::Time());
    // Erases this call's own entry however the coroutine ends. Calls that left at the same time
    // have separate entries.
    const auto landed = qScopeGuard([this, departure] { m_departures.erase(departure); });
    if (fault == Fault::Stall)
        co_await m_cleared.GetTask();
    // The latency is read after the stall, so a released call takes the one in force by then.
    co_await Host::Delay(m_isOnline ? std::chrono::duration<double>(m_latency).count() : 0);
    co_return fault == Fault::Stall ? Fault::None : fault;
}

double FaultInjector::LongestCallInFlight() const {
    // The set is ordered by time, so its first entry is the oldest departure.
    return m_departures.empty() ? 0 : Host::Clock::Time() - *m_departures.begin();
}

Host::Task<bool> FaultInjector::Arrives(std::string call) {
    // The network is looked at after the journey: a call that left online and lands offline has
    // not arrived.
    co_return co_await Travel(call) == Fault::None&& m_isOnline;
}

} // namespace Platform
