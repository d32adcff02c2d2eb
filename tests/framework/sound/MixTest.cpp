// The shipped clips measured as a player hears them over the table's music, each at its preset's volume.
#include "framework/sound/SoundGroup.h"
#include "host/audio/AudioClip.h"
#include "support/AppTest.h"
#include "support/Loudness.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <ranges>

namespace {

using Loudness::kOctaves;

// What sounds on every turn, over the music.
const std::vector<std::string> kTurnCues{"button",   "my_turn",   "notice",     "card_hit", "card_hit_reverse",
                                         "card_put", "card_move", "card_stack", "tear"};
const std::vector<std::string> kCards{"card_hit", "card_hit_reverse", "card_put", "card_move", "card_stack"};
// The landing of a card, on a card or on an empty spot.
const std::vector<std::string> kLandings{"card_hit", "card_hit_reverse", "card_put"};
const std::vector<std::string> kJingles{"level_up",     "all_in", "revive", "mission_success", "win",
                                        "mission_show", "lose",   "draw",   "mission_fail"};

// Sines of frequency and amplitude added together, or white noise for a frequency of 0, in as many channels as asked.
Loudness::Sound Signal(const std::vector<std::pair<double, double>>& parts, double seconds = 2, int channels = 1) {
    constexpr int kRate = 44'100;
    std::mt19937 random(7);
    std::normal_distribution<double> noise;
    std::vector<double> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        for (const auto& [hertz, amplitude] : parts)
            samples[i] += amplitude * (hertz > 0 ? std::sin(2 * std::numbers::pi * hertz * i / kRate) : noise(random));
    return {.rate = kRate, .channels = std::vector(channels, samples)};
}

TEST(LoudnessTest, KnownSignalsReadAsOnTheMeters) {
    struct Case {
        Loudness::Sound signal;
        double loudness;
    };
    // The meters' reference is a full-scale sine of 1 kHz in one channel at -3.0 LUFS; the weighting lifts the highs
    // by 4 dB and cuts 20 Hz by 13 dB; channels add up; a burst is heard over the whole window.
    const std::vector<Case> cases{{Signal({{1000, 1}}), -3.0},
                                  {Signal({{4000, 0.1}}), -19.7},
                                  {Signal({{20, 1}}), -17.0},
                                  {Signal({{1000, 1}}, 2, 2), 0},
                                  {Signal({{1000, 1}}, 0.1), -9.0}};
    for (const auto& [signal, loudness] : cases)
        EXPECT_NEAR(Loudness::Loudest(signal).lufs, loudness, 0.1) << loudness;

    const auto tone = Signal({{1000, 1}});
    const auto band = std::ranges::find(kOctaves, 1000) - kOctaves.begin();
    EXPECT_NEAR(Loudness::Loudest(tone).bands[band], -3.0, 0.1);
    const auto typical = Loudness::Typical(tone);
    EXPECT_NEAR(typical.lufs, -3.0, 0.1);
    EXPECT_NEAR(typical.bands[band], -3.0, 0.1);
    EXPECT_LT(typical.bands[band + 1], -20);

    EXPECT_NEAR(Loudness::Peak(Signal({{1000, 0.5}})), -6.02, 0.01);
    EXPECT_NEAR(Loudness::ShareBelow(Signal({{50, 1}, {1000, 1}}), 100), 0.5, 0.01);
    EXPECT_NEAR(Loudness::SpectralCentre(Signal({{500, 1}, {1500, 1}})), 1000, 10);
    EXPECT_LT(Loudness::ToneShare(Signal({{0, 0.1}})), 0.05);
    EXPECT_GT(Loudness::ToneShare(Signal({{700, 0.1}, {2100, 0.05}, {0, 0.001}})), 0.9);
}

// A clip, and its loudest 400 ms once asked for.
struct Figures {
    Loudness::Sound sound;
    std::optional<Loudness::Level> loudest;

    const Loudness::Level& Loudest() {
        if (!loudest)
            loudest = Loudness::Loudest(sound);
        return *loudest;
    }
};

class MixTest : public AppTest {
protected:
    // Each clip of the sound groups, by file name, read at the volume of its preset.
    static Figures& Clip(const std::string& name) {
        static std::map<std::string, Figures> figures;
        if (!figures.contains(name)) {
            const auto& clip = *Clips().at(name);
            figures[name].sound = Loudness::Read(clip.Path(), clip.Gain());
            // A clip that cannot be read would pass every check as silence.
            const auto& channels = figures[name].sound.channels;
            EXPECT_TRUE(!channels.empty() && channels.front().size() > 441) << name;
        }
        return figures[name];
    }

