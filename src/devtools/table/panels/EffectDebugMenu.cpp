/*
 * Plays the effect chosen in the dropdown for the player chosen by the toggle. Run() splits the
 * effects in two: those in kCardEffects are played at a card's position, and the others at the
 * controller's fixed position for that player.
 */
#include "devtools/table/panels/EffectDebugMenu.h"

#include "Game/InGame/effects/EffectLayer.h"

using enum InGameEffectType;

REGISTER_COMPONENT(EffectDebugMenu);

namespace {

// An effect that needs a card's position has to be listed here, or Run() sends it to the fixed
// one.
constexpr std::array kCardEffects{Bbuck, DoubleBomb, TrippleBomb, Broken, Ddadak, Jjock, EatBbuck, SelfBbuck, Tear};

// A tear falls from the card's right edge.
Host::Vector3 PlaceOn(const QQuickItem* card, InGameEffectType type) {
    if (!card)
        return {};
    // The offset counts from the card's middle: a card 80 wide gives 40 for Tear and 0 for the
    // others.
    return Host::ToWorld(card, {type == Tear ? static_cast<float>(card->width() / 2) : 0, 0, 0});
}

} // namespace

void EffectDebugMenu::OnCreate() {
    m_effectTypeDropDown->AddOptionsOf<InGameEffectType>();
}

void EffectDebugMenu::Run() {
    // The index is cast straight to the enum, so the options have to stand in the enum's order,
    // with values that count up from 0.
    const auto type = static_cast<InGameEffectType>(*m_effectTypeDropDown->m_selectedIndex);
    const auto user = m_myToggle->IsOn() ? Gostop::USER_PHASE::MY : Gostop::USER_PHASE::OTHER;
    InGameEffectController& effects = EffectLayer::Instance()->EffectController();
    if (std::ranges::count(kCardEffects, type) == 0)
        effects.ShowAsyncByFixedPosition(type, user);
    else
        effects.ShowAsync(type, user, PlaceOn(m_cardTransform, type));
}
