// A set of named sounds, read from Sounds/<name>.json among the assets.
#pragma once

#include "framework/sound/SoundInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SoundPreset {
    std::string name;
    SoundType type = SoundType::SFX;
    std::shared_ptr<Host::AudioClip> clip;
};

class SoundGroup {
public:
    // A group or clip that cannot be read is logged and stays silent.
    explicit SoundGroup(std::string_view groupName);

    // In the order of the file.
    const std::vector<SoundPreset>& Presets() const { return m_soundPresetArray; }

    // Plays a preset as music or as an effect, by its type, after `delay` seconds. An unknown name is logged and
    // gives null.
    Host::AudioSource* Play(std::string_view name, float delay = 0, bool loop = false, bool fadeIn = false) const;
    void Stop(std::string_view name, bool fadeOut = false) const;

private:
    const SoundPreset* Find(std::string_view name) const;

    std::vector<SoundPreset> m_soundPresetArray;
};
