// The fixture of the journeys through the table's menu.
#pragma once

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/Settings/SettingLayer.h"
#include "engine/HouseData.h"
#include "journeys/JourneyTest.h"
#include "online/FirebaseManager.h"

class MenuTest : public JourneyTest {
protected:
    static constexpr std::int64_t kMoneyElsewhere = 7'770'000;
    static constexpr std::string_view kMoneyElsewhereText = "777만냥";

    // Starts the app and opens the menu once the table waits for the player.
    void OpenMenu(std::function<void()> prepare = {}) {
        ASSERT_NO_FATAL_FAILURE(OpenTable(std::move(prepare)));
        ASSERT_TRUE(WaitForMyTurn());
        QObject::connect(FromLogic::Instance(), &FromLogic::gameAbandoned, [this] { ++abandonedGames; });
        Tap({"menu"});
    }

    // An edition with ads, on a phone.
    void UsePhone() {
        options.edition = "Alder";
        options.platform = Host::RuntimePlatform::Android;
    }

    // One after the other, each once it is within reach and at rest.
    void Tap(std::initializer_list<std::string_view> controls) const {
        for (const std::string_view control : controls) {
            ASSERT_TRUE(driver.Tap(control)) << control;
            driver.Wait(kSettleMilliseconds);
        }
    }

    void ChooseTheCloudsRecord() const { Tap({"useRemote", "confirmChoice", "closeChoice"}); }

    bool ComesToSee(std::string_view text) const {
        return driver.WaitUntil([&] { return driver.Sees(text); }, 5000);
    }

    static bool IsMenuOpen() { return SettingLayer::Instance()->CheckActiveLayerBG(); }
    static RemoteUserInfo& Player() { return GameData::UserInfo(); }

    int abandonedGames = 0;

private:
    static constexpr int kSettleMilliseconds = 400;
};
