/*
 * Leads from the start page to the first game in two ways: skipping goes straight to GameStart,
 * while starting opens the pages, which SetIndex steps through until the complete button or the
 * page set's own action ends them. The page set may arrive through LoadFinish before or after the
 * player opens the pages. Show must come before a press, since the buttons call the listener that
 * it stores.
 */
#include "framework/tutorial/TutorialPopup.h"

#include "framework/log/Debug.h"
#include "framework/sound/GlobalSoundList.h"
#include "framework/tutorial/TutorialPage.h"

REGISTER_COMPONENT(TutorialPopup);

void TutorialPopup::Show(Listener listener) {
    Debug::LogVerb("Show Tutorial");
    m_listener = std::move(listener);
    Clear();
    m_startPage->setVisible(true);
}

void TutorialPopup::LoadFinish(QQuickItem* pageSet) {
    auto* page = qobject_cast<TutorialPage*>(pageSet);
    if (!page)
        return Debug::LogError("the tutorial's page set is no TutorialPage");
    m_tutorialPageList = page->GetPageList();
    m_pageCount = static_cast<int>(m_tutorialPageList.size());
    page->SetAction([this] { GameStart(); });
    // A player quick enough to open the pages before they had arrived is shown the first of them now.
    if (m_tutorialPages->isVisible())
        SetIndex(m_pageIndex);
}

void TutorialPopup::OnCreate() {
    // Lets LoadFinish show page 1 even when StartTutorial came before it: while the count is 0,
    // SetIndex(1) is refused and leaves this value alone.
    m_pageIndex = 1;
    m_startButton->OnClick(this, [this] { StartTutorial(); });
    m_skipButton->OnClick(this, [this] { SkipClick(); });
    m_leftButton->OnClick(this, [this] { LeftClick(); });
    m_rightButton->OnClick(this, [this] { RightClick(); });
    m_completeButton->OnClick(this, [this] { CompleteClick(); });
}

void TutorialPopup::Clear() {
    for (QQuickItem* item :
         QList<QQuickItem*>{m_startPage, m_tutorialPages, m_leftButton, m_rightButton, m_touchTextObj})
        item->setVisible(false);
}

void TutorialPopup::StartTutorial() {
    Debug::LogVerb("StartTutorial");
    GlobalSoundList::PlayButtonSound();
    m_listener.publishEnter("progress");
    Clear();
    m_tutorialPages->setVisible(true);
    SetIndex(1);
}

void TutorialPopup::SkipClick() {
    GlobalSoundList::PlayButtonSound();
    m_listener.publishEnter("skip");
    GameStart();
}

void TutorialPopup::LeftClick() {
    Debug::LogVerb("LeftClick");
    if (m_tutorialPages->isVisible())
        SetIndex(m_pageIndex - 1);
}

void TutorialPopup::RightClick() {
    Debug::LogVerb("RightClick");
    if (m_tutorialPages->isVisible())
        SetIndex(m_pageIndex + 1);
}

void TutorialPopup::CompleteClick() {
    GlobalSoundList::PlayButtonSound();
    m_listener.publishClear();
    GameStart();
}

void TutorialPopup::SetIndex(int page) {
    Debug::LogVerb("Index : {0}", page);
    // Steps past the end stop here: on page 3 of 3, RightClick asks for page 4 and nothing
    // changes.
    if (page < 0 || page > m_pageCount)
        return;
    m_leftButton->setVisible(page > 1);
    m_rightButton->setVisible(page < m_pageCount);
    m_touchTextObj->setVisible(page < m_pageCount);
    ShowPage(page);
    m_pageIndex = page;
}

void TutorialPopup::ShowPage(int page) {
    // Numbers run from 1, so page 1 is the list's first item; the others are hidden in the same
    // pass.
    for (int number = 1; QQuickItem * item : m_tutorialPageList)
        item->setVisible(number++ == page);
}

void TutorialPopup::GameStart() {
    // The skip button, the complete button and the page set's action all end here, and a second
    // press during closing must not start a second game.
    if (IsClosing())
        return;
    Debug::LogVerb("GameStart");
    // Closing comes first, since a new game sweeps the table's dialogs away.
    ClosePopup();
    m_listener.gameInit();
}
