#include "Game/InGame/bridge/ReqLogic.h"
#include "framework/popup/PopupManager.h"
#include "host/scene/Window.h"
#include "journeys/menu/MenuTest.h"
#include "online/games/SocialManager.h"
#include "online/signin/GoogleAuth.h"

using namespace testing;

namespace {

constexpr std::string_view kLinkComplete = "sol@local.example 으로\n계정연동이 완료되었습니다.";

class MenuAccountTest : public MenuTest {
protected:
    static bool IsGuest() { return FirebaseManager::Instance()->user->IsAnonymous; }

    // The account is picked twice: for the cloud, and for the games service.
    void Link() const { Tap({"accountLink", "account1", "account1", "ok"}); }

    // Leaves a rich player's record in the account, and opens the menu as a guest on another device. Each has a game
    // that the other lacks, so a link asks which record to keep.
    void OpenMenuOnSecondDevice() {
        const std::filesystem::path root = options.dataDir;
        options.cloudFile = root / "cloud.sqlite";
        options.dataDir = root / "first";
        OpenMenu([] {
            Player().SetMoney(kMoneyElsewhere);
            Player().eventIds.Add(EventIds::Draw());
        });
        Link();
        options.dataDir = root / "second";
        OpenMenu([] { Player().eventIds.Add(EventIds::Draw()); });
    }

