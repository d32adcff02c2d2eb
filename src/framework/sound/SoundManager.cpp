/*
 * Holds a list of current sounds, each on a source borrowed from the pool, and one channel of
 * volume and switch for each sound type. A sound enters the list in Play and leaves it in
 * ReleaseFinished, which gives the source back. Stopping does not remove it: a later sweep, at the
 * next Play, Stop or frame, does.
 */
#include "framework/sound/SoundManager.h"

#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"

#include <algorithm>

// Only the switches come from the store; both volumes stay at 1 until they are set.
void SoundManager::OnCreateInstance() {
    ChannelOf(SoundType::BGM).on = UserDefault::GetBool(UserDefault::eKEY_BOOL::BGM_ON);
    ChannelOf(SoundType::SFX).on = UserDefault::GetBool(UserDefault::eKEY_BOOL::SFX_ON);
}

Host::AudioSource* SoundManager::Play(std::shared_ptr<Host::AudioClip> clip, SoundType soundType, float delay,
                                      bool loop, bool fadeIn) {
    if (!clip)
        return nullptr;
    // Sweeping first returns finished sources to the pool before one is taken out.
    ReleaseFinished();
    const auto [volume, on] = ChannelOf(soundType);
    SoundInfo& sound = m_soundInfoList.emplace_back(m_audioPool.Pop(), std::move(clip), soundType);
    // Switch and volume come before Play, so that the source does not start at the wrong loudness.
    sound.SetOn(on).SetVolume(volume).Play(delay, loop, fadeIn ? SoundEffect::FadeIn : SoundEffect::None);
    UpdateWhileFading();
    return &sound.Source();
}

void SoundManager::StopEach(bool fadeOut, auto matches) {
    // Finished sounds go first, since a fade begun on one would ask for frames to no purpose.
    ReleaseFinished();
    for (SoundInfo& sound : m_soundInfoList)
        if (matches(sound))
            sound.Stop(fadeOut ? SoundEffect::FadeOut : SoundEffect::None);
    UpdateWhileFading();
}

void SoundManager::Stop(const Host::AudioClip* clip, bool fadeOut) {
    StopEach(fadeOut, [clip](const SoundInfo& sound) { return sound.Source().Clip() == clip; });
}

void SoundManager::Stop(SoundType soundType, bool fadeOut) {
    StopEach(fadeOut, [soundType](const SoundInfo& sound) { return sound.Type() == soundType; });
}

void SoundManager::StopAll(bool fadeOut) {
    StopEach(fadeOut, [](const SoundInfo&) { return true; });
}

void SoundManager::SetVolume(SoundType soundType, float volume) {
    // The channel keeps the volume for later sounds; the loop brings it to the current ones.
    ChannelOf(soundType).volume = volume;
    for (SoundInfo& sound : m_soundInfoList)
        if (sound.Type() == soundType)
            sound.SetVolume(volume);
}

void SoundManager::SetOn(SoundType soundType, bool on) {
    Debug::LogDebug("{} ON: {}", soundType, on);
    ChannelOf(soundType).on = on;
    for (SoundInfo& sound : m_soundInfoList)
        if (sound.Type() == soundType)
            sound.SetOn(on);
}

// The order matters: an update may end a fade-out and stop its source, the sweep then collects it
// in the same frame, and the last call ends the updates if no fade is left.
void SoundManager::OnUpdate(float seconds) {
    for (SoundInfo& sound : m_soundInfoList)
        sound.Update(seconds);
    ReleaseFinished();
    UpdateWhileFading();
}

void SoundManager::ReleaseFinished() {
    // The predicate also does the returning. It runs once for each sound, so no source is pushed
    // twice.
    std::erase_if(m_soundInfoList, [this](const SoundInfo& sound) {
        if (sound.IsPlaying())
            return false;
        m_audioPool.Push(sound.Source());
        return true;
    });
}

// Only a fade needs frames: music alone must not keep an idle table awake.
void SoundManager::UpdateWhileFading() {
    SetUpdating(std::ranges::any_of(m_soundInfoList, &SoundInfo::IsFading));
}
