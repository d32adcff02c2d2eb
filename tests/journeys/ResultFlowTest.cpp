// Real games played to their result screen, and what each choice there does to the next game.
#include "journeys/ResultFlowTest.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "engine/HouseData.h"
#include "framework/store/UserDefault.h"
#include "framework/util/MoneyString.h"
#include "online/FirebaseManager.h"
#include "platform/local/cloud/CloudServer.h"
#include "results/ResultLayer.h"
#include "results/effects/TMPro_ResultMoney_Offset.h"

using namespace testing;
using Gostop::HouseData;
using enum Gostop::CARD_INDEX;

namespace {

// The multiplier that the draw popup promises the next game, or nothing.
std::string PromisedMultiple() {
    // The multiplier is drawn as a picture, not as text, so driver.Texts() cannot give it. The
    // sprite's name stands in for it, such as "txt_x2" after a first draw and "txt_x4" after a
    // second. A hidden picture gives an empty string, which keeps a sprite left from earlier from
    // passing for a promise.
    const auto* popup = ResultLayer::Instance()->property("resultPopupDraw").value<QObject*>();
    if (!popup->property("nextMultiple").value<QQuickItem*>()->isVisible())
        return "";
    return popup->property("nextMultipleImage").value<Host::Picture*>()->GetSprite().Name();
}

// The leader's three brights take the floor cards of months 1, 8 and 12, and the pile turns up
// M3_CAP and M11_CAP in the leader's own turns, where they take the floor's months 3 and 11. That
// makes five brights after three plays. The follower's cards and M7_PEE1 and M10_PEE1 between them
// match nothing on the floor, so the order of the pile matters as much as its cards.
const Deal kFiveBrights{.leader = {M1_CAP, M8_CAP, M12_CAP_BE},
                        .follower = {M6_PEE1, M5_PEE1},
                        .floor = {M1_PEE1, M3_PEE1, M8_PEE1, M11_PEE1, M12_TEN},
                        .pile = {M3_CAP, M7_PEE1, M11_CAP, M10_PEE1, M9_PEE1}};

TEST_F(ResultFlowTest, AWinShowsItsMoneyAndItsBreakdownAndLeadsToTheNextGame) {
    Open(kFiveBrights);
    // The conditions run from left to right and stop at the first that fails, so a play is not
    // tried on a table that is not in the expected state.
    ASSERT_TRUE(PlayCard(M1_CAP) && PlayCard(M8_CAP) && PlayCard(M12_CAP_BE) && driver.Tap("stop") && ShowsResult());
    Snap("result-win");
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"오늘 첫 승리!", "15점 x 2배 = 총 30점", "냥", "215"}));
    // 15 points doubled make 30, and +1500 for them means a stake of 50 a point.
    EXPECT_EQ(Host::Find<TMPro_ResultMoney_Offset>(ResultLayer::Instance())->Text(), "+1500냥");
    EXPECT_FALSE(Offers("resultAd") || driver.Sees("오광"));
    EXPECT_TRUE(Offers("menu"));

    ASSERT_TRUE(driver.Tap("scoreDetail"));
    // The breakdown takes the place of the money: the currency label seen before the tap must now
    // be gone.
    EXPECT_THAT(driver.Texts(), AllOf(Contains("오광15점\nx광박2배"), Not(Contains("냥"))));
    ASSERT_TRUE(driver.Tap("resultNext") && WaitForMyTurn());
    // The 1500 just won on top of a starting balance of 30'000. Waiting for the turn first makes
    // sure that the engine has begun the next game with the new balance.
    EXPECT_EQ(HouseData::MyMoney, 31'500);
    EXPECT_EQ(GameData::RoomData().NextGameCount, 0);
}

