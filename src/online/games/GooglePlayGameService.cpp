/*
 * Reports the player's progress to the platform's achievements and leaderboards.
 * LoadGooglePlayGameService must run first: it reads the ids from an XML asset and pairs each
 * achievement, by its position there, with a type and threshold from the table below. UpdateResult
 * and UpdateNextGame then take figures from GameData and pass them to UpdateAchievement and
 * UpdateLeaderBoard, which look up the ids. Only a release build with a signed-in, non-guest user
 * sends requests through SocialManager; other builds show a toast for an achievement and just log
 * a score.
 */
#include "online/games/GooglePlayGameService.h"

#include "Game/Data/GameData.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/store/UserDefault.h"
#include "framework/toast/Toast.h"
#include "host/Assets.h"
#include "host/Text.h"
#include "online/FirebaseManager.h"
#include "online/games/SocialManager.h"

#include <QXmlStreamReader>

using enum AchievementTypes;
using Achievement = GooglePlayGameServiceAcievment;

namespace {

constexpr std::string_view LOG = "<color=white>GPGS</color>";
constexpr std::int64_t MONEY_MULTIFLE_VALUE = 100'000'000;

struct AchievementInfo {
    AchievementTypes type;
    std::vector<std::int64_t> condition;
};

// The order is part of the data: the achievements in the XML must follow these rows, and the
// thresholds within each row, one for one. The rows hold 40 thresholds, for positions 0 to 39. A
// threshold put in the middle shifts the meaning of every later XML entry.
const AchievementInfo kAchievementInfoList[] = {
    {Game_Win, {1, 50, 500, 1000, 2500, 5000}},
    {Game_Play_Count, {100, 500, 1000, 1500, 3000, 6000}},
    {Game_Streak_Win, {5, 10, 20, 30}},
    {Game_Win_Score, {200, 500, 1000, 1500, 2000}},
    {Level, {10, 50, 100, 200}},
    {Money, {MONEY_MULTIFLE_VALUE, 10 * MONEY_MULTIFLE_VALUE, 100 * MONEY_MULTIFLE_VALUE, 1000 * MONEY_MULTIFLE_VALUE}},
    {Win_Go_Count, {1000}},
    {Win_Kwang_Score_Count, {500}},
    {Win_Chodan_Count, {200}},
    {Win_Chungdan_Count, {300}},
    {Win_Hongdan_Count, {400}},
    {Win_Godori_Count, {500}},
    {Win_Ddadak_Count, {1000}},
    {Win_Jjock_Count, {2000}},
    {Win_Bbuck_Count, {3000}},
    {Win_Kwang5_Count, {100}},
    {Total_PeeSteal_Count, {5000}},
};

// Counters of the player record that UpdateWin reports after a win. A type listed here also needs
// a row in the table above, since loaded achievements get their types from there.
constexpr std::pair<AchievementTypes, int RecordUserInfo::*> kWinCounters[] = {
    {Win_Kwang_Score_Count, &RecordUserInfo::WinKwangScore},
    {Win_Chodan_Count, &RecordUserInfo::WinChodan},
    {Win_Chungdan_Count, &RecordUserInfo::WinChungdan},
    {Win_Hongdan_Count, &RecordUserInfo::WinHongdan},
    {Win_Godori_Count, &RecordUserInfo::WinGodori},
    {Win_Ddadak_Count, &RecordUserInfo::WinDdadak},
    {Win_Jjock_Count, &RecordUserInfo::WinJjock},
    {Win_Bbuck_Count, &RecordUserInfo::WinBbuck},
    {Win_Kwang5_Count, &RecordUserInfo::WinKwang5},
    {Win_Go_Count, &RecordUserInfo::WinGo},
    {Total_PeeSteal_Count, &RecordUserInfo::TotalPeeSteal},
};

void AddEntry(GooglePlayGameServiceInfo& info, const std::string& name, const std::string& id) {
    if (name.find("achievement") != name.npos) {
        // The list's size before the push is the new entry's position among the achievements
        // alone, so leaderboards and other strings in between do not shift it.
        const auto [type, condition] = GooglePlayGameService::GetAchievementCondition(info.Achievment.size());
        info.Achievment.push_back({name, id, type, condition});
        Debug::LogVerb("{} achievement {} {}", LOG, name, id);
    }
    if (name.find("leaderboard") != name.npos) {
        info.Leadboard.emplace_back(name, id);
        Debug::LogVerb("{} leaderboard {} {}", LOG, name, id);
    }
}

// Keeps the ids already shown as one comma-separated string in UserDefault, so that a threshold
// once reached is not shown again after every game, nor after a restart.
void AnnounceOnce(const Achievement& achievement, std::int64_t value) {
    constexpr auto kKey = UserDefault::eKEY_STRING::USER_GPGS_LOCAL_CACHE;
    QStringList announced = Host::ToQString(UserDefault::GetString(kKey)).split(',', Qt::SkipEmptyParts);
    if (announced.contains(Host::ToQString(achievement.idx)))
        return;
    Toast::DebugOpen(fmt::format("{}-{}-{} \n 조건 : {} <= {} ", achievement.type, achievement.key, achievement.idx,
                                 achievement.condition, value));
    announced.append(Host::ToQString(achievement.idx));
    UserDefault::SetString(kKey, announced.join(',').toStdString());
    UserDefault::Save();
}

} // namespace

