// Tells the install attribution of a player's milestones on the event bus. A failure is logged and costs only its
// event.
#pragma once

#include "framework/Singleton.h"

struct AppTrackingEventArgs;

class AppTrackingAppsflyer : public Vosk::Singleton<AppTrackingAppsflyer> {
public:
    // Starts the service and listens to the bus.
    void Initialize() override;
    // Lets the next game count as the first of this run again.
    void Reset() { m_alreadyEnterIngame = false; }

private:
    void OnAppTrackingEvent(const AppTrackingEventArgs& args);
    void OnIngameEnter();

    bool m_alreadyEnterIngame = false;
};
