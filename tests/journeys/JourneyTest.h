// The fixture of the tests that play the whole app as a player would.
#pragma once

#include "Game/Data/player/RemoteUserInfo.h"
#include "journeys/Deal.h"
#include "platform/local/FaultInjector.h"
#include "support/AppTest.h"

#include <algorithm>
#include <random>

class JourneyTest : public AppTest {
protected:
    // Each test starts the app itself, when it has set its options.
    void SetUp() override {}
    // The next launch is of the phone's code paths, in the edition with ads.
    void OnAPhoneWithAds() {
        options.edition = "Alder";
        options.platform = Host::RuntimePlatform::Android;
    }

    // Starts the app, with the developer tools unless it is a release. The boot begins with the next frame.
    void Launch();
    // Ends the app, leaving on the disk only what it held when it was killed.
    void Crash();
    // Starts the app again from what is on the disk now, as after a crash.
    void CrashAndLaunch() {
        Crash();
        Launch();
    }
    // Agrees to the terms and signs in as a guest if the boot asks; false unless that leads to the table.
    bool PassBoot() const;

    // Starts the app and goes on to the table, past the tutorial. `prepare` runs when the table has loaded the
    // player's record and settings and before its first game, which is the moment to change them or to Arrange.
    void OpenTable(std::function<void()> prepare = {});

    // From the next game on, these are the cards and the opponent plays its hand in order.
    static void Arrange(const Deal& deal);

    // Whether the table waits for the player's hand card.
    static bool IsMyTurn();
    bool WaitForMyTurn() const { return driver.WaitUntil(IsMyTurn); }
    // Waits for the player's turn and taps that card.
    bool PlayCard(Gostop::CARD_INDEX card) const;
    // Plays the hand of kThreeBbuckLoss in order, to its loss.
    bool PlayTheThreeBbuckLoss() const {
        return std::ranges::all_of(kThreeBbuckLoss.leader, [this](Gostop::CARD_INDEX card) { return PlayCard(card); });
    }

    // Plays random cards and gives random answers, all by taps, until the condition holds; false if the table stalls.
    // It takes the plain next game after each result, and checks the table whenever it is asked for a card.
    bool PlayUntil(const std::function<bool()>& condition);
    // Plays until that many more games have a result.
    bool PlayGames(int count);

    // Every card lies in the pile where the engine has it, and the scores and the money shown are the engine's.
    static void ExpectTableShowsTheEngine();

    // Steers the local services, as in "offline" or "fail ads.load".
    static void Fault(std::string_view command) { Platform::FaultInjector::Get().Run(command); }

    // The player's record as the cloud has it.
    RemoteUserInfo CloudRecord() const;
    // As another device would: a later commit of this player's record, with a game that brought other money.
    void CommitElsewhere(std::int64_t money) const;
    // Puts `record` in the cloud in place of the signed-in player's, as another device's write would.
    void PutInCloud(const RemoteUserInfo& record) const;

private:
    bool TapSomething();

    std::mt19937 m_choices;
};