    void DismissError(std::string_view code) {
        EXPECT_TRUE(ComesToSee(code)) << code;
        Tap({"ok"});
        EXPECT_FALSE(PopupManager::hasPopup());
        EXPECT_THAT(driver.TakeErrors(), Not(IsEmpty()));
    }
};

TEST_F(MenuAccountTest, AGuestLinksAndThenSeesAchievementsAndRanks) {
    OpenMenu();
    // For a guest the button only starts the link, and backing out of that brings no dialog.
    Tap({"achievements", "localClose"});
    EXPECT_TRUE(IsGuest());
    EXPECT_FALSE(PopupManager::hasPopup());
    EXPECT_THAT(driver.TakeErrors(), Each(HasSubstr("cancelled")));

    Tap({"rank", "account1", "account1"});
    EXPECT_TRUE(ComesToSee(kLinkComplete));
    Snap("menu-link-complete");
    Tap({"ok"});
    Snap("menu-linked");
    EXPECT_FALSE(driver.FindControl("accountLink"));
    EXPECT_TRUE(CloudRecord().withGPGS);

    Tap({"achievements"});
    EXPECT_TRUE(driver.Sees("미달성"));
    Tap({"localClose", "rank"});
    EXPECT_TRUE(driver.Sees("리더보드"));
    Tap({"localClose", "closeMenu"});
    EXPECT_EQ(abandonedGames, 0);
}

TEST_F(MenuAccountTest, AnAccountsOwnRecordTakesOverWhenTheMenuCloses) {
    OpenMenuOnSecondDevice();
    Tap({"speedSlow", "skin", "Birch_쪽빛 물결", "ok", "accountLink", "account1"});
    Snap("menu-link-conflict");
    ChooseTheCloudsRecord();
    Tap({"account1"});
    EXPECT_TRUE(ComesToSee(kLinkComplete));
    Tap({"ok"});
    EXPECT_TRUE(IsMenuOpen() && driver.Sees(kMoneyElsewhereText));
    EXPECT_EQ(abandonedGames, 0);

    Tap({"closeMenu"});
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    EXPECT_EQ(Gostop::HouseData::MyMoney, kMoneyElsewhere);
    Tap({"menu", "closeMenu"});
    EXPECT_EQ(abandonedGames, 1);

    OpenMenu();
    EXPECT_TRUE(driver.Sees(kMoneyElsewhereText) && driver.Sees("쪽빛 물결"));
    EXPECT_EQ(GameData::SettingData().Speed.Value(), GAME_SPEED::SLOW);
}

TEST_F(MenuAccountTest, TheTopBarShowsTheAdoptedRecordAtOnce) {
    OpenMenuOnSecondDevice();
    Player().recordUserInfo.WinningStreak = 2;
    Player().recordUserInfo.SetTotalWin(5);
    ASSERT_TRUE(driver.Sees("현재 2연승 중") && driver.Sees("5승0패"));
    Tap({"accountLink", "account1"});
    ChooseTheCloudsRecord();
    Tap({"account1", "ok"});
    const RecordUserInfo& adopted = Player().recordUserInfo;
    EXPECT_TRUE(driver.Sees(fmt::format("현재 {0}연승 중", adopted.WinningStreak)));
    EXPECT_TRUE(driver.Sees(fmt::format("{0}승{1}패", adopted.TotalWin(), adopted.TotalLose())));
}

TEST_F(MenuAccountTest, TheGuestsGameBehindTheMenuIsNeverBookedOnTheAccountsRecord) {
    OpenMenuOnSecondDevice();
    Tap({"accountLink", "account1"});
    ChooseTheCloudsRecord();
    Tap({"account1", "ok"});

    // The engine plays that game to its end, as it would if the opponent had been about to win.
    FromLogic& fromLogic = *FromLogic::Instance();
    fromLogic.MsgQueue({Gostop::LOGIC_MSG::NTF_NEW_GAME, R"({"my_money":5,"other_money":5,"delta_money":0})"});
    fromLogic.EnableMsgQueue(true);
    driver.Wait(1000);
    EXPECT_EQ(CloudRecord().Money(), kMoneyElsewhere);
}

TEST_F(MenuAccountTest, KeepingTheDevicesRecordLetsTheGameGoOn) {
    OpenMenuOnSecondDevice();
    const std::int64_t money = Player().Money();
    Tap({"accountLink", "account1", "useLocal", "confirmChoice", "closeChoice", "account1", "ok", "closeMenu"});
    EXPECT_EQ(abandonedGames, 0);
    EXPECT_EQ(CloudRecord().Money(), money);
}

TEST_F(MenuAccountTest, ARecordReplacedBehindAClosedMenuVoidsTheGameAtOnce) {
    OpenMenuOnSecondDevice();
    Tap({"accountLink", "account1"});
    ReqLogic::ReqNewGame();
    ChooseTheCloudsRecord();
    Tap({"account1", "ok"});
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    EXPECT_EQ(Gostop::HouseData::MyMoney, kMoneyElsewhere);
}

TEST_F(MenuAccountTest, EachFailureShowsItsCodeAndTellsOfTheLinkOnlyWhereItWasMade) {
    OpenMenu();
    for (const auto& [call, code] : {std::pair("account.signIn", "GE"), {"auth.link", "FE"}}) {
        Fault(fmt::format("fail {}", call));
        Tap({"accountLink", "account1"});
        DismissError(code);
        EXPECT_TRUE(IsGuest());
        EXPECT_FALSE(GoogleAuth::Instance().IsAuthenticated());
    }

    // The account is linked by then, but its record could not be merged: the player is told of both.
    Fault("fail database.read always");
    Tap({"accountLink", "account1"});
    Snap("menu-link-failed");
    EXPECT_TRUE(ComesToSee("FE"));
    Tap({"ok"});
    DismissError(kLinkComplete);
    EXPECT_FALSE(IsGuest());
}

TEST_F(MenuAccountTest, TheGamesServiceMustBeOfTheSameAccount) {
    OpenMenu();
    Tap({"accountLink", "account1", "account2"});
    Snap("menu-link-other-email");
    EXPECT_FALSE(driver.Sees("SE009"));
    Tap({"ok"});
    EXPECT_TRUE(driver.Sees("SE009"));
    Snap("menu-link-games-failed");
    Tap({"ok"});
    DismissError(kLinkComplete);
    EXPECT_FALSE(Player().withGPGS || SocialManager::Instance()->IsAuthenticated());

    Tap({"achievements", "account1"});
    EXPECT_TRUE(Player().withGPGS);
    EXPECT_FALSE(PopupManager::hasPopup());
}

TEST_F(MenuAccountTest, SigningOutOnTheGamesScreenEndsTheAccountAndTheApp) {
    OpenMenu();
    Link();
    Tap({"achievements", "localSignOut"});
    Snap("menu-logout");
    driver.Tap("ok");
    EXPECT_TRUE(app->HasQuit());
    EXPECT_FALSE(FirebaseManager::Instance()->user);
    EXPECT_THAT(driver.TakeErrors(), Each(HasSubstr("SE008")));
}

// The account moved on on another device while this one held games of it that never reached the cloud; then a guest
// links to the account here. No record is written over that the player did not see in a choice.
TEST_F(MenuAccountTest, ALinkWritesOverNoGamesThatThePlayerNeverSaw) {
    const std::filesystem::path root = options.dataDir;
    options.cloudFile = root / "cloud.sqlite";
    options.dataDir = root / "first";
    OpenMenu();
    Link();
    Tap({"closeMenu"});
    ASSERT_TRUE(PlayGames(1));
    Fault("stall database.write always");
    ASSERT_TRUE(PlayGames(2));
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    Tap({"menu", "achievements", "localSignOut", "ok"});
    ASSERT_TRUE(app->HasQuit());
    driver.TakeErrors();

    // A guest who played nothing takes the account's record unasked.
    options.dataDir = root / "second";
    OpenMenu();
    Tap({"accountLink", "account1", "account1", "ok", "closeMenu"});
    ASSERT_TRUE(PlayGames(3));
    driver.Wait(20'000);
    const int clouds = CloudRecord().playCount;
    EXPECT_GE(clouds, 3);
    Stop();

    options.dataDir = root / "first";
    OpenMenu();
    Tap({"accountLink", "account1"});
    // The account's own two copies, each with games that the other lacks; the guest played nothing.
    ChooseTheCloudsRecord();
    Tap({"account1", "ok"});
    EXPECT_EQ(Player().playCount, clouds);
    EXPECT_TRUE(driver.WaitUntil([&] { return CloudRecord().playCount == clouds; }));
}

class AccountIdTest : public MenuTest, public WithParamInterface<QSize> {
protected:
    AccountIdTest() { options.windowSize = GetParam(); }
};

// A guest's ID is their only handle on the record: whole, and clear of the button beside it, at every size.
TEST_P(AccountIdTest, TheGuestsIdStaysWholeAndClearOfTheLinkButton) {
    OpenMenu();
    Snap(fmt::format("menu-id-{}x{}", GetParam().width(), GetParam().height()));
    const auto* id = app->GetWindow().contentItem()->findChild<QQuickItem*>("accountId");
    ASSERT_TRUE(id && id->isVisible());
    const std::optional<Control> link = driver.FindControl("accountLink");
    ASSERT_TRUE(link);

    EXPECT_EQ(id->property("text").toString().toStdString(), FirebaseManager::Instance()->user->UserId);
    EXPECT_FALSE(id->property("truncated").toBool());
    EXPECT_LE(id->property("lineCount").toInt(), 2);
    // In window pixels: the painted words, the button, and the panel that holds both.
    const QRectF words = id->mapRectToScene(
        QRectF(0, 0, id->property("contentWidth").toDouble(), id->property("contentHeight").toDouble()));
    const QRectF button = link->item->mapRectToScene(QRectF(QPointF(), link->item->size()));
    const QQuickItem* panel = link->item->parentItem();
    const QRectF holder = panel->mapRectToScene(QRectF(QPointF(), panel->size()));
    EXPECT_LE(words.right() + 8, button.left()) << words.right() << " against " << button.left();
    EXPECT_GE(words.top(), holder.top());
    EXPECT_LE(words.bottom(), holder.bottom());
}

INSTANTIATE_TEST_SUITE_P(, AccountIdTest,
                         Values(QSize(414, 736), QSize(540, 960), QSize(1280, 800), QSize(1920, 1080)));

} // namespace
