// A seeded player who alternates between fits of mischief and trying to finish a game, and who notices when the app
// hangs, complains without cause, forgets a game or keeps them waiting on the cloud without a word.
#pragma once

#include "journeys/boot/BootTest.h"

#include <deque>
#include <map>

class Monkey : public BootTest {
protected:
    // Installs the app and uses it until that many games have been finished, or until something is found.
    void Live(std::uint32_t seed, int games);
    void TearDown() override;

private:
    struct Mischief {
        double weight;
        void (Monkey::*commit)();
    };

    void HaveAFit();
    void TapControl();
    void TapAnywhere();
    void TapTwice();
    void Drag();
    void PressBack();
    void TypeText();
    void Draw();
    void LeaveAndReturn();
    void SpoilNetwork();
    void MendNetwork();
    void PlayElsewhere();
    void Restart();
    void Crash();

    void FinishAGame();
    bool TriesToFinishAGame();
    void TapOnward();

    void Relaunch();
    void Tap(const Control& control);
    void Inject(const std::string& fault);
    void Pass(int milliseconds);
    void CheckErrors();
    void CheckRecord();
    void CheckWaits();
    bool WaitsOnTheCloud();
    void Note(std::string deed);

    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    QPoint AnyPoint() { return {Below(options.windowSize->width()), Below(options.windowSize->height())}; }

    std::mt19937 m_random;
    std::deque<std::string> m_lastDeeds;
    int m_finishedGames = 0;
    // What the record must hold at least; unknown after the monkey has itself given the record up.
    std::optional<std::int64_t> m_playCount;
    bool m_hasInjectedFaults = false; // In this run of the app.
    bool m_hasStalledCalls = false;   // Since the last clear.
    // Since when the player has waited on the cloud without being told, as far as the monkey has seen.
    std::optional<double> m_waitsSince;
};