// Two rounds climb the same five steps. The five free uses pay for the whole first round, and the
// 420 points are the sum of the five costs of the second: 20 + 40 + 80 + 120 + 160.
TEST_F(ResultFlowTest, EveryStepOfTheMultiplierIsBoughtFirstWithFreeUsesAndThenWithPoints) {
    Open(kFourCardWin, [] {
        GameData::ServiceData().GamePoint = 0;
        GameData::ServiceData().MaxMultipleFreeCount = 5;
        User().SetPoint(420);
    });
    // Each entry pairs the counts that StepsOfNextWin gives, raised and kept, with the price in
    // points. The first three purchases raise the multiplier, and the last two keep it for further
    // games.
    const std::pair<std::pair<int, int>, int> steps[] = {
        {{1, 0}, 20}, {{2, 0}, 40}, {{3, 0}, 80}, {{3, 1}, 120}, {{3, 2}, 160}};
    for (const bool isFree : {true, false}) {
        // Also opens the result screen on which the first purchase is made. In the second round it
        // shows that leaving by "resultNext" without buying has put both counts back to zero.
        ASSERT_EQ(StepsOfNextWin(), std::pair(0, 0));
        EXPECT_EQ(driver.Sees("판돈을 키울 수"), isFree) << "the tip shows once a day";
        for (const auto& [step, cost] : steps) {
            // Read afresh on each step, after the win has been booked, so that the difference
            // below is the price of this step alone.
            const std::int64_t points = User().Point();
            ResultLayer::Instance()->ResultPopupChangePoint();
            EXPECT_THAT(driver.FindControl("resultPoint").value().text,
                        EndsWith(isFree ? "무료" : std::to_string(cost)));
            Snap(fmt::format("result-step-{}-{}", cost, isFree));
            ASSERT_TRUE(driver.Tap("resultPoint"));
            // Plays the next game to its end, which both checks the purchase and leaves the result
            // screen open for the next step.
            ASSERT_EQ(StepsOfNextWin(), step);
            EXPECT_EQ(User().Point(), isFree ? points : points - cost);
        }
        Snap("result-step-max");
        EXPECT_FALSE(Offers("resultPoint"));
        ASSERT_TRUE(driver.Tap("resultNext"));
    }
    // The round paid in points must leave the count of free uses where the free round left it.
    EXPECT_EQ(User().multipleFreeCount, 5);
    // Free and paid steps count alike: two rounds of five.
    EXPECT_EQ(User().recordUserInfo.TotalWin_2x, 10);
}

TEST_F(ResultFlowTest, TooFewPointsBuyNothing) {
    // With three free uses already counted, the choice has to be paid in points. The game itself
    // adds 15 to the 4 points, and the resulting 19 are one short of the 20 that the first step
    // costs.
    Open(kFourCardWin, [] {
        User().multipleFreeCount = 3;
        User().SetPoint(4);
    });
    ASSERT_TRUE(Win() && driver.Tap("resultPoint") && ComesToSee("포인트는 게임 플레이를 통해") && driver.Tap("ok"));
    ASSERT_TRUE(ShowsResult());
    // The refusal returns to the same result screen and does not start a game, so the player can
    // still choose something else.
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(User().Point(), 19);
}

TEST_F(ResultFlowTest, AVoidRestoresTheBalancesTheLossCountAndTheStreakEvenIfItsDialogIsClosedByTheBackKey) {
    Open(kThreeBbuckLoss, [] {
        User().SetPoint(85);
        User().recordUserInfo.WinningStreak = 4;
    });
    ASSERT_TRUE(Lose());
    Snap("result-lose");
    // A copy, because the expected balances are worked out from the figures of the loss after the
    // void has been carried out.
    const GameResult lost = GameData::Result();
    ASSERT_GT(lost.deltaMoney, 0);
    EXPECT_EQ(User().recordUserInfo.TotalLose(), 1);
    auto* popup = Host::Find<ResultPopup_Lose>(ResultLayer::Instance());
    EXPECT_EQ(Host::Label(popup->property("cancelGameCost").value<QQuickItem*>()).Text(), "<color=#FFDF03>100</color>");

    ASSERT_TRUE(driver.Tap("resultPoint") && ComesToOffer("ok"));
    // The void is announced in a dialog, and the next game waits until that is closed. The back
    // key has to count as closing it, or the player would be stuck on a finished result.
    EXPECT_EQ(answers, 0);
    driver.Back();
    ASSERT_TRUE(driver.WaitUntil([&] { return answers == 1; }));
    // The result holds the balances after the loss, so the amount is added back to the player and
    // taken from the opponent again.
    EXPECT_EQ(User().Money(), lost.myMoney + lost.deltaMoney);
    EXPECT_EQ(User().OtherMoney(), lost.otherMoney - lost.deltaMoney);
    EXPECT_EQ(User().Point(), 0);
    EXPECT_EQ(User().recordUserInfo.TotalLose(), 0);
    // The loss had ended the streak of 4 set at the start. The void brings the old value back
    // instead of beginning a new streak.
    EXPECT_EQ(User().recordUserInfo.WinningStreak, 4);
    EXPECT_EQ(User().recordUserInfo.TotalLoseInvalid, 1);
}