    static double Loudest(const std::string& name) { return Clip(name).Loudest().lufs; }

    static const std::map<std::string, std::shared_ptr<Host::AudioClip>>& Clips() {
        static const auto clips = [] {
            std::map<std::string, std::shared_ptr<Host::AudioClip>> clips;
            for (const char* name : {"Global", "InGameCommon", "InGameMy", "InGameOther"})
                for (const SoundGroup group(name); const SoundPreset& preset : group.Presets()) {
                    if (preset.clip)
                        clips.emplace(preset.clip->Name(), preset.clip);
                    else
                        ADD_FAILURE() << "no clip for " << preset.name;
                }
            return clips;
        }();
        return clips;
    }

    // The table plays the first music of the app's group.
    static Loudness::Level TableMusic() {
        const auto presets = SoundGroup("Global").Presets();
        const auto music = std::ranges::find(presets, SoundType::BGM, &SoundPreset::type);
        return Loudness::Typical(Clip(music->clip->Name()).sound);
    }

    // The opponent's calls, and the player's: every clip of the players' groups that is not a jingle.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const char* name : {"InGameMy", "InGameOther"})
            for (const SoundGroup group(name); const SoundPreset& preset : group.Presets())
                if (preset.clip && std::ranges::find(kJingles, preset.clip->Name()) == kJingles.end())
                    calls.push_back(preset.clip->Name());
        return calls;
    }

    static double Spread(const std::vector<std::string>& names) {
        const auto [quietest, loudest] = std::ranges::minmax(names | std::views::transform(Loudest));
        return loudest - quietest;
    }

    static std::string Levels(const std::vector<std::string>& names) {
        std::string text;
        for (const auto& name : names)
            text += fmt::format("{} {:.1f}, ", name, Loudest(name));
        return text;
    }
};

TEST_F(MixTest, EveryCueOfATurnIsHeardOverTheMusicInItsOwnBand) {
    const auto music = TableMusic();
    for (const auto& cue : kTurnCues) {
        const auto& loudest = Clip(cue).Loudest();
        EXPECT_GE(loudest.lufs - music.lufs, 3) << cue << " at " << loudest.lufs << " LUFS";
        const auto strongest = std::ranges::max_element(loudest.bands) - loudest.bands.begin();
        EXPECT_GE(loudest.bands[strongest] - music.bands[strongest], 6)
            << cue << " in the band of " << kOctaves[strongest] << " Hz";
    }
    for (const auto& name : Calls())
        EXPECT_GE(Loudest(name) - music.lufs, 6) << name;
    for (const auto& name : kJingles)
        EXPECT_GE(Loudest(name) - music.lufs, 6) << name;
}

TEST_F(MixTest, SoundsOfOneKindMatchInLoudness) {
    EXPECT_LE(Spread(kLandings), 2) << Levels(kLandings);
    EXPECT_LE(Spread(kCards), 8) << Levels(kCards);
    EXPECT_LE(Spread(kJingles), 4) << Levels(kJingles);

    std::vector<double> calls;
    std::ranges::transform(Calls(), std::back_inserter(calls), Loudest);
    std::ranges::nth_element(calls, calls.begin() + calls.size() / 2);
    EXPECT_NEAR(Loudest("tear"), calls[calls.size() / 2], 2);
}

TEST_F(MixTest, CallsAreNotBoomyTheCardLandsBrightAndPaperTearsAsNoise) {
    for (const auto& name : Calls())
        EXPECT_LT(Loudness::ShareBelow(Clip(name).sound, 100), 0.15) << name;
    EXPECT_GE(Loudness::SpectralCentre(Clip("card_put").sound), 800);
    EXPECT_LT(Loudness::ToneShare(Clip("tear").sound), 0.1);
}

TEST_F(MixTest, TwoClipsAtOnceStayUnderFullScale) {
    for (const auto& [name, clip] : Clips())
        EXPECT_LE(Loudness::Peak(Clip(name).sound), -6) << name;
}

} // namespace
