// Passes the event bus on to the cloud's analytics, and sends the three logs that sum up a game, a settled record
// conflict and a migration. A failure is logged and costs only its event: it never reaches the game.
#pragma once

#include "framework/Singleton.h"
#include "online/RecordResult.h"

#include <string>

struct AppTrackingEventArgs;
struct GameLog;
class RemoteUserInfo;

class AppTrackingFirebaseAnalytics : public Vosk::Singleton<AppTrackingFirebaseAnalytics> {
public:
    // Switches collection on, and listens to the bus and for finished games.
    void Initialize() override;

    static void SendGameLog(const GameLog& gameLog);
    static void SendResolveConflictLog(ResolveConflict select, const RemoteUserInfo& local,
                                       const RemoteUserInfo& server, const std::string& location);
    static void SendMigrationLog(const std::string& location, const RemoteUserInfo& user);

private:
    void OnCreateInstance() override;
    static void OnAppTrackingEvent(const AppTrackingEventArgs& args);
};
