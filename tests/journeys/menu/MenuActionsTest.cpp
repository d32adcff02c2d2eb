/*
 * Plays the menu as a player would, with taps and typed text, and checks each outcome on the
 * screen, in the player's record and, for points and nickname, in the cloud's copy. The class adds
 * helpers to the shared MenuTest fixture for ads, nicknames and the skin picker. Whatever shapes a
 * launch, such as UsePhone or a file in the data folder, is set before OpenMenu. Tap works through
 * its control names in order, so one list is a path through several dialogs.
 */
#include "Game/InGame/skins/InGameSkinManager.h"
#include "Game/Settings/skins/SkinSlot.h"
#include "framework/popup/PopupManager.h"
#include "host/scene/Window.h"
#include "journeys/menu/MenuTest.h"

#include <fstream>

using namespace testing;

namespace {

class MenuActionsTest : public MenuTest {
protected:
    // Closes the ad only after its closing text has come up; an ad closed earlier pays nothing. A
    // failed ASSERT here leaves this helper alone, so the caller carries on with the ad still
    // open.
    void WatchAd() const {
        Tap({"menuAd"});
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.Sees("이제 닫으면"); }));
        Tap({"localClose"});
    }

    // Selecting everything first makes the new name replace what the field holds, which matters
    // after a refusal, when the refused text is still there.
    void TypeNickname(std::string_view name) const {
        driver.Key("Ctrl+A");
        driver.Type(name);
    }

    // Leaves the edition only its first few skins.
    static void KeepSkins(int count) {
        // The cast edits the manager's own list in place, so skins removed here stay removed for
        // later calls, which can only shrink the list further.
        auto& skins =
            const_cast<std::vector<InGameSkinInfo>&>(InGameSkinManager::Instance()->InGameSkinSetting().GetAllList());
        // The count drops only for Birch skins, since the first test short-circuits the rest. With
        // a count of 2, the first two Birch skins see 2 and 1 and stay, and the third sees 0 and
        // goes.
        std::erase_if(skins,
                      [&](const auto& skin) { return skin.ProjectType != Vosk::ProjectType::Birch || count-- <= 0; });
    }

    // Gives the places in the order in which findChildren meets the slots, unsorted, so the
    // expected lists depend on that order too.
    static std::vector<float> SlotPlaces() {
        std::vector<float> places;
        for (const SkinSlot* slot : PopupManager::Instance()->findChildren<SkinSlot*>())
            places.push_back(Host::WorldPosition(slot).x());
        return places;
    }
};

TEST_F(MenuActionsTest, OneBackPressClosesAMenuOpenedTwiceAndQuittingAsksFirst) {
    OpenMenu();
    SettingLayer::Instance()->OpenPopup();
    driver.Back();
    EXPECT_FALSE(IsMenuOpen());
    // With the menu closed, Back raises a question of its own, which the first cancel below
    // dismisses.
    driver.Back();
    Tap({"cancel", "menu", "quit", "cancel", "quit"});
    EXPECT_EQ(abandonedGames, 0);
    EXPECT_FALSE(app->HasQuit());
    driver.Tap("ok");
    EXPECT_TRUE(app->HasQuit());
}

TEST_F(MenuActionsTest, OnlyAnAdWatchedToItsEndPays) {
    UsePhone();
    OpenMenu();
    Snap("menu-phone");
    const std::int64_t before = Player().Point();
    const std::int64_t reward = GameData::ServiceData().ADRewardPoint;
    // With a reward of zero, a paid ad and an unpaid one would look the same.
    ASSERT_GT(reward, 0);

    Tap({"menuAd", "localClose"});
    // The fault is spent on one show: WatchAd succeeds further down without a clear.
    Fault("fail ads.show");
    Tap({"menuAd"});
    Snap("menu-ad-failed");
    Tap({"ok"});
    EXPECT_EQ(Player().Point(), before);

    WatchAd();
    EXPECT_TRUE(ComesToSee(fmt::format("{} 포인트", reward)));
    Snap("menu-ad-reward");
    Tap({"ok"});
    EXPECT_TRUE(driver.Sees(fmt::format("{}P", before + reward)));
    EXPECT_EQ(CloudRecord().Point(), before + reward);
}

