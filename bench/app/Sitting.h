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

    // A new player is shown the tutorial before the first game; the others have seen it.
    Sitting(const std::filesystem::path& dataDir, QSize windowSize, Mode mode, bool isNewPlayer = false);

    // The point that the player would tap now, if any. Throws when the game has left nothing to tap for long.
    std::optional<QPoint> Glance();
    void Tap(std::optional<QPoint> point) const;
    // In real time, tapping what the player would, until the condition holds.
    void TapUntil(const std::function<bool()>& condition);
    // In real time, until a control of that name can be tapped, which it then is unless told otherwise.
    void WaitFor(std::string_view control) const;
    void TapWhenReady(std::string_view control) const;
    bool Offers(std::string_view control) const;
    bool Sees(std::string_view text) const { return m_driver.Sees(text); }
    void Back() const { m_driver.Back(); }
    // Taps, and moves the virtual clock by one frame.
    void Advance(std::optional<QPoint> tap) const;
    // Repaints what has changed and shows it; false if nothing had.
    bool Draw();
    // How many frames have reached the display so far.
    int FramesShown() const { return m_framesShown; }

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
    int m_framesShown = 0;
};
