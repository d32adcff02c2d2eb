// Whichever call the menu's account link awaits stalls for good, the player meets a way on within the call's time
// limit: the dialog that the call's failure brings, or the link's end, and then the menu and the table again. A link
// that lands after its limit links nobody twice and loses no game.
#include "framework/popup/PopupManager.h"
#include "framework/popup/global/GlobalPopup.h"
#include "host/Clock.h"
#include "journeys/menu/MenuTest.h"
#include "online/ServiceTimeLimit.h"
#include "online/games/SocialManager.h"
#include "platform/local/LocalScreen.h"

#include <algorithm>
#include <cctype>

using namespace testing;
using Host::RuntimePlatform;

namespace {

constexpr std::string_view kLinkComplete = "sol@local.example 으로\n계정연동이 완료되었습니다.";

class MenuStalledCallTest : public MenuTest {
protected:
    static bool IsLoading() {
        return GlobalPopup::globalPopupList().CheckPopupActive(PopupManager::Instance(), GLOBAL_POPUP::NETWORK_LOADING);
    }

    static bool IsGuest() { return FirebaseManager::Instance()->user.value().IsAnonymous; }

    // Starts the link and picks the first account wherever a picker asks, until the first dialog with a button comes.
    // Over every wait longer than a second the loading dialog shows why. Gives what the dialog says.
    std::optional<std::string> LinkUntilADialog() {
        Tap({"accountLink"});
        double since = Host::Clock::Time();
        int picks = 0;
        while (Host::Clock::Time() - since < kServiceTimeLimitSeconds + 2) {
            driver.Wait(250);
            if (driver.FindControl("ok")) {
                Snap("menu-stalled-call-failure");
                return Shown();
            }
            if (picks < 2 && driver.FindControl("account1")) {
                ++picks;
                Tap({"account1"});
                since = Host::Clock::Time();
            } else if (Host::Clock::Time() - since > PatientNLP::kPatienceSeconds + 0.25) {
                EXPECT_TRUE(IsLoading()) << "a wait without the loading dialog";
            }
        }
        ADD_FAILURE() << "nothing to tap for " << Host::Clock::Time() - since << " s";
        Snap("menu-stalled-call-stuck");
        return std::nullopt;
    }

    std::string Shown() const { return fmt::format("{}", fmt::join(driver.Texts(), "\n")); }

    static void ExpectHolds(const RemoteUserInfo& record, const std::vector<std::uint64_t>& games) {
        for (const std::uint64_t game : games)
            EXPECT_TRUE(record.eventIds.Holds(game)) << "a game was lost";
    }

    // Closes the menu and plays a game, after which the record and the cloud's hold every game played before it; the
    // next launch signs in the same user.
    void PlaysOnAsTheSameUser(std::string user, const std::vector<std::uint64_t>& played) {
        Tap({"closeMenu"});
        ASSERT_TRUE(PlayGames(1));
        ExpectHolds(Player(), played);
        ExpectHolds(CloudRecord(), played);
        driver.TakeErrors();
        Stop();
        Launch();
        ASSERT_TRUE(PassBoot());
        EXPECT_EQ(FirebaseManager::Instance()->user->UserId, user);
    }