TEST_F(ResultFlowTest, AnAllInIsFollowedByTheLevelUp) {
    // This runs after Open has given the opponent 1'000'000, so it replaces that balance. 100 is
    // less than the win takes, which turns the win into an all-in.
    Open(kFourCardWin, [] { User().SetOtherMoney(100); });
    ASSERT_TRUE(Win());
    // An all-in leads to a new opponent, so no raise of the next game is on sale.
    EXPECT_FALSE(Offers("resultPoint"));
    ASSERT_TRUE(driver.Tap("resultNext") && ComesToSee(GameData::BotLevelData().GetBotLevel(2).Name));
    driver.Wait(200);
    Snap("result-level-up");
    EXPECT_THAT(driver.Texts(), Contains("2").Times(2)) << "the popup's medal and the top bar's";
    // The popup and the top bar already show level 2 while the record still holds 1. The new level
    // reaches the engine with the next deal, which is why MyLevel is read only after that game
    // offers its choice.
    EXPECT_EQ(User().Level(), 1);
    const std::int64_t stake = GameData::BotLevelData().GetBotLevel(2).Mpp;
    EXPECT_TRUE(driver.Sees("점 " + Vosk::Utill::MoneyString::getDivMoneyString(stake, 2, false)))
        << "the new opponent's stake, with the new opponent";
    ASSERT_TRUE(ComesToOffer("fourCardStop"));
    EXPECT_EQ(HouseData::MyLevel, 2);
}

TEST_F(ResultFlowTest, ABankruptPlayerIsRevivedForFree) {
    // The loss costs more than 100, so it leaves the player with nothing and the revive popup
    // follows.
    Open(kThreeBbuckLoss, [] { User().SetMoney(100); });
    ASSERT_TRUE(PlayUntil([&] { return Offers("revive"); }));
    // The back key must neither close the popup nor open a dialog over it, since the game cannot
    // go on without money. The ad is not on offer because this table was opened without ads.
    driver.Back();
    EXPECT_FALSE(Offers("reviveAd") || Offers("ok"));
    ASSERT_TRUE(driver.Tap("revive") && ComesToSee("두둑") && PlayUntil(IsMyTurn));
    EXPECT_EQ(HouseData::MyMoney, GameData::BotLevelData().GetBotLevel().Money);
}

TEST_F(ResultFlowTest, EachDrawDoublesTheNextGameAndThePopupSaysByHowMuch) {
    // Four cards of one month on the floor end the game as a draw at the deal, so the result
    // appears without a card being played.
    const Deal fourOnTheFloor{.floor = {M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2}};
    Open(fourOnTheFloor, [] { User().recordUserInfo.WinningStreak = 2; });
    ASSERT_TRUE(ShowsResult());
    EXPECT_TRUE(driver.Sees("나가리!"));
    EXPECT_TRUE(driver.Sees("현재 0연승 중")) << "a draw ends the streak";
    EXPECT_EQ(PromisedMultiple(), "txt_x2");
    Arrange(fourOnTheFloor);
    // Two draws in a row give screens that look alike. Waiting for "resultNext" to vanish keeps
    // ShowsResult from finding the button of the first one.
    ASSERT_TRUE(driver.Tap("resultNext") && driver.WaitUntil([&] { return !Offers("resultNext"); }) && ShowsResult());
    EXPECT_EQ(PromisedMultiple(), "txt_x4");
    Snap("result-second-draw");
    // Arranged before the tap, because the tap deals the next game.
    Arrange(kFiveBrights);
    ASSERT_TRUE(driver.Tap("resultNext"));
    ASSERT_TRUE(PlayCard(M1_CAP) && PlayCard(M8_CAP) && PlayCard(M12_CAP_BE) && driver.Tap("stop") && ShowsResult());
    ASSERT_TRUE(driver.Tap("scoreDetail"));
    // The 15 points of the five brights, doubled for the opponent's lack of brights and multiplied
    // by 4 for two draws: 15 x 2 x 4 = 120.
    EXPECT_TRUE(driver.Sees("x나가리4배") && driver.Sees("총 120점"));
}