TEST_F(MenuActionsTest, WhenTheCloudsRecordWinsACommitTheMenuGivesWayToANewGame) {
    UsePhone();
    OpenMenu();
    // The order counts: the ad must stay third, because the loop picks out round 3 for the extra
    // choice.
    const std::function<void()> changes[] = {
        [&] { Tap({"alarm"}); },
        [&] {
            Tap({"nickname"});
            TypeNickname("새이름");
            Tap({"ok"});
        },
        [&] { WatchAd(); },
    };
    // Only the ad's points are an event that the cloud's record lacks: the other changes give way unasked.
    for (int round = 1; const auto& change : changes) {
        // Each round commits a different sum, so the money checked below can only come from this
        // round's record, not from an earlier one.
        CommitElsewhere(kMoneyElsewhere * round);
        change();
        if (round == 3)
            ChooseTheCloudsRecord();
        EXPECT_TRUE(driver.WaitUntil([] { return !IsMenuOpen(); }));
        EXPECT_EQ(abandonedGames, round);
        // Nothing confirms a change that the cloud's record has undone.
        EXPECT_FALSE(PopupManager::hasPopup());
        EXPECT_FALSE(driver.Sees("처리되었습니다"));
        ASSERT_TRUE(PlayUntil(IsMyTurn));
        // The range loop has no step of its own, so the round advances here, after its last use;
        // the macro evaluates its argument once.
        EXPECT_EQ(Gostop::HouseData::MyMoney, kMoneyElsewhere * round++);
        Tap({"menu"});
    }
}

TEST_F(MenuActionsTest, TheRecordShowsEachCounterInItsPlace) {
    OpenMenu([] {
        Player().nickName = "가나다라마바사아자차카타";
        // Digits are grouped by four, as Korean units are. The menu shows the two largest units
        // and cuts the rest without rounding: 7777만 6666 disappears. The twelve-letter nickname is
        // likewise cut to ten.
        Player().SetMoney(9999'8888'7777'6666);
        Player().SetPoint(1'234'567);
    });
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"가나다라마바사아자차", "9999조 8888억냥", "1234567P"}));
    Snap("menu-veteran");
    Tap({"record"});
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"총 0전", "0승 / 0패", "0.00%", "0전 (0승/0패)"}));
    driver.Back();

    RecordUserInfo& record = Player().recordUserInfo;
    record.SetTotalWin(3000);
    record.SetTotalLose(1000);
    // Draws stay out of the sums: 3,000 wins and 1,000 losses give 4,000 games and 75.00%,
    // whatever this holds. Today's 1 win and 2 losses give 33.33%.
    record.TotalDraw = 5;
    record.TodayWin = 1;
    record.TodayLose = 2;
    record.TodayDeltaMoney = -123'456'789;
    // Consecutive values, 1001 to 1010, expose any two counters that are swapped, and being above
    // 999 they also show the thousands separator.
    for (int count = 1001; int* tally : {&record.WinKwang5, &record.WinKwangScore, &record.WinGodori,
                                         &record.WinHongdan, &record.WinChungdan, &record.WinChodan, &record.WinJjock,
                                         &record.WinDdadak, &record.WinBbuck, &record.TotalPeeSteal})
        *tally = count++;
    Tap({"record"});
    Snap("menu-record");
    // Joining the texts lets the checks below demand that each number directly follows its own
    // label.
    const std::string shown = fmt::format("{}", fmt::join(driver.Texts(), "|"));
    EXPECT_THAT(shown, HasSubstr("총 4,000전|3,000승 / 1,000패|승률|75.00%"));
    EXPECT_THAT(shown, HasSubstr("3전 (1승/2패)|-1억2345만냥|승률|33.33%"));
    EXPECT_THAT(shown, HasSubstr("오광|1,001회|광 점수|1,002회|고도리|1,003회|홍단|1,004회|청단|1,005회|초단|1,006회|"
                                 "쪽|1,007회|따닥|1,008회|뻑|1,009회|피 뺏기|1,010회"));
}

TEST_F(MenuActionsTest, ARefusedNicknameCanBeCorrectedAndAGoodOneIsKept) {
    OpenMenu();
    Tap({"nickname"});
    // The first name contains a space, the second the word for an operator.
    for (const char* refused : {"빈 칸", "나는운영자"}) {
        TypeNickname(refused);
        Tap({"ok"});
        EXPECT_TRUE(driver.Sees("사용할 수 없는 별명"));
        Snap("menu-nickname-refused");
        Tap({"ok"});
        EXPECT_TRUE(driver.Sees(refused));
    }
    driver.Back();
    EXPECT_EQ(Player().nickName, "나");

    // A Korean keyboard is still composing the last syllable when the player taps the button.
    Tap({"nickname"});
    TypeNickname("타짜할");
    // The syllable is sent as preedit text, not yet committed, so the field must take it in when
    // ok is tapped: 타짜할 and 매 make 타짜할매.
    QInputMethodEvent composing("매", {});
    QCoreApplication::sendEvent(app->GetWindow().focusObject(), &composing);
    Snap("menu-nickname");
    Tap({"ok"});
    EXPECT_TRUE(ComesToSee("별명을 바꿨습니다."));
    Tap({"ok"});
    EXPECT_EQ(CloudRecord().nickName, "타짜할매");
    Tap({"closeMenu"});
    EXPECT_TRUE(driver.Sees("타짜할매"));
}

