/*
 * Turns bus events into analytics events with a fixed set of parameters, and user ids and push
 * switches into settings of the user. A finished game, a settled conflict and a migration arrive
 * by other routes, through a sink and two signals, and are sent as larger records. These pack
 * related values into comma-joined texts in which only the position tells what a value is, so the
 * order of the arguments to Join is part of the format.
 */
#include "services/analytics/AppTrackingFirebaseAnalytics.h"

#include "Game/Data/GameData.h"
#include "framework/log/Debug.h"
#include "framework/util/FlagText.h"
#include "host/PlatformLog.h"
#include "online/FirebaseManager.h"
#include "platform/Analytics.h"
#include "platform/Services.h"
#include "services/native/NativeManager.h"

#include <QDateTime>

using Platform::EventParameters;

namespace {

// A fixed offset of 32400 seconds, so the result does not depend on the time zone of the device.
constexpr int kKoreanTimeOffsetSeconds = 9 * 60 * 60;

Platform::Analytics& Service() {
    return *Platform::Services::Get().analytics;
}

// Overloads choose the format. A plain function wins over the generic template, so a bool is
// written by FlagText and not as fmt would write it.
std::string ToText(bool flag) {
    return FlagText(flag);
}

// The numbers 3, 0 and 12 become "3,0,12"; an empty list gives an empty text.
std::string ToText(const std::vector<std::int64_t>& numbers) {
    return fmt::to_string(fmt::join(numbers, ","));
}

template <class T>
std::string ToText(const std::optional<T>& value) {
    // An absent value and an empty text both come out as "null", so the two can't be told apart
    // afterwards.
    const std::string text = value ? fmt::to_string(*value) : "";
    return text.empty() ? "null" : text;
}

std::string ToText(const auto& value) {
    return fmt::format("{}", value);
}

// Each value becomes text first, so that one array can hold values of different types. It needs at
// least one value, since the array's type is deduced from them.
std::string Join(const auto&... values) {
    return fmt::to_string(fmt::join(std::array{ToText(values)...}, ","));
}

std::string EventMoney(const GameLog::EventUserMoney& money) {
    return Join(money.MissionCompleteMoney, money.BBuckFirstMoney, money.BBuckSecondMoney, money.BBuckThreeMoney);
}

// Takes milliseconds. At 15:00 UTC it is midnight in Korea, so a game that ends then already
// belongs to the next day.
std::string KoreanDate(std::int64_t timeStamp) {
    const auto time = QDateTime::fromMSecsSinceEpoch(timeStamp).toOffsetFromUtc(kKoreanTimeOffsetSeconds);
    return time.toString("yyyyMMdd").toStdString();
}

EventParameters Describe(const GameLog& log) {
    // Nobody may be signed in; the uid is then sent empty.
    const auto& user = FirebaseManager::Instance()->user;
    const bool playerLed = log.firstUserPhase == Gostop::USER_PHASE::MY;
    // Times are divided by 1000 to send seconds. In game_result the level gain stands before the
    // new level, but the new points stand before the point gain: going from level 7 to 8 and from
    // 100 to 140 points gives "1,8" and then "140,40". For the network, "0" means connected.
    return {
        {"uid", user ? user->UserId : ""},
        {"nickname", GameData::UserInfo().nickName},
        {"end_date", KoreanDate(log.endTimeStamp)},
        {"time_span", Join(log.startTimeStamp / 1000, log.endTimeStamp / 1000)},
        {"game_info", Join(log.moneyPerPoint, log.isMission, playerLed, log.drawGameMulti, log.nextGameMulti)},
        {"game_result",
         Join(log.gameResultType, log.deltaMoney, log.myMoney, log.otherMoney, log.isAllin,
              log.endUserLevel - log.startUserLevel, log.endUserLevel, log.endPoint, log.endPoint - log.startPoint)},
        {"my_score", ToText(log.myScores)},
        {"my_multi", ToText(log.myMulties)},
        {"other_score", ToText(log.otherScores)},
        {"other_multi", ToText(log.otherMulties)},
        {"my_event_money", EventMoney(log.myEventMoney)},
        {"other_event_money", EventMoney(log.otherEventMoney)},
        {"network", NativeManager::isNetworkConnected(true) ? "0" : "1"},
    };
}

// Appends three parameters named after the side: "local" gives "local__basic", "local__record_1"
// and "local__record_2". The same layout for both sides lets the two records be compared position
// by position.
void AddRecord(EventParameters& parameters, const std::string& side, const RemoteUserInfo& user) {
    const RecordUserInfo& record = user.recordUserInfo;
    parameters.emplace_back(side + "__basic",
                            Join(user.Level(), user.OtherMoney(), user.Money(), user.Point(), user.playCount));
    parameters.emplace_back(side + "__record_1",
                            Join(record.LastUpdateDate, record.TotalWinScore, record.TotalLoseMoney));
    parameters.emplace_back(side + "__record_2",
                            Join(record.TotalWinningStreak, record.TotalWin(), record.TotalLose(), record.TotalDraw));
}

void LogBusEvent(const AppTrackingEventArgs& args) {
    const auto [name, which] = args.name_which();
    // Optional fields without a value are sent as "null" and not left out, so each event carries
    // the same seven parameters.
    Service().LogEvent(name.value(), {{"which", ToText(which)},
                                      {"what", ToText(args.what)},
                                      {"how", ToText(args.how)},
                                      {"location", ToText(args.location)},
                                      {"time", ToText(args.time)},
                                      {"level", ToText(args.level)},
                                      {"c_money", ToText(args.c_money)}});
}

} // namespace