TEST_F(ResultFlowTest, AnAdPaysOnlyWhenItIsWatchedAndTheInterstitialPrecedesOnlyAPlainGame) {
    OpenOnAPhoneWithAds(kFourCardWin, MakeEveryInterstitialDue);
    ASSERT_TRUE(Win());
    // The fault hits one showing. The player is told of it and comes back to the result with the
    // offer intact, and the second attempt succeeds without the fault being cleared.
    Fault("fail ads.show");
    ASSERT_TRUE(driver.Tap("resultAd") && driver.Tap("ok") && ShowsResult());
    ASSERT_TRUE(WatchAd("resultAd"));
    // The raised game starts without an interstitial, although one is due after each game here.
    // Win would not get to its choice with an ad in the way.
    EXPECT_EQ(StepsOfNextWin(), std::pair(1, 0));
    // A step paid for with an ad does not use up a free one.
    EXPECT_EQ(User().multipleFreeCount, 0);

    ASSERT_TRUE(driver.Tap("resultNext") && ComesToSee("전면 광고") && ComesToSee("완료"));
    // The one answer so far is that of the watched ad. The plain game is not started until the
    // interstitial has been closed.
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(driver.Tap("localClose"));
    EXPECT_EQ(StepsOfNextWin(), std::pair(0, 0));
}

TEST_F(ResultFlowTest, AnAdVoidsALossOrGivesABankruptPlayerTheLossBack) {
    OpenOnAPhoneWithAds(kThreeBbuckLoss);
    ASSERT_TRUE(Lose() && WatchAd("resultAd") && driver.Tap("ok") && driver.WaitUntil([&] { return answers == 1; }));
    EXPECT_EQ(User().recordUserInfo.TotalLose(), 0);
    EXPECT_EQ(User().Point(), 205);

    ASSERT_TRUE(PlayUntil(IsMyTurn));
    // An empty balance and an invented loss of 777 put the player into bankruptcy at the next
    // deal, without a game having to be lost for it.
    User().SetMoney(0);
    GameData::Result().deltaMoney = 777;
    ReqLogic::ReqNewGame();
    ASSERT_TRUE(ComesToOffer("reviveAd") && WatchAd("reviveAd") && ComesToSee("두둑"));
    EXPECT_EQ(User().Money(), 777);
}

TEST_F(ResultFlowTest, WithNoLossToGiveBackTheAdOffersWhatItGrants) {
    // No game has ended at this table yet, so there is no loss that the ad could return.
    OpenOnAPhoneWithAds(kThreeBbuckLoss);
    ASSERT_TRUE(WaitForMyTurn());
    User().SetMoney(0);
    ReqLogic::ReqNewGame();
    ASSERT_TRUE(ComesToOffer("reviveAd"));
    driver.Wait(1000);
    Snap("result-revive-without-loss");
    // Taken before the ad is watched, because the popup is gone by the time the granted sum is
    // known. Offer and grant are then compared in the same short form.
    const std::vector<std::string> offered = driver.Texts();
    ASSERT_TRUE(WatchAd("reviveAd") && ComesToSee("두둑"));
    const std::string granted = Vosk::Utill::MoneyString::getDivMoneyString(User().Money(), 2, false);
    EXPECT_THAT(offered, AllOf(Contains(granted).Times(2), Not(Contains("잃은 돈 그대로"))));
}

TEST_F(ResultFlowTest, AQuickChoiceWaitsForThePendingCommitAndIsAnsweredThoughTheCloudFails) {
    Open(kFourCardWin);
    ASSERT_TRUE(ComesToOffer("fourCardStop"));
    // Slowed down after the deal, so that it is the commit of the win that takes three seconds.
    // That outlasts the 1500 ms which ShowsResult waits, and the choice is tapped while the commit
    // is still pending.
    Fault("latency 3000");
    ASSERT_TRUE(Win() && driver.Tap("resultPoint"));
    EXPECT_EQ(User().multipleFreeCount, 0);
    // From here the choice's own commit fails as well. The game must still be answered and the
    // free use counted, or a lost connection would hold the player on the result screen.
    Fault("fail database always");
    ASSERT_TRUE(driver.WaitUntil([&] { return answers == 1; }));
    EXPECT_EQ(User().multipleFreeCount, 1);
    Fault("clear");
    Fault("latency 0");
    EXPECT_EQ(StepsOfNextWin(), std::pair(1, 0));
    // The refused commits are expected to leave errors, so they are taken off the driver here.
    driver.TakeErrors();
}

