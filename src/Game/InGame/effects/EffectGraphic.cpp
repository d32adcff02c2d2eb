#include "Game/InGame/effects/EffectGraphic.h"

#include "framework/widgets/Lettering.h"
#include "host/Clock.h"
#include "host/scene/Templates.h"

REGISTER_COMPONENT(EffectGraphic);

Host::Task<bool> EffectGraphic::Play(const EffectClip& clip, std::string_view animationName, Host::Vector3 position) {
    Stop();
    Host::SetWorldPosition(this, position);
    setVisible(true);
    m_effect = Host::Instantiate<Host::Animator>(clip.templateName, this, clip.properties);
    if (m_effect)
        DrawWordsAhead();
    return m_effect ? m_effect->Play(animationName) : Host::Ready(false);
}

void EffectGraphic::Stop() {
    const QPointer<Host::Animator> effect = std::exchange(m_effect, nullptr);
    setVisible(false);
    if (effect)
        Host::Destroy(effect);
}

// An effect's words are stamped on a while after it starts, and outlining one takes longer than the rest of a frame.
// The words still hidden are drawn ahead, one every other frame, while the effect's first moves play.
void EffectGraphic::DrawWordsAhead() const {
    std::vector<QPointer<Lettering>> words;
    for (Lettering* word : m_effect->findChildren<Lettering*>())
        if (!word->isVisible())
            words.emplace_back(word);
    if (words.empty())
        return;
    Host::Clock::EveryFrame(m_effect, [words = std::move(words), frame = 0](float) mutable {
        if (++frame % 2 != 0)
            return true;
        while (!words.empty()) {
            const QPointer<Lettering> word = words.back();
            words.pop_back();
            // One that has come on stage meanwhile draws nothing here.
            if (word && word->Prepare() > 0)
                break;
        }
        return !words.empty();
    });
}
