/*
 * Staggers one tween per character, each driving opacity, scale and wash from a single progress
 * value.
 */
#include "results/effects/TMPro_ResultMoney_Anim.h"

#include <algorithm>

REGISTER_COMPONENT(TMPro_ResultMoney_Anim);

void TMPro_ResultMoney_Anim::OnPlay(float delay) {
    QVATween::cancelAll(true);
    if (!m_skipInvisible)
        return;
    std::vector<Host::Label> inTurn = m_characters;
    // Spaces are dropped so that they take no turn and leave no gap in the rhythm.
    std::erase_if(inTurn, [](const Host::Label& character) { return character.Text() == " "; });
    if (m_reverse)
        std::ranges::reverse(inTurn);
    for (const Host::Label& character : inTurn)
        PopIn(character, std::exchange(delay, delay + m_delayTime));
}

void TMPro_ResultMoney_Anim::PopIn(QQuickItem* character, float delay) const {
    const auto pose = [character, fromScale = m_fromScale](float eased) {
        // Keeps an ease that overshoots from pushing scale or wash out of range.
        const float progress = std::clamp(eased, 0.0F, 1.0F);
        character->setOpacity(1);
        character->setScale(std::lerp(fromScale, 1.0F, progress));
        character->setProperty("wash", 1 - progress);
    };
    character->setOpacity(0);
    QVATween::value(character, 0, 1, m_unitTime)
        .SetDelay(delay)
        .SetEase(m_easeType)
        .SetOnUpdate(pose)
        .SetOnComplete([pose] { pose(1); });
}
