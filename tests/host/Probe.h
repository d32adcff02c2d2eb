// A component that writes down its life.
#pragma once

#include "host/Clock.h"
#include "host/scene/Component.h"

// The trace is static and shared by all probes, so a test clears it before it starts.
class Probe : public Host::Component {
    Q_OBJECT

public:
    LABEL(caption)
    BINDING_LIST(QQuickItem, parts)
    SHOWN(int, count)

    static inline std::vector<std::string> trace;

private:
    void OnCreate() override { trace.emplace_back("create"); }
    void OnEnable() override { trace.emplace_back("enable"); }
    void OnStart() override { Linger(); }
    void OnPause(bool) override { trace.emplace_back("pause"); }
    void OnDisable() override { trace.emplace_back("disable"); }
    void OnDestroy() override { trace.emplace_back("destroy"); }

    Host::Task<> Linger() {
        trace.emplace_back("start");
        // The wait is one second. If the component is destroyed before that, its task ends here
        // and "woke" is never written.
        co_await Host::Delay(1);
        trace.emplace_back("woke");
    }
};
