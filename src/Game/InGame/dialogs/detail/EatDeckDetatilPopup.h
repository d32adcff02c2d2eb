// A close look at one player's captured cards. A tap on the other title, or a swipe, slides to the other player.
#pragma once

#include "Game/InGame/dialogs/detail/EatDeckDetatilPopupCardList.h"
#include "framework/popup/Popup.h"
#include "framework/widgets/DragEventHelper.h"

class EatDeckDetatilPopup : public Popup {
    Q_OBJECT
    BINDING(Host::Button*, myTitleButton)
    BINDING(Host::Button*, otherTitleButton)
    BINDING(DragEventHelper*, dragHelper)
    BINDING(QQuickItem*, viewContent)
    // Left, centre and right.
    BINDING_LIST(EatDeckDetatilPopupCardList, listItem)
    SETTING(float, cardListSpace, 20)
    // The titles' colours and marks follow it.
    SHOWN(bool, showsMine)

public:
    // Its one text names the player to show. No receiver is ever called.
    void SetPopup(OnPopupButtonClick receiver, const Params& params) override;
    void Clear();

private:
    void OnStart() override;
    void OnEnable() override;

    Gostop::USER_PHASE OtherPlayer() const;
    void SetList(Gostop::USER_PHASE selectUser);
    void SetTitleButton(Gostop::USER_PHASE selectUser);
    void OnClickMyEatDeck() { Prev(); }
    void OnClickOtherEatDeck() { Next(); }
    void Prev() { Slide(ItemWidth()); }
    void Next() { Slide(-ItemWidth()); }
    Host::Task<> Slide(float distance);
    float ItemWidth() const { return static_cast<float>(m_listItem.front()->width()); }

    Gostop::USER_PHASE m_currentPlayer = Gostop::USER_PHASE::NONE;
    bool m_startCall = false;
    bool m_isSliding = false;
};