TEST_F(MenuActionsTest, ASkinIsWornOnceConfirmedAndAfterARestart) {
    OpenMenu();
    Tap({"skin"});
    EXPECT_FALSE(driver.FindControl("ok"));
    EXPECT_FALSE(driver.FindControl("Birch_한지 마당"));
    // Going to another skin and back to the one in use leaves nothing to confirm, so ok is gone
    // again.
    Tap({"Birch_쪽빛 물결", "Birch_초록 담요"});
    EXPECT_FALSE(driver.FindControl("ok"));
    Tap({"Birch_벚꽃 놀이", "Birch_한지 마당", "cancel"});
    EXPECT_EQ(InGameSkinManager::Instance()->GetSkinType(), "Birch_초록 담요");

    Tap({"skin"});
    const QPoint start = driver.FindControl("Birch_벚꽃 놀이").value().point;
    driver.Press(start);
    // Nine steps of 10 with pauses make this a drag and not a tap on the slot where it starts.
    for (int moved = 10; moved <= 90; moved += 10) {
        driver.Move(start - QPoint(moved, 0));
        driver.Wait(50);
    }
    driver.Release(start - QPoint(90, 0));
    driver.Wait(1500);
    // Slots lie 212 apart. At the end of the list the last three are centred and the first of the
    // four has moved out to -424.
    EXPECT_THAT(SlotPlaces(), Pointwise(FloatNear(1), {-424, -212, 0, 212}));
    Tap({"Birch_한지 마당"});
    Snap("menu-skin");
    Tap({"ok"});
    EXPECT_EQ(InGameSkinManager::Instance()->GetSkinType(), "Birch_한지 마당");
    EXPECT_TRUE(driver.Sees("한지 마당"));

    OpenMenu();
    EXPECT_EQ(InGameSkinManager::Instance()->GetSkinType(), "Birch_한지 마당");
    Tap({"skin"});
    // The picker opens where the worn skin can be seen, so the first skins now need previousPage.
    EXPECT_TRUE(driver.FindControl("Birch_한지 마당"));
    Tap({"previousPage", "Birch_초록 담요"});
}

TEST_F(MenuActionsTest, AFewSkinsStandSideBySideEvenWhenNoneIsInUse) {
    // The skin put in use here is not among the first three, so KeepSkins removes it and no slot
    // left can be marked as in use.
    OpenMenu([] { InGameSkinManager::Instance()->OnChangeInGameSkin("Birch_한지 마당"); });
    // Ordered from three skins to one, because KeepSkins cannot bring any back. Every row is
    // centred on 0, and two skins stand wider apart, 254 instead of 212.
    const std::vector<float> layouts[] = {{-212, 0, 212}, {-127, 127}, {0}};
    for (const std::vector<float>& places : layouts) {
        KeepSkins(int(places.size()));
        Tap({"skin"});
        Snap(fmt::format("menu-skins-{}", places.size()));
        EXPECT_THAT(SlotPlaces(), Pointwise(FloatNear(1), places));
        EXPECT_FALSE(driver.Sees("사용 중") || driver.FindControl("ok") || driver.FindControl("nextPage"));
        Tap({"cancel"});
    }
    Tap({"skin", "Birch_초록 담요", "ok"});
    EXPECT_EQ(InGameSkinManager::Instance()->GetSkinType(), "Birch_초록 담요");
}

TEST_F(MenuActionsTest, TheStoreTheHelpPageAndTheShareSheetAreReached) {
    UsePhone();
    OpenMenu();
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"v6.03", "최신 버전"}));
    Tap({"service"});
    EXPECT_THAT(app->OpenedUrls(), ElementsAre(HasSubstr("&user_name=" + FirebaseManager::Instance()->user->UserId)));
    Tap({"review"});
    // The list of opened addresses keeps growing, so this looks for one among them, while the
    // check above demands exactly one.
    EXPECT_THAT(app->OpenedUrls(), Contains(EndsWith("/alder/reviews")));
    Tap({"invite"});
    EXPECT_TRUE(ComesToSee(GameData::ServiceData().OptionInviteInfo.Message + " URL:("));
    Snap("menu-invite");
}

TEST_F(MenuActionsTest, AnUpdateOnceFoundIsOfferedEvenOffline) {
    UsePhone();
    std::ofstream(options.dataDir / "store.json") << R"({"available": 604})";
    OpenMenu();
    EXPECT_TRUE(driver.FindControl("update"));
    EXPECT_FALSE(driver.Sees("최신 버전"));
    Snap("menu-update");
    Fault("offline");
    // The menu is closed and opened again while offline, so the offer has to outlast a lookup that
    // cannot succeed.
    Tap({"closeMenu", "menu"});
    Fault("online");
    Tap({"update", "localUpdate"});
}

} // namespace
