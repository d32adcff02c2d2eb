/*
 * Reads a JSON list of presets once, in the constructor, and afterwards looks sounds up by name.
 * Play and Stop both go through Find and hand the preset's clip to the SoundManager. The group
 * keeps no record of what is playing.
 */
#include "framework/sound/SoundGroup.h"

#include "framework/log/Debug.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/JsonAsset.h"
#include "host/Assets.h"
#include "host/audio/AudioClip.h"

#include <algorithm>

namespace {

std::string InSoundFolder(std::string_view name) {
    return fmt::format("Sounds/{}", name);
}

SoundPreset ReadPreset(const Gostop::JsonDictionary& json) {
    const float gain = json.HasKey("volume") ? json.GetFloat("volume") : 1;
    return {.name = json.GetString("name"),
            .type = json.GetEnum<SoundType>("type"),
            .clip = Host::AudioClip::Load(Host::Assets::Path(InSoundFolder(json.GetString("clip"))), gain)};
}

} // namespace

SoundGroup::SoundGroup(std::string_view groupName) {
    try {
        const auto group = LoadJsonAsset(InSoundFolder(groupName)).value_or(Gostop::JsonDictionary());
        for (const auto& preset : group.RequireList("presets").Items())
            m_soundPresetArray.push_back(ReadPreset(preset));
    } catch (const Gostop::JsonError& error) {
        // Presets are added one by one, so those read before the error stay usable: a fault in the
        // third of five leaves the first two.
        Debug::LogError("Cannot read the sound group {}: {}", groupName, error.what());
    }
}

Host::AudioSource* SoundGroup::Play(std::string_view name, float delay, bool loop, bool fadeIn) const {
    Debug::LogDebug("Play - {}", name);
    const SoundPreset* preset = Find(name);
    return preset ? SoundManager::Instance()->Play(preset->clip, preset->type, delay, loop, fadeIn) : nullptr;
}

void SoundGroup::Stop(std::string_view name, bool fadeOut) const {
    Debug::LogDebug("Stop - {}", name);
    // The manager matches by clip, so this ends every playing sound of the clip, however often it
    // was started.
    if (const SoundPreset* preset = Find(name))
        SoundManager::Instance()->Stop(preset->clip.get(), fadeOut);
}

// The pointer leads into the preset array, which nothing adds to after the constructor. Of two
// presets with the same name, the first wins.
const SoundPreset* SoundGroup::Find(std::string_view name) const {
    const auto preset = std::ranges::find(m_soundPresetArray, name, &SoundPreset::name);
    if (preset != m_soundPresetArray.end())
        return &*preset;
    Debug::LogError("not found sound - {}", name);
    return nullptr;
}
