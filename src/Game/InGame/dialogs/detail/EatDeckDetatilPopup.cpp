/*
 * Keeps a strip of three lists, with the current player's cards in the middle and the other
 * player's on both sides, so a slide either way brings in the same neighbour. Taps and drags all
 * end in Slide, which moves the strip, switches m_currentPlayer and refills the lists through
 * SetList.
 */
#include "Game/InGame/dialogs/detail/EatDeckDetatilPopup.h"

#include "framework/log/Debug.h"
#include "framework/tween/QVATween.h"

using Gostop::USER_PHASE;

REGISTER_COMPONENT(EatDeckDetatilPopup);

namespace {

constexpr float kSlideSeconds = 0.3F;

} // namespace

void EatDeckDetatilPopup::SetPopup(OnPopupButtonClick, const Params& params) {
    // Empty params keep the player set before; a name that does not parse becomes NONE and is
    // logged.
    if (!params.empty())
        m_currentPlayer = Gostop::ParseEnum<USER_PHASE>(params.front()).value_or(USER_PHASE::NONE);
    if (m_currentPlayer == USER_PHASE::NONE)
        Debug::LogError("EatDeckDetatilPopup SetPopup Param Error = {}", fmt::join(params, ", "));
}

void EatDeckDetatilPopup::Clear() {
    for (EatDeckDetatilPopupCardList* list : m_listItem)
        list->Clear();
}

void EatDeckDetatilPopup::OnStart() {
    Popup::OnStart();
    SetList(m_currentPlayer);
    m_myTitleButton->OnClick(this, [this] { OnClickMyEatDeck(); });
    m_otherTitleButton->OnClick(this, [this] { OnClickOtherEatDeck(); });
    m_dragHelper->OnLeftDrag = [this] { Prev(); };
    m_dragHelper->OnRightDrag = [this] { Next(); };
    m_startCall = true;
}

void EatDeckDetatilPopup::OnEnable() {
    // Until OnStart has run, the first fill is left to it.
    if (m_startCall)
        SetList(m_currentPlayer);
}

USER_PHASE EatDeckDetatilPopup::OtherPlayer() const {
    return m_currentPlayer == USER_PHASE::MY ? USER_PHASE::OTHER : USER_PHASE::MY;
}

// selectUser must equal m_currentPlayer, because the side lists take OtherPlayer(), which reads
// the member.
void EatDeckDetatilPopup::SetList(USER_PHASE selectUser) {
    SetTitleButton(selectUser);
    for (float place = -1; EatDeckDetatilPopupCardList * list : m_listItem) {
        list->SetUI(place == 0 ? selectUser : OtherPlayer());
        // With a width of 600 and a spacing of 20, the lists stand at -620, 0 and 620.
        Host::SetLocalPosition(list, {place++ * (m_cardListSpace + ItemWidth()), 0, 0});
    }
}

void EatDeckDetatilPopup::SetTitleButton(USER_PHASE selectUser) {
    m_showsMine = selectUser == USER_PHASE::MY;
    m_myTitleButton->SetInteractable(!*m_showsMine);
    m_otherTitleButton->SetInteractable(*m_showsMine);
}

Host::Task<> EatDeckDetatilPopup::Slide(float distance) {
    // A tap or drag during a slide finds the flag already true and is dropped.
    if (std::exchange(m_isSliding, true))
        co_return;
    m_myTitleButton->SetInteractable(false);
    m_otherTitleButton->SetInteractable(false);
    co_await QVATween::moveLocal(m_viewContent, {distance, 0, 0}, kSlideSeconds).Finished();
    m_currentPlayer = OtherPlayer();
    SetList(m_currentPlayer);
    Host::SetLocalPosition(m_viewContent, {});
    m_isSliding = false;
}