// Hooked up apart from Initialize, so these two logs do not depend on the bus listener being
// registered.
void AppTrackingFirebaseAnalytics::OnCreateInstance() {
    FirebaseManager::Instance()->conflictResolved.Add(&SendResolveConflictLog);
    FirebaseManager::Instance()->migrated.Add(&SendMigrationLog);
}

void AppTrackingFirebaseAnalytics::Initialize() {
    // Guarded on its own: if collection can't be switched on, the listeners below are still
    // registered.
    Host::Guarded([] { Service().SetCollectionEnabled(true); });
    GameData::AppTrackingEventPublisher().OnEvent(
        this, [](const AppTrackingEventArgs& args) { Host::Guarded([&] { OnAppTrackingEvent(args); }); });
    GameData::SetGameLogSink(&SendGameLog);
}

void AppTrackingFirebaseAnalytics::OnAppTrackingEvent(const AppTrackingEventArgs& args) {
    using enum AppTrackingEventType;
    Debug::LogVerb("Firebase anlaytics recieved event: {} / param : {} ", args.type, args.ToDebugString());
    switch (args.type) {
    case set_user_id: return Service().SetUserId(args.what.value_or(""));
    // Level-ups stop here and are not logged, while types without a case of their own go out as
    // ordinary bus events.
    case ingame__level_up: return;
    case push_notification_on: return Service().SetUserProperty("push_notification", "true");
    case push_notification_off: return Service().SetUserProperty("push_notification", "false");
    default: return LogBusEvent(args);
    }
}

void AppTrackingFirebaseAnalytics::SendGameLog(const GameLog& gameLog) {
    // Describe runs inside the guard, so a failure while the values are gathered is caught as well
    // as one while sending.
    Host::Guarded([&] { Service().LogEvent("kesu_log_game", Describe(gameLog)); });
}

void AppTrackingFirebaseAnalytics::SendResolveConflictLog(ResolveConflict select, const RemoteUserInfo& local,
                                                          const RemoteUserInfo& server, const std::string& location) {
    // ByPass sends nothing. Any other choice is logged, and all but UseLocal count as "server"
    // below.
    if (select == ResolveConflict::ByPass)
        return Debug::LogVerb("ResolveConflictLog can not handle {} case", select);
    Debug::LogVerb("ResolveConflictLog is sent");
    EventParameters parameters{{"location", location},
                               {"popup_result", select == ResolveConflict::UseLocal ? "local" : "server"}};
    AddRecord(parameters, "local", local);
    AddRecord(parameters, "server", server);
    Host::Guarded([&] { Service().LogEvent("kesu_log_resolve_conflict", parameters); });
}

// The layout differs from AddRecord: the registration date leads the first text, and the play
// count opens the second instead of closing the first.
void AppTrackingFirebaseAnalytics::SendMigrationLog(const std::string& location, const RemoteUserInfo& user) {
    Debug::LogVerb("MigrationLog is sent");
    const RecordUserInfo& record = user.recordUserInfo;
    const EventParameters parameters{
        {"location", location},
        {"cocos__basic", Join(user.registerDate, user.Level(), user.OtherMoney(), user.Money(), user.Point())},
        {"cocos__record1",
         Join(user.playCount, record.TotalWin(), record.TotalLose(), record.TotalDraw, record.TotalWinningStreak)}};
    Host::Guarded([&] { Service().LogEvent("kesu_migration", parameters); });
}
