// The fixture of the journeys that play an arranged game to its result screen.
#pragma once

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "journeys/JourneyTest.h"

class ResultFlowTest : public JourneyTest {
protected:
    using enum Gostop::CARD_INDEX;

    static inline const Deal kFourCardWin{.leader = {M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2}};
    static inline const Deal kThreeBbuckLoss{.leader = {M5_PEE1, M6_PEE1, M7_PEE1},
                                             .follower = {M1_PEE1, M2_PEE1, M3_PEE1},
                                             .floor = {M1_PEE2, M2_PEE2, M3_PEE2},
                                             .pile = {M8_PEE1, M1_CAP, M9_PEE1, M2_TEE_HONG, M10_PEE1, M3_CAP}};

    static RemoteUserInfo& User() { return GameData::UserInfo(); }

    void Open(
        const Deal& deal, std::function<void()> prepare = [] {}) {
        OpenTable([=] {
            GameData::SettingData().Mission.SetValue(false);
            User().SetOtherMoney(1'000'000);
            Arrange(deal);
            prepare();
        });
        FromLogic::Instance()->RegistReceiver(Gostop::LOGIC_MSG::NTF_NEW_GAME, [this](const auto&) { ++answers; });
    }

    void OpenOnAPhoneWithAds(
        const Deal& deal, std::function<void()> prepare = [] {}) {
        OnAPhoneWithAds();
        Open(deal, prepare);
    }

    static void MakeEveryInterstitialDue() {
        GameData::ServiceData().Interstitial_minLevel = 1;
        GameData::ServiceData().Interstitial_playCount = 1;
    }

    bool Offers(std::string_view control) const { return driver.FindControl(control).has_value(); }
    bool ComesToOffer(std::string_view control) const {
        return driver.WaitUntil([&] { return Offers(control); });
    }
    bool ComesToSee(std::string_view text) const {
        return driver.WaitUntil([&] { return driver.Sees(text); });
    }
    bool ShowsResult() const {
        const bool shows = ComesToOffer("resultNext");
        driver.Wait(1500);
        return shows;
    }

    bool Win() const { return driver.Tap("fourCardStop", 30'000) && ShowsResult(); }
    bool Lose() const { return PlayCard(M5_PEE1) && PlayCard(M6_PEE1) && PlayCard(M7_PEE1) && ShowsResult(); }
    bool WatchAd(std::string_view control) const {
        return driver.Tap(control) && ComesToSee("완료") && driver.Tap("localClose");
    }

    // Takes the win of the next game, and gives its steps of the multiplier: raised and kept.
    std::pair<int, int> StepsOfNextWin() const {
        EXPECT_TRUE(Win());
        return {GameData::RoomData().NextGameCount, GameData::RoomData().ContinueNextGameCount};
    }

    int answers = 0;
};
