/*
 * Changes the speed of card moves in CardConst and shows it as text. The panel keeps no speed of
 * its own, so Open() reads the current one each time.
 */
#include "devtools/table/timing/CardConstMenu.h"

#include "Game/InGame/cards/CardConst.h"
#include "framework/log/Debug.h"

REGISTER_COMPONENT(CardConstMenu);

void CardConstMenu::Open() {
    setVisible(true);
    SetSpeedText(CardConst::Speed());
}

void CardConstMenu::SetSpeed(float value) {
    Debug::LogVerb("SetSpeed = {0}", value);
    CardConst::SetSpeed(value);
    SetSpeedText(value);
}

void CardConstMenu::ChangeSpeed(float delta) {
    Debug::LogVerb("SetSpeed = {0}", delta);
    // At a speed of 0.5, a delta of -1 gives 0 and not -0.5.
    CardConst::SetSpeed(std::max(0.0F, CardConst::Speed() + delta));
    SetSpeedText(CardConst::Speed());
}

void CardConstMenu::SetSpeedText(float value) {
    m_speedText.SetText(fmt::format("Card Speed : {0:g}", value));
}
