// The fixture of the journeys that play an arranged game to its result screen.
#pragma once

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "journeys/JourneyTest.h"

// Open arranges the deal and listens for the new-game notice that a choice on the result screen
// sends. The helpers then play to the result and tap its controls. A game requested directly
// through ReqLogic does not count as an answer, which lets tests tell the two apart.
class ResultFlowTest : public JourneyTest {
protected:
    using enum Gostop::CARD_INDEX;

    static RemoteUserInfo& User() { return GameData::UserInfo(); }

    void Open(
        const Deal& deal, std::function<void()> prepare = [] {}) {
        // Runs prepare last, so a test can replace the defaults set before it. The opponent's
        // million keeps an ordinary win from becoming an all-in, and missions are off because they
        // would multiply the scores.
        OpenTable([=] {
            GameData::SettingData().Mission.SetValue(false);
            User().SetOtherMoney(1'000'000);
            Arrange(deal);
            prepare();
        });
        // Without a table there is nothing to hear from.
        if (HasFatalFailure())
            return;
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
    // The button can be there before the screen has come to rest, hence the further 1500 ms.
    bool ShowsResult() const {
        const bool shows = ComesToOffer("resultNext");
        driver.Wait(1500);
        return shows;
    }

    bool Win() const { return driver.Tap("fourCardStop", 30'000) && ShowsResult(); }
    bool Lose() const { return PlayTheThreeBbuckLoss() && ShowsResult(); }
    bool WatchAd(std::string_view control) const {
        return driver.Tap(control) && ComesToSee("완료") && driver.Tap("localClose");
    }

    // Takes the win of the next game, and gives its steps of the multiplier: raised and kept.
    std::pair<int, int> StepsOfNextWin() const {
        // Not an ASSERT, which GoogleTest allows only in functions that return void. The counts
        // are read with the result still open, and the screen stays open for the next choice.
        EXPECT_TRUE(Win());
        return {GameData::RoomData().NextGameCount, GameData::RoomData().ContinueNextGameCount};
    }

    int answers = 0;
};
