// Works an offscreen app as a player would: it moves the virtual clock, reads the screen and sends real input events.
#pragma once

#include "host/PlatformLog.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Something that a tap would reach now.
struct Control {
    std::string name;
    std::string text;
    QPoint point; // In window pixels.
    QPointer<QQuickItem> item;
};

class Driver {
public:
    Driver();

    void Wait(int milliseconds) const;

    // Runs frame by frame until the condition holds; false when the time runs out or the app quits first.
    bool WaitUntil(const std::function<bool()>& condition, int limitMilliseconds = 30'000) const;

    std::vector<std::string> Texts() const;
    bool Sees(std::string_view partOfText) const;

    std::vector<Control> Controls() const;
    std::optional<Control> FindControl(std::string_view nameOrText) const;

    // Waits for the control to come within reach, then taps it; false if it never does.
    bool Tap(std::string_view nameOrText, int limitMilliseconds = 10'000) const;
    void Tap(QPoint point) const;
    void Press(QPoint point) const;
    void Move(QPoint point) const;
    void Release(QPoint point) const;

    void Back() const;
    // A key as Qt names it, such as "Return" or "Ctrl+A"; false for an unknown name.
    bool Key(std::string_view name) const;
    void Type(std::string_view text) const;
    void CloseWindow() const;
    // As a player dragging the window's corner would.
    void Resize(QSize size) const;

    QImage Shot() const;

    // The error lines and the warnings of Qt and QML since the last call.
    std::vector<std::string> TakeErrors();

private:
    void SendMouse(QEvent::Type type, QPoint point) const;

    mutable Qt::MouseButtons m_buttons;
    std::mutex m_errorsMutex;
    std::vector<std::string> m_errors;
    Host::PlatformLog::Subscription m_log;
};
