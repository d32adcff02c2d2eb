#include "Game/InGame/effects/EffectGraphic.h"

#include "host/scene/Templates.h"

REGISTER_COMPONENT(EffectGraphic);

Host::Task<bool> EffectGraphic::Play(const EffectClip& clip, std::string_view animationName, Host::Vector3 position) {
    Stop();
    Host::SetWorldPosition(this, position);
    setVisible(true);
    m_effect = Host::Instantiate<Host::Animator>(clip.templateName, this, clip.properties);
    return m_effect ? m_effect->Play(animationName) : Host::Ready(false);
}

void EffectGraphic::Stop() {
    const QPointer<Host::Animator> effect = std::exchange(m_effect, nullptr);
    setVisible(false);
    if (effect)
        Host::Destroy(effect);
}
