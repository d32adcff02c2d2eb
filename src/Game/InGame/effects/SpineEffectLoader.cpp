/*
 * Plays clips from the loaded set on two graphics, one for awaited effects and one for effects
 * that may overlap them. Both ways go through Play, which starts the clip, shows the overlay that
 * suits it and clears the graphic at the end. Until Load succeeds no effect has a clip.
 */
#include "Game/InGame/effects/SpineEffectLoader.h"

REGISTER_COMPONENT(SpineEffectLoader);

void SpineEffectLoader::Load(std::string_view assetName) {
    m_data = InGameEffectData_Spine::Load(assetName);
}

Host::Task<bool> SpineEffectLoader::ShowAsync(InGameEffectType type, Host::Vector3 position) {
    // Checked first, so a missing effect leaves the one now playing undisturbed.
    if (!ClipOf(type)) {
        Debug::LogError("[SpineEffectLoader] Sync Spine Not Exist :: {}", type);
        return Host::Ready(false);
    }
    // An effect that gets replaced does not close its overlay itself, so it is closed here.
    CloseAdditionalEffect();
    return Play(m_syncSkeletonGraphic, type, position);
}

void SpineEffectLoader::ShowEffect(InGameEffectType type, Host::Vector3 position) {
    if (ClipOf(type))
        Play(m_showSkeletonGraphic, type, position);
}

// The ranges follow the enum's order: Go3 to Go9 get the focus, while Go1 and Go2 get no overlay.
void SpineEffectLoader::ShowAdditionalEffect(InGameEffectType type) {
    using enum InGameEffectType;
    if (type == TrippleBomb)
        m_effectBoom->setVisible(true);
    else if (type == Chodan || type == Chungdan || type == Godori || type == Hongdan)
        m_effectCircle->setVisible(true);
    else if (type >= Go3 && type <= Go9)
        m_effectFocus->setVisible(true);
    else if (type >= Kwang3 && type <= KwangBi3)
        m_effectFlash->setVisible(true);
}

void SpineEffectLoader::CloseAdditionalEffect() {
    for (QQuickItem* overlay : {m_effectFlash, m_effectBoom, m_effectFocus, m_effectCircle})
        overlay->setVisible(false);
}

void SpineEffectLoader::Clear() {
    Tasks().End();
    m_syncSkeletonGraphic->Stop();
    m_showSkeletonGraphic->Stop();
    CloseAdditionalEffect();
}

const EffectClip* SpineEffectLoader::ClipOf(InGameEffectType type) const {
    return m_data ? m_data->GetData(type) : nullptr;
}

// The caller must have checked that ClipOf finds a clip, as it is dereferenced here.
Host::Task<bool> SpineEffectLoader::Play(EffectGraphic* graphic, InGameEffectType type, Host::Vector3 position) {
    const Host::Task<bool> played = graphic->Play(*ClipOf(type), m_data->defaultAnimationName, position);
    if (!played.IsPending())
        co_return false;
    Debug::LogVerb("Spine Animation Start : {}", type);
    ShowAdditionalEffect(type);
    // When cut short, it leaves the graphic alone, since a newer effect may already be playing on
    // it.
    if (!co_await played)
        co_return false;
    Debug::LogVerb("Spine Animation Complete {}", type);
    if (graphic == m_syncSkeletonGraphic)
        CloseAdditionalEffect();
    graphic->Stop();
    co_return true;
}