    // Dismisses each dialog in turn; then the menu closes and the table plays on. Gives what the dialogs said.
    std::string LeadsBackToTheTable() {
        std::string said;
        for (int dialogs = 0;
             dialogs < 4 && driver.WaitUntil([this] { return driver.FindControl("ok").has_value(); }, 2000);
             ++dialogs) {
            said += Shown() + "\n";
            Tap({"ok"});
        }
        EXPECT_FALSE(PopupManager::hasPopup());
        EXPECT_TRUE(IsMenuOpen());
        Tap({"closeMenu"});
        EXPECT_TRUE(PlayGames(1)) << Shown();
        return said;
    }
};

// What the player is shown at first: the failure's code, or the link's end where the call only follows it. The limit
// is for calls that will not come back, never for a slow network, on which the link goes through.
struct StalledLinkCall {
    RuntimePlatform platform;
    std::string fault;
    std::string_view shown;
};
void PrintTo(const StalledLinkCall& call, std::ostream* out) {
    *out << call.fault << (call.platform == RuntimePlatform::Android ? " on a phone" : " on the desktop");
}

std::vector<StalledLinkCall> StalledLinkCalls() {
    const std::vector<std::pair<std::string, std::string_view>> faults = {
        {"stall account.signIn always", "GE"},     {"stall auth.link always", "FE003"},
        {"stall database.read always", "FE"},      {"stall database.write always", "FE"},
        {"stall games.signIn always", "SE"},       {"stall games.load always", kLinkComplete},
        {"stall database.listen always", "FE003"}, {"latency 3000", kLinkComplete}};
    std::vector<StalledLinkCall> calls;
    for (const RuntimePlatform platform : {RuntimePlatform::Desktop, RuntimePlatform::Android})
        for (const auto& [fault, shown] : faults)
            calls.push_back({platform, fault, shown});
    return calls;
}

std::string OnWhichPlatform(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android ? "android" : "desktop";
}

class StalledLinkCallTest : public MenuStalledCallTest, public WithParamInterface<StalledLinkCall> {};

TEST_P(StalledLinkCallTest, LeadsOnWithinItsTimeLimit) {
    const auto& [platform, fault, shown] = GetParam();
    if (platform == RuntimePlatform::Android)
        UsePhone();
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Fault(fault);
    const std::optional<std::string> dialog = LinkUntilADialog();
    ASSERT_TRUE(dialog);
    EXPECT_THAT(*dialog, HasSubstr(shown));
    // As where the record's merge fails after the link.
    const bool isLinked = !IsGuest();
    Fault("clear");
    driver.Wait(1000);
    if (fault.find("games.signIn") != std::string::npos)
        EXPECT_FALSE(SocialManager::Instance()->IsAuthenticated()) << "a late sign-in that nobody checked";
    const std::string said = LeadsBackToTheTable();
    if (isLinked)
        EXPECT_THAT(said, HasSubstr(kLinkComplete)) << "linked without being told";
    driver.TakeErrors();
    Stop();
}

INSTANTIATE_TEST_SUITE_P(EveryCallOfTheLink, StalledLinkCallTest, ValuesIn(StalledLinkCalls()), [](const auto& info) {
    std::string name = OnWhichPlatform(info.param.platform) + '_' + info.param.fault;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

class OnEachPlatform : public MenuStalledCallTest, public WithParamInterface<RuntimePlatform> {};

INSTANTIATE_TEST_SUITE_P(MenuStalledCall, OnEachPlatform, Values(RuntimePlatform::Desktop, RuntimePlatform::Android),
                         [](const auto& info) { return OnWhichPlatform(info.param); });

} // namespace

namespace {

// The link stalls past its limit and lands once the player has seen it fail, on a new account and on one that holds
// a record already: the player is one user, with every game they played, at once and at the next launch.
class LateLinkTest : public MenuStalledCallTest, public WithParamInterface<bool> {};

TEST_P(LateLinkTest, LinksNobodyTwiceAndLosesNoGame) {
    const bool hasRecord = GetParam();
    const std::filesystem::path root = folder.path().toStdString() + (hasRecord ? "/held" : "/new");
    options.cloudFile = root / "cloud.sqlite";
    if (hasRecord) {
        options.dataDir = root / "first";
        ASSERT_NO_FATAL_FAILURE(OpenMenu([] { Player().SetMoney(kMoneyElsewhere); }));
        Tap({"accountLink", "account1", "account1", "ok", "closeMenu"});
        Stop();
    }
    options.dataDir = root / "second";
    ASSERT_NO_FATAL_FAILURE(OpenTable());
    ASSERT_TRUE(PlayGames(1));
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    Tap({"menu"});
    const std::vector<std::uint64_t> played = Player().eventIds.Ids();
    Fault("stall auth.link");
    ASSERT_THAT(LinkUntilADialog(), Optional(HasSubstr("FE003")));
    Tap({"ok"});
    EXPECT_TRUE(IsGuest());
    Fault("clear");
    driver.Wait(3000);
    // Whoever the late link made the player, they link once more and go on playing.
    if (driver.FindControl("accountLink"))
        Tap({"accountLink"});
    for (int dialogs = 0; dialogs < 4 && driver.WaitUntil(
                                             [this] {
                                                 return driver.FindControl("account1") || driver.FindControl("ok") ||
                                                        driver.FindControl("useLocal");
                                             },
                                             3000);
         ++dialogs)
        Tap({driver.FindControl("useLocal") ? "useLocal" : driver.FindControl("account1") ? "account1" : "ok"});
    if (driver.FindControl("confirmChoice"))
        Tap({"confirmChoice", "closeChoice"});
    EXPECT_FALSE(IsGuest());
    ASSERT_NO_FATAL_FAILURE(PlaysOnAsTheSameUser(FirebaseManager::Instance()->user->UserId, played));
    ExpectHolds(Player(), played);
    Stop();
}

INSTANTIATE_TEST_SUITE_P(ALinkThatLandsLate, LateLinkTest, Bool(), [](const auto& info) {
    return std::string(info.param ? "ToAnAccountWithARecord" : "ToANewAccount");
});

} // namespace

namespace {

// The player gives up on a link that stalls, links another account, and then the first lands on an account that holds a
// record of its own: the player stays whom they last linked, with every game they played.
TEST_F(MenuStalledCallTest, ALinkThatLandsAfterALaterOneStoodGivesWayToIt) {
    options.cloudFile = folder.path().toStdString() + "/cloud.sqlite";
    options.dataDir = folder.path().toStdString() + "/first";
    ASSERT_NO_FATAL_FAILURE(OpenMenu([] { Player().SetMoney(kMoneyElsewhere); }));
    Tap({"accountLink", "account1", "account1", "ok", "closeMenu"});
    Stop();

    options.dataDir = folder.path().toStdString() + "/second";
    ASSERT_NO_FATAL_FAILURE(OpenTable());
    ASSERT_TRUE(PlayGames(1));
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    Tap({"menu"});
    const std::string guest = FirebaseManager::Instance()->user.value().UserId;
    const std::vector<std::uint64_t> played = Player().eventIds.Ids();
    ASSERT_FALSE(played.empty());
    Fault("stall auth.link");
    ASSERT_THAT(LinkUntilADialog(), Optional(HasSubstr("FE003")));
    Tap({"ok", "accountLink", "account2", "account2"});
    ASSERT_TRUE(ComesToSee("maehwa@local.example 으로"));
    Tap({"ok"});
    Fault("clear");
    driver.Wait(3000);
    EXPECT_EQ(FirebaseManager::Instance()->user->UserId, guest) << "the late link took the player elsewhere";
    EXPECT_EQ(FirebaseManager::Instance()->user->Email, "maehwa@local.example");
    EXPECT_FALSE(driver.FindControl("useLocal")) << "asked about a record that the player never linked";
    ASSERT_NO_FATAL_FAILURE(PlaysOnAsTheSameUser(guest, played));
    Stop();
}

} // namespace

namespace {

// The player takes longer than any call's limit to pick the Google account, and again the games service's: neither
// pick counts against a limit, and the link goes through.
TEST_P(OnEachPlatform, ThePlayersTimeOnTheAccountPickersCountsAgainstNoTimeLimit) {
    if (GetParam() == RuntimePlatform::Android)
        UsePhone();
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Tap({"accountLink"});
    for (const char* picker : {"Google", "the games service"}) {
        SCOPED_TRACE(picker);
        driver.Wait(static_cast<int>(kServiceTimeLimitSeconds + 5) * 1000);
        ASSERT_FALSE(driver.FindControl("ok")) << "the player's time on the picker counted: " << Shown();
        Tap({"account1"});
    }
    EXPECT_TRUE(ComesToSee(kLinkComplete));
    EXPECT_TRUE(SocialManager::Instance()->IsAuthenticated());
    driver.TakeErrors();
    Stop();
}

} // namespace

namespace {

// The achievements and the leaderboard are the games service's screens, which stay as long as the player likes; one
// that never comes ends in the failure dialog within the limit, and the menu stays.
TEST_P(OnEachPlatform, TheGamesServicesScreensLeadOnWithinTheirTimeLimit) {
    if (GetParam() == RuntimePlatform::Android)
        UsePhone();
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Tap({"accountLink", "account1", "account1", "ok"});
    for (const char* screen : {"achievements", "rank"}) {
        SCOPED_TRACE(screen);
        Tap({screen});
        driver.Wait(static_cast<int>(kServiceTimeLimitSeconds + 5) * 1000);
        EXPECT_FALSE(driver.FindControl("ok")) << "the player's time on the screen counted";
        Tap({"localClose"});
        EXPECT_FALSE(PopupManager::hasPopup());

        Fault("stall games.screen always");
        Tap({screen});
        driver.Wait(1250);
        EXPECT_TRUE(IsLoading());
        EXPECT_TRUE(driver.WaitUntil([this] { return driver.FindControl("ok").has_value(); },
                                     static_cast<int>(kServiceTimeLimitSeconds * 1000)));
        Tap({"ok"});
        EXPECT_FALSE(PopupManager::hasPopup());
        EXPECT_TRUE(IsMenuOpen());
        // The screen comes late, and closes as any other.
        Fault("clear");
        Tap({"localClose"});
    }
    driver.TakeErrors();
    Stop();
}

} // namespace
