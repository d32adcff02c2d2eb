/*
 * Plays the app-wide sounds by name from one sound group kept per app, and keeps track of a single
 * piece of music among them. PlayBGM and PlayIntroBGM both go through PlayMusic, which lets the
 * same music go on and otherwise asks for the old to fade out before it starts the new.
 */
#include "framework/sound/GlobalSoundList.h"

#include "framework/sound/SoundGroup.h"
#include "host/PerApp.h"
#include "host/audio/AudioSource.h"

#include <algorithm>

namespace {

constexpr std::string_view kIntroMusic = "Boot";
constexpr std::string_view kButtonSound = "button";

struct Sounds {
    SoundGroup soundGroup{"Global"};
    std::string prevBgmSoundName;
    QPointer<Host::AudioSource> currentBGMAudioSource;
    const Host::AudioClip* currentBGMClip = nullptr;

    // Null once the music has been stopped, by whomever: the pool may have given its source to another sound since.
    Host::AudioSource* PlayingMusic() const {
        const auto& source = currentBGMAudioSource;
        return source && source->IsPlaying() && source->Clip() == currentBGMClip ? source : nullptr;
    }
};

Sounds& State() {
    return Host::PerApp<Sounds>();
}

Host::AudioSource* PlayMusic(std::string_view name) {
    Sounds& state = State();
    // The name alone is not enough: it stays after StopIntroBGM, and the music must then start
    // again.
    if (state.prevBgmSoundName == name && state.PlayingMusic())
        return state.PlayingMusic();
    // Clears the remembered name, so the new one is stored only afterwards.
    GlobalSoundList::StopBGM();
    auto* source = state.soundGroup.Play(name, 0, true);
    state.prevBgmSoundName = name;
    state.currentBGMAudioSource = source;
    state.currentBGMClip = source ? source->Clip() : nullptr;
    return source;
}

} // namespace

Host::AudioSource* GlobalSoundList::PlayBGM(Gostop::EVENT_STAGE) {
    const auto& presets = State().soundGroup.Presets();
    const auto music = std::ranges::find(presets, SoundType::BGM, &SoundPreset::type);
    // With no music among the presets, whatever is playing goes on.
    return music != presets.end() ? PlayMusic(music->name) : nullptr;
}

void GlobalSoundList::StopBGM() {
    // The name is cleared as it is taken, so a second call stops nothing.
    if (const std::string name = std::exchange(State().prevBgmSoundName, {}); !name.empty())
        Stop(name, true);
}

Host::AudioSource* GlobalSoundList::PlayIntroBGM() {
    return PlayMusic(kIntroMusic);
}

void GlobalSoundList::StopIntroBGM() {
    // Stops the source directly, without the fade that StopBGM asks for, and does nothing once the
    // music has ended or its source plays another clip.
    if (auto* source = State().PlayingMusic())
        source->Stop();
}

void GlobalSoundList::PlayButtonSound() {
    Play(kButtonSound);
}

Host::AudioSource* GlobalSoundList::Play(std::string_view name, float delay, bool loop, bool fadeIn) {
    return State().soundGroup.Play(name, delay, loop, fadeIn);
}

void GlobalSoundList::Stop(std::string_view name, bool fadeOut) {
    State().soundGroup.Stop(name, fadeOut);
}