TEST_F(ResultFlowTest, AChoiceIsDroppedWhenThePendingCommitTakesTheCloudsRecord) {
    Open(kFourCardWin);
    ASSERT_TRUE(ComesToOffer("fourCardStop"));
    RemoteUserInfo elsewhere;
    // Starts as a copy of the local record and then moves ahead: nine more commits, another play
    // count and an event id of its own. The record in the cloud is thus one that this device did
    // not write, and the player has to choose between the two.
    elsewhere.CopyFrom(User());
    elsewhere.commitCounter += 9;
    elsewhere.playCount = 50;
    elsewhere.eventIds.Add(EventIds::Draw());
    PutInCloud(elsewhere);
    Fault("latency 3000");
    ASSERT_TRUE(Win() && driver.Tap("resultPoint"));
    Fault("latency 0");
    ASSERT_TRUE(driver.Tap("useRemote") && driver.Tap("confirmChoice") && driver.Tap("closeChoice"));
    ASSERT_TRUE(ComesToOffer("fourCardStop"));
    EXPECT_EQ(User().playCount, 50);
    EXPECT_EQ(User().multipleFreeCount, 0);
    // Taking the cloud's record opens a new game by itself. The choice made on the old result
    // belongs to a record that no longer exists, so it neither uses a free step nor answers a
    // game.
    EXPECT_EQ(answers, 0);
}

TEST_F(ResultFlowTest, NothingOfAGameThatIsAbandonedInItsAllInPauseOrItsLevelUpActsOnTheNext) {
    Open(kFourCardWin, [] { User().SetOtherMoney(100); });
    auto* mark = ResultLayer::Instance()->property("allInOther").value<QQuickItem*>();
    // Win cannot be used, as it waits for the result screen and so would run past the pause that
    // is to be interrupted here.
    ASSERT_TRUE(driver.Tap("fourCardStop", 30'000) && driver.WaitUntil([&] { return mark->isVisible(); }));
    ReqLogic::ReqNewGame();
    ASSERT_TRUE(ComesToSee("새로운 상대"));
    // The opponent had nothing left, which is why abandoning the pause led to a new opponent.
    // Money of his own lets the following game start as an ordinary one at the old level.
    User().SetOtherMoney(5000);
    ReqLogic::ReqNewGame();
    // A negative check needs a span of time: for three seconds neither the result nor the level-up
    // of the abandoned games may appear.
    EXPECT_FALSE(driver.WaitUntil([&] { return Offers("resultNext") || driver.Sees("새로운 상대"); }, 3000));
    EXPECT_FALSE(mark->isVisible() || driver.Sees(GameData::BotLevelData().GetBotLevel(2).Name));
    ASSERT_TRUE(ComesToOffer("fourCardStop"));
    EXPECT_EQ(HouseData::MyLevel, 1);
    EXPECT_EQ(answers, 0);
}

TEST_F(ResultFlowTest, LeavingTheResultRightAfterSharingItLogsNoError) {
    OpenOnAPhoneWithAds(kFourCardWin, [] {});
    ASSERT_TRUE(Win() && ComesToOffer("resultNext") && driver.Tap("resultShare") && driver.Tap("resultNext"));
    // Gives the work of sharing time to finish after its screen has closed. An error from it would
    // be logged in this span.
    driver.Wait(3000);
}

TEST_F(ResultFlowTest, QuittingDuringALevelUpLogsNoError) {
    // An opponent without money brings the level-up at once, before a card is played.
    Open(kFourCardWin, [] { User().SetOtherMoney(0); });
    ASSERT_TRUE(ComesToSee("새로운 상대"));
    Stop();
}

// The engine would log an error for an answer that comes too late.
TEST_F(ResultFlowTest, AGameThatIsAbandonedInItsCommitOrItsInterstitialIsNeverAnswered) {
    OpenOnAPhoneWithAds(kFourCardWin, MakeEveryInterstitialDue);
    ASSERT_TRUE(Win());
    // Set after the win has settled, so that the commit of the purchase is the one that is still
    // running when the new game is requested.
    Fault("latency 1000");
    ASSERT_TRUE(driver.Tap("resultPoint"));
    ReqLogic::ReqNewGame();
    Fault("latency 0");
    ASSERT_EQ(StepsOfNextWin(), std::pair(0, 0));

    ASSERT_TRUE(driver.Tap("resultNext") && ComesToSee("전면 광고"));
    // The ad stays on the screen while the game behind it is replaced. Closing it afterwards must
    // not answer the game that has taken the place of the old one.
    ReqLogic::ReqNewGame();
    ASSERT_TRUE(ComesToSee("완료") && driver.Tap("localClose") && Win());
    EXPECT_EQ(answers, 0);
}

TEST_F(ResultFlowTest, AGameThatIsAbandonedUnderTheVoidDialogIsNeverAnswered) {
    Open(kThreeBbuckLoss);
    ASSERT_TRUE(Lose() && driver.Tap("resultPoint") && ComesToOffer("ok"));
    ReqLogic::ReqNewGame();
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    EXPECT_EQ(answers, 0);
}

} // namespace
