// The first run's offer to explain the game, and the pages that do. However it ends, the first game starts.
#pragma once

#include "framework/popup/Popup.h"

class TutorialPopup : public Popup {
    Q_OBJECT
    BINDING(QQuickItem*, startPage)
    BINDING(QQuickItem*, tutorialPages)
    BINDING(Host::Button*, startButton)
    BINDING(Host::Button*, skipButton)
    BINDING(Host::Button*, leftButton)
    BINDING(Host::Button*, rightButton)
    BINDING(Host::Button*, completeButton)
    // The hint that there is a next page.
    BINDING(QQuickItem*, touchTextObj)
    // Counted from 1.
    SHOWN(int, pageIndex)
    SHOWN(int, pageCount)

public:
    // What the table does about the player's choices.
    struct Listener {
        // Told "progress" or "skip".
        std::function<void(const std::string& what)> publishEnter;
        std::function<void()> publishClear;
        std::function<void()> gameInit;
    };

    void Show(Listener listener);
    Q_INVOKABLE void LoadFinish(QQuickItem* pageSet);

private:
    void OnCreate() override;

    void Clear();
    void StartTutorial();
    void SkipClick();
    void LeftClick();
    void RightClick();
    void CompleteClick();
    void SetIndex(int page);
    void ShowPage(int page);
    void GameStart();

    Listener m_listener;
    QList<QQuickItem*> m_tutorialPageList;
};
