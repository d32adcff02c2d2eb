#include "platform/local/accounts/LocalGamesService.h"

#include "host/Assets.h"
#include "platform/local/accounts/LocalAccounts.h"

#include <QLocale>

#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace Platform {
namespace {

// The account that signs in again without being asked.
constexpr std::string_view kRememberedKey = "account";

std::string KeyOf(const LocalAccount& account, std::string_view id) {
    return fmt::format("{}/{}", account.id, id);
}

} // namespace

LocalGamesService::LocalGamesService(const Host::Options& options, CloudLink link)
    : m_link(std::move(link)), m_file(options.dataDir / "games.json"), m_edition(options.edition) {}

void LocalGamesService::Activate(bool requestEmail) {
    const auto catalog = boost::json::parse(Host::Assets::ReadText("GamesService/Catalog.json").value());
    m_achievements = ReadEntries(catalog.at("achievements"));
    m_leaderboards = ReadEntries(catalog.at("leaderboards"));
    m_givesEmail = requestEmail;
    m_isActive = true;
}

std::vector<LocalGamesService::Entry> LocalGamesService::ReadEntries(const boost::json::value& list) const {
    std::vector<Entry> entries;
    for (const auto& [key, texts] : list.as_object())
        entries.push_back({m_edition + "." + std::string(key), std::string(texts.at(0).as_string()),
                           std::string(texts.at(1).as_string())});
    return entries;
}

Host::Task<GamesSignInStatus> LocalGamesService::Authenticate() {
    if (std::exchange(m_isSigningIn, true))
        co_return GamesSignInStatus::AlreadyInProgress;
    const auto done = qScopeGuard([this] { m_isSigningIn = false; });

    const boost::json::value* remembered = m_file.Find(kRememberedKey);
    const LocalAccount* account =
        remembered && remembered->is_string() ? LocalAccount::Find(remembered->get_string()) : nullptr;
    if (!account)
        account = co_await LocalAccount::Pick("게임 서비스 로그인");
    const Fault fault = account ? co_await m_link.Faults().Travel("games.signIn") : Fault::Cancel;
    if (fault != Fault::None)
        co_return fault == Fault::Cancel ? GamesSignInStatus::Canceled : GamesSignInStatus::InternalError;
    if (!m_link.Faults().IsOnline())
        co_return GamesSignInStatus::NetworkError;
    m_player = account;
    m_file.Set(kRememberedKey, boost::json::string(account->id));
    co_return GamesSignInStatus::Success;
}

bool LocalGamesService::IsAsking() const {
    return LocalAccount::IsPicking() || m_openScreens > 0;
}

void LocalGamesService::SignOut() {
    m_player = nullptr;
    m_file.Remove(kRememberedKey);
}

std::optional<ProviderEntry> LocalGamesService::Player() const {
    if (!m_player)
        return std::nullopt;
    ProviderEntry player = m_player->IdentityAt(kPlayGamesProviderId);
    if (!m_givesEmail)
        player.Email.clear();
    return player;
}

std::string LocalGamesService::ServerAuthCode() {
    try {
        return m_player ? m_link.Server().accounts.IssueToken(*Player()) : "";
    } catch (const CloudError&) {
        return {};
    }
}

Host::Task<bool> LocalGamesService::IncrementAchievement(std::string id, int steps) {
    return steps > 0 ? KeepBest(m_achievements, std::move(id), 1) : Host::Ready(false);
}

Host::Task<bool> LocalGamesService::ReportScore(std::string board, std::int64_t score, std::string /*metadata*/) {
    return KeepBest(m_leaderboards, std::move(board), score);
}

void LocalGamesService::IncrementEvent(const std::string& id, std::uint32_t steps) {
    if (const std::string counter = "events/" + id; m_player)
        Store(*m_player, counter, Stored(*m_player, counter).value_or(0) + steps);
}

// A report counts for the player who made it, whoever is signed in when it arrives.
Host::Task<bool> LocalGamesService::KeepBest(const std::vector<Entry>& entries, std::string id, std::int64_t value) {
    const LocalAccount* player = m_player;
    if (!player || std::ranges::count(entries, id, &Entry::id) == 0 ||
        !co_await m_link.Faults().Arrives("games.report"))
        co_return false;
    if (Stored(*player, id) < value)
        Store(*player, id, value);
    co_return true;
}

std::optional<std::int64_t> LocalGamesService::Stored(const LocalAccount& account, std::string_view id) const {
    const boost::json::value* value = m_file.Find(KeyOf(account, id));
    return value && value->is_int64() ? std::optional(value->get_int64()) : std::nullopt;
}

void LocalGamesService::Store(const LocalAccount& account, std::string_view id, std::int64_t value) {
    m_file.Set(KeyOf(account, id), value);
}

Host::Task<GamesScreenStatus> LocalGamesService::ShowAchievements() {
    if (!m_player)
        return Host::Ready(GamesScreenStatus::NotAuthorized);
    LocalPage page{.title = "업적"};
    for (const Entry& achievement : m_achievements) {
        const bool isUnlocked = Stored(*m_player, achievement.id).has_value();
        page.rows.push_back({achievement.title, achievement.detail, isUnlocked ? "달성" : "미달성", isUnlocked});
    }
    const auto locked = std::ranges::stable_partition(page.rows, &LocalPage::Row::isMarked);
    page.message =
        fmt::format("{} 님 · {}개 중 {}개 달성", m_player->name, page.rows.size(), page.rows.size() - locked.size());
    return Show(std::move(page));
}

Host::Task<GamesScreenStatus> LocalGamesService::ShowLeaderboard(std::string board) {
    if (!m_player)
        return Host::Ready(GamesScreenStatus::NotAuthorized);
    LocalPage page{.title = "리더보드", .message = fmt::format("{} 님의 최고 기록", m_player->name)};
    for (const Entry& entry : m_leaderboards)
        if (board.empty() || board == entry.id)
            page.rows.push_back(Standing(entry));
    return page.rows.empty() ? Host::Ready(GamesScreenStatus::InternalError) : Show(std::move(page));
}

LocalPage::Row LocalGamesService::Standing(const Entry& board) const {
    const auto best = Stored(*m_player, board.id);
    if (!best)
        return {board.title, "아직 기록이 없습니다", "-"};
    const auto scoreOf = [&](const LocalAccount& account) { return Stored(account, board.id); };
    const auto ranked = std::ranges::count_if(
        LocalAccount::All(), [](auto score) { return score.has_value(); }, scoreOf);
    const auto ahead = std::ranges::count_if(
        LocalAccount::All(), [&](auto score) { return score > best; }, scoreOf);
    const std::string score = QLocale(QLocale::Korean).toString(qint64{*best}).toStdString();
    return {board.title, fmt::format("로컬 계정 {}명 중 {}위", ranked, ahead + 1), score + board.detail, true};
}

Host::Task<GamesScreenStatus> LocalGamesService::Show(LocalPage page) {
    if (co_await m_link.Faults().Travel("games.screen") != Fault::None)
        co_return GamesScreenStatus::InternalError;
    page.choices = {{"localSignOut", "로그아웃"}};
    if (!co_await LocalScreen::Ask(page, m_openScreens))
        co_return GamesScreenStatus::UserClosedUI;
    SignOut();
    co_return GamesScreenStatus::NotAuthorized;
}

} // namespace Platform
