// One run of the release game, with a player who agrees to everything and plays seeded random cards.
#pragma once

#include "drive/Driver.h"
#include "host/App.h"

class Sitting {
public:
    enum class Mode {
        Offscreen, // On the virtual clock, with neither window nor sound.
        Stepped,   // On the virtual clock, in a window that is drawn on request.
        RealTime,
    };

    Sitting(const std::filesystem::path& dataDir, Mode mode);

    // The point that the player would tap now, if any. Throws when the game has left nothing to tap for long.
    std::optional<QPoint> Glance();
    void Tap(std::optional<QPoint> point) const;
    // Taps, and moves the virtual clock by one frame.
    void Advance(std::optional<QPoint> tap) const;
    // Repaints what has changed and shows it; false if nothing had.
    bool Draw();

    // On the virtual clock, without drawing.
    void PlayUntil(const std::function<bool()>& condition);
    // In real time; the condition is tested after each frame that is shown.
    void RunUntil(const std::function<bool()>& condition) const;
    static void RunFor(std::chrono::milliseconds time);

    static bool IsDealing();
    static bool IsMyTurn();
    static int GamesPlayed();

private:
    std::optional<QPoint> Choose();

    Host::App m_app;
    Driver m_driver;
    std::mt19937 m_choices;
    double m_nextGlance = 0;
    double m_lastTap = 0;
    double m_resultSince = 0;
    bool m_wasShown = false;
};
