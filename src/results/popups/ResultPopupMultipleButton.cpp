/*
 * Writes prices, free uses and pictures into the parts that the variant binds, and skips those
 * left null. The price and the free text share one label, so UpdateFreeText has to follow
 * UpdateNextGameMulCost for the free text to stay.
 */
#include "results/popups/ResultPopupMultipleButton.h"

#include "results/popups/ResultPopup_Base.h"

REGISTER_COMPONENT(ResultPopupMultipleButton);

void ResultPopupMultipleButton::SetActiveAd(bool active) {
    if (m_buttonAd)
        m_buttonAd->setVisible(active);
}

void ResultPopupMultipleButton::UpdateSprite(const Host::Sprite& sprite) {
    for (Host::Picture* image : m_multipleSprite)
        image->SetSprite(sprite);
}

void ResultPopupMultipleButton::UpdateNextGameMulCost(bool red, std::int64_t cost) {
    SetGameMulCost(ResultPopup_Base::CostText(red, cost));
}

void ResultPopupMultipleButton::UpdateFreeText(int max, int used) {
    const std::int64_t left = std::int64_t{max} - used;
    // With max 3 and used 1 the count reads 2/3. With max 1 and used 0 the counter stays hidden,
    // but the price still reads as free.
    if (m_freeCount)
        m_freeCount->setVisible(left > 0 && max > 1);
    if (m_multipleFreeCountText)
        Host::Label(m_multipleFreeCountText)
            .SetText(fmt::format("<color=#ff7a04><size=36><b>{0}</b><size=27><color=#9D4929>/{1}회", left, max));
    if (left > 0)
        SetGameMulCost("<color=#FFDF03>무료</color>");
}

void ResultPopupMultipleButton::SetGameMulCost(std::string_view text) {
    if (m_nextGameMulCost)
        Host::Label(m_nextGameMulCost).SetText(text);
}