GooglePlayGameServiceInfo GooglePlayGameServiceInfo::FromXml(std::string_view xml) {
    GooglePlayGameServiceInfo info;
    QXmlStreamReader reader(Host::ToQString(xml));
    // Another root element, or text that is no XML, gives an empty info and not an error.
    if (!reader.readNextStartElement() || reader.name() != u"resources")
        return info;
    while (reader.readNextStartElement()) {
        const bool isEntry = reader.name() == u"string";
        const std::string name = reader.attributes().value("name").toString().toStdString();
        // Read for every element, even one that is not a string, because it moves the reader past
        // the end tag; otherwise the next step would go into the element's children. The name has
        // to be taken before it, while the reader still stands on the start tag.
        const std::string id = reader.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
        if (isEntry)
            AddEntry(info, name, id);
    }
    return info;
}

std::vector<Achievement> GooglePlayGameServiceInfo::GetAchivementCondition(AchievementTypes type,
                                                                           std::int64_t value) const {
    std::vector<Achievement> reached;
    // Returns every threshold reached, not just the newest: 500 wins give the Game_Win entries for
    // 1, 50 and 500. Callers therefore get the earlier ones again at each update.
    std::ranges::copy_if(Achievment, std::back_inserter(reached),
                         [&](const Achievement& entry) { return entry.type == type && entry.condition <= value; });
    return reached;
}

std::pair<AchievementTypes, std::int64_t> GooglePlayGameService::GetAchievementCondition(std::size_t position) {
    std::size_t remaining = position;
    // Walks the rows as if their thresholds were one long list. Position 13 passes the six of
    // Game_Win and the six of Game_Play_Count, which leaves 1, the second threshold of
    // Game_Streak_Win: 10.
    for (const auto& [type, condition] : kAchievementInfoList) {
        if (remaining < condition.size())
            return {type, condition[remaining]};
        // Cannot wrap below zero, as the test above has shown that the row is no longer than what
        // remains.
        remaining -= condition.size();
    }
    // An XML with more achievements than thresholds ends up here; the entry is still kept, with -1
    // for its type and condition.
    Debug::LogError("{} LoadGooglePlayGameService Load - GetAchievementCondition Index Error :{}", LOG, position);
    return {static_cast<AchievementTypes>(-1), -1};
}

void GooglePlayGameService::LoadGooglePlayGameService() {
    Debug::LogVerb("{} LoadGooglePlayGameService Load - Start", LOG);
    Debug::LogVerb("{} LoadGooglePlayGameService Load - XML - Start", LOG);
    // The file name carries the project's name, so each project needs an asset of its own.
    const std::string path = fmt::format("GamesService/games-ids_{}.xml", ZPH_Environment::ProjectName());
    const auto xml = Host::Assets::ReadText(path);
    Debug::Assert(xml.has_value(), "can't read " + path);
    m_currentServiceInfo = GooglePlayGameServiceInfo::FromXml(*xml);
    Debug::LogVerb("{} LoadGooglePlayGameService Load - XML - End", LOG);
}

