// Plays every sound of the app on pooled sources, under the music and effects switches and volumes.
#pragma once

#include "framework/Singleton.h"
#include "framework/sound/AudioPool.h"
#include "framework/sound/SoundInfo.h"

#include <array>
#include <memory>
#include <vector>

class SoundManager : public Vosk::SingletonMono<SoundManager> {
public:
    // Plays with the type's volume and switch after `delay` seconds. Null without a clip. The source goes back to the
    // pool when the sound is over, and then plays other sounds.
    Host::AudioSource* Play(std::shared_ptr<Host::AudioClip> clip, SoundType soundType, float delay = 0,
                            bool loop = false, bool fadeIn = false);
    Host::AudioSource* PlayBGM(std::shared_ptr<Host::AudioClip> clip, float delay = 0, bool loop = false,
                               bool fadeIn = false) {
        return Play(std::move(clip), SoundType::BGM, delay, loop, fadeIn);
    }
    Host::AudioSource* PlaySFX(std::shared_ptr<Host::AudioClip> clip, float delay = 0, bool loop = false,
                               bool fadeIn = false) {
        return Play(std::move(clip), SoundType::SFX, delay, loop, fadeIn);
    }

    void Stop(const Host::AudioClip* clip, bool fadeOut = false);
    void Stop(SoundType soundType, bool fadeOut = false);
    void StopAll(bool fadeOut = false);

    // These apply to the sounds that are playing too. They do not write the store.
    void SetBGMVolume(float volume) { SetVolume(SoundType::BGM, volume); }
    void SetSFXVolume(float volume) { SetVolume(SoundType::SFX, volume); }
    void SetBGMOn(bool on) { SetOn(SoundType::BGM, on); }
    void SetSFXOn(bool on) { SetOn(SoundType::SFX, on); }

protected:
    void OnCreateInstance() override;
    void OnUpdate(float seconds) override;

private:
    struct Channel {
        float volume = 1;
        bool on = true;
    };

    Channel& ChannelOf(SoundType type) { return m_channels.at(static_cast<std::size_t>(type)); }
    void SetVolume(SoundType soundType, float volume);
    void SetOn(SoundType soundType, bool on);
    void StopEach(bool fadeOut, auto matches);
    void ReleaseFinished();
    void UpdateWhileFading();

    std::array<Channel, 2> m_channels;
    AudioPool m_audioPool;
    std::vector<SoundInfo> m_soundInfoList;
};
