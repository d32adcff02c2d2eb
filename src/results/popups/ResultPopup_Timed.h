// The two popups that only cheer, and close by themselves.
#pragma once

#include "results/level/BigLevel.h"
#include "results/popups/ResultPopup.h"

class ResultPopup_Timed : public ResultPopup<bool> {
public:
    Host::Task<bool> Open() override;
    // Completes the task.
    void Close() override;

protected:
    explicit ResultPopup_Timed(double seconds) : m_seconds(seconds) {}

private:
    Host::Task<> CloseInTime();

    double m_seconds;
};

class ResultPopup_ReviveSuccess : public ResultPopup_Timed {
    Q_OBJECT

public:
    ResultPopup_ReviveSuccess() : ResultPopup_Timed(2.2) {}
};

class ResultPopup_LevelUp : public ResultPopup_Timed {
    Q_OBJECT

public:
    ResultPopup_LevelUp() : ResultPopup_Timed(2) {}

    // The level is kept for a medal that has not arrived yet.
    void SetAfterLevel(int level);
    // Takes the medal from the run-time loader.
    Q_INVOKABLE void LoadFinish(QQuickItem* instance);

private:
    QPointer<BigLevel> m_level;
    int m_levelValue = -1;
};