// A guest does not count as logged in, though a user is present.
bool GooglePlayGameService::IsLogin() {
    const auto& user = FirebaseManager::Instance()->user;
    return user && !user->IsAnonymous;
}

std::vector<DebugGPGSInfo> GooglePlayGameService::GetAchievement(AchievementTypes type) const {
    std::vector<DebugGPGSInfo> infos;
    for (const Achievement& achievement :
         m_currentServiceInfo.GetAchivementCondition(type, std::numeric_limits<std::int64_t>::max()))
        infos.push_back({achievement.type, achievement.key, achievement.condition, achievement.idx});
    return infos;
}

std::string GooglePlayGameService::GetLeaderBoard(LeaderBoardType type) const {
    const auto& boards = m_currentServiceInfo.Leadboard;
    const auto number = static_cast<std::size_t>(type);
    // Boards are numbered from 1 in the order of the XML: with three boards, the value 2 picks the
    // second and 4 gives an empty string. ALL stands for no single board and gives an empty string
    // too.
    if (type == LeaderBoardType::ALL || number > boards.size())
        return {};
    const std::string& id = boards[number - 1].second;
    Debug::LogDebug("GetLeaderBoard : LeaderBoardType :{} // returnValu:={} // info Count:{}", type, id, boards.size());
    return id;
}

void GooglePlayGameService::UpdateAchievement(AchievementTypes type, std::int64_t value) const {
    for (const Achievement& achievement : m_currentServiceInfo.GetAchivementCondition(type, value)) {
        // Outside a release build the toast needs no login, so thresholds can be tried out without
        // an account.
        if (!ZPH_Environment::isRelease())
            AnnounceOnce(achievement, value);
        else if (IsLogin())
            SocialManager::Instance()->ReqUnlockAchievement(achievement.idx);
    }
}

void GooglePlayGameService::UpdateLeaderBoard(LeaderBoardType type, std::int64_t value) const {
    // One test on the id covers both a player who is not logged in and a type that has no board.
    const std::string id = IsLogin() ? GetLeaderBoard(type) : "";
    if (id.empty())
        return;
    Debug::LogVerb("[{}] UpdateLeaderBoard[<color=red>{}-{}]</color>", LOG, id, value);
    if (ZPH_Environment::isRelease())
        SocialManager::Instance()->ReqReportScore(id, value);
}

void GooglePlayGameService::UpdateResult() const {
    if (GameData::Result().IsWin())
        UpdateWin();
    // Counted for every result, won or not, while the other figures move only on a win.
    UpdateAchievement(Game_Play_Count, GameData::UserInfo().playCount);
}

void GooglePlayGameService::UpdateWin() const {
    const RecordUserInfo& record = GameData::UserInfo().recordUserInfo;
    UpdateAchievement(Game_Win, record.TotalWin());
    UpdateAchievement(Game_Streak_Win, record.TotalWinningStreak);
    // This is the score of the game just played, where the Best_Win_Score board below gets the
    // record's TotalWinScore.
    UpdateAchievement(Game_Win_Score, GameData::Result().winnerScore.TotalScore);
    for (const auto& [type, counter] : kWinCounters)
        UpdateAchievement(type, record.*counter);
    UpdateLeaderBoard(LeaderBoardType::Highest_Winning_Streak, record.TotalWinningStreak);
    UpdateLeaderBoard(LeaderBoardType::Best_Win_Score, record.TotalWinScore);
    UpdateLeaderBoard(LeaderBoardType::Best_Wins, record.TotalWin());
}

// Level and money are reported apart from UpdateResult and do not depend on a win.
void GooglePlayGameService::UpdateNextGame() const {
    const RemoteUserInfo& user = GameData::UserInfo();
    UpdateAchievement(Level, user.Level());
    UpdateAchievement(Money, user.Money());
    UpdateLeaderBoard(LeaderBoardType::Highest_Level, user.Level());
    UpdateLeaderBoard(LeaderBoardType::Best_Possesion_Money, user.Money());
}
