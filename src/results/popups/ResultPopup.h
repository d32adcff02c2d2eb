// The base of the result layer's popups. They are fixed children that are switched on and off, not stacked dialogs,
// and opening one gives a task that a button, a timer or an ad completes.
#pragma once

#include "framework/popup/Popup.h"
#include "results/LayerClear.h"

// What does not depend on the popup's kind of answer.
class ResultPanel : public Host::Component, public IPopupBG {
    Q_OBJECT
    SETTING(QColor, bgColor, Popup::DEFAULT_BG_COLOR)

public:
    QColor bgColor() const override { return m_bgColor; }

    // Hides the popup and leaves its task as it is.
    virtual void Close();
    // Fails a pending task with InGameLayerClearException, drops the popup's timers and ads, and closes it.
    virtual void Clear();

protected:
    // The popup has just been shown.
    virtual void InitActive() {}
    void Show();

    // Calls `onWatched` in the frame after the ad was watched to its end, and apologises for any other outcome.
    void PlayRewardedVideo(const std::string& unit, const std::string& location, const std::optional<std::string>& how,
                           std::function<void()> onWatched);

private:
    Host::Task<> ActOnVideo(Host::TaskScope&, bool watched, std::function<void()> onWatched);

    Host::TaskScope m_videoRoutine;
    // Made anew when the popup closes, so that a late ad cannot answer for a later game.
    std::unique_ptr<QObject> m_opening = std::make_unique<QObject>();
};

template <class T>
class ResultPopup : public ResultPanel {
public:
    virtual Host::Task<T> Open() {
        m_task = {};
        Host::Task<T> result = m_task.GetTask();
        Show();
        return result;
    }

    // Only the first result of an opening counts.
    void SetResult(T value) { m_task.Complete(value); }

    void Clear() override {
        FailAsCleared(m_task);
        ResultPanel::Clear();
    }

private:
    Host::TaskSource<T> m_task;
};
