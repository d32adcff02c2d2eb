// The shipped clips measured as a player hears them over the table's music, each at its preset's volume.
#include "framework/sound/SoundGroup.h"
#include "host/audio/AudioClip.h"
#include "support/AppTest.h"
#include "support/Loudness.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <ranges>

namespace {

using Loudness::kOctaves;

// The sounds as the table plays them, each a preset of a group: what sounds on every turn, over the music.
const std::vector<std::string> kTurnCues{"Global/button", "InGameCommon/MyTurn", "InGameCommon/Choice_Noti_Show",
                                         "InGameCommon/Card_Hit", "InGameCommon/Card_Hit_Reverse",
                                         "InGameCommon/Card_Put", "InGameCommon/Card_Move",
                                         "InGameCommon/Suffle_To_Main", "InGameCommon/Tear",
                                         // A card of the mission taken.
                                         "InGameCommon/Card_Eat_Mission"};
const std::vector<std::string> kCards{"InGameCommon/Card_Hit",       "InGameCommon/Card_Hit_Reverse",
                                      "InGameCommon/Card_Put",       "InGameCommon/Card_Move",
                                      "InGameCommon/Suffle_To_Main", "InGameCommon/Card_Eat_Mission"};
// The landing of a card, on a card or on an empty spot.
const std::vector<std::string> kLandings{"InGameCommon/Card_Hit", "InGameCommon/Card_Hit_Reverse",
                                         "InGameCommon/Card_Put"};
const std::vector<std::string> kJingles{"InGameMy/LevelUp",
                                        "InGameMy/All_In",
                                        "InGameMy/Revive",
                                        "InGameCommon/Revive",
                                        "InGameCommon/Mission_Success",
                                        "InGameCommon/Win",
                                        "InGameCommon/Mission_Big_Show",
                                        "InGameCommon/Lose",
                                        "InGameCommon/Draw",
                                        "InGameCommon/Mission_Fail"};
// The effects' own sounds that every side shares, heard with the calls.
const std::vector<std::string> kCommonCalls{"InGameCommon/Bomb", "InGameCommon/Warning"};
const std::vector<const char*> kGroups{"Global", "InGameCommon", "InGameMy", "InGameOther"};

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

// A preset's file and the volume that it plays at, which is null when the preset names no file that plays.
struct Cue {
    std::filesystem::path path;
    float gain = 1;
};

class MixTest : public AppTest {
protected:
    // Read once for the whole suite, and dropped with it.
    static void TearDownTestSuite() {
        s_cues.reset();
        s_figures.clear();
    }

    // Each preset of the sound groups, by group and name, read at its volume. A source plays no louder than its
    // file, so a volume over 1 is heard as 1.
    static Figures& Clip(const std::string& cue) {
        const auto [figures, isNew] = s_figures.try_emplace(cue);
        if (const auto& file = Clips().at(cue); isNew && file)
            figures->second.sound = Loudness::Read(file->path, std::min(file->gain, 1.0F));
        // A clip that cannot be read would pass every check as silence, so every test that hears it fails.
        const auto& channels = figures->second.sound.channels;
        EXPECT_TRUE(!channels.empty() && channels.front().size() > 441) << cue << " cannot be heard";
        return figures->second;
    }

    static double Loudest(const std::string& cue) { return Clip(cue).Loudest().lufs; }

    static const std::map<std::string, std::optional<Cue>>& Clips() {
        if (!s_cues) {
            s_cues.emplace();
            for (const char* name : kGroups)
                for (const SoundGroup group(name); const SoundPreset& preset : group.Presets())
                    s_cues->emplace(fmt::format("{}/{}", name, preset.name),
                                    preset.clip ? std::optional(Cue{preset.clip->Path(), preset.clip->Gain()})
                                                : std::nullopt);
        }
        return *s_cues;
    }

    // The table plays the first music of the app's group.
    static std::string TableMusicCue() {
        const auto presets = SoundGroup("Global").Presets();
        return "Global/" + std::ranges::find(presets, SoundType::BGM, &SoundPreset::type)->name;
    }

    static Loudness::Level TableMusic() { return Loudness::Typical(Clip(TableMusicCue()).sound); }

    // The opponent's calls, and the player's: every preset of the players' groups that is not a jingle.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const char* name : {"InGameMy", "InGameOther"})
            for (const SoundGroup group(name); const SoundPreset& preset : group.Presets())
                if (const auto cue = fmt::format("{}/{}", name, preset.name);
                    std::ranges::find(kJingles, cue) == kJingles.end())
                    calls.push_back(cue);
        return calls;
    }

    static double Spread(const std::vector<std::string>& cues) {
        const auto [quietest, loudest] = std::ranges::minmax(cues | std::views::transform(Loudest));
        return loudest - quietest;
    }

    static std::string Levels(const std::vector<std::string>& cues) {
        std::string text;
        for (const auto& cue : cues)
            text += fmt::format("{} {:.1f}, ", cue, Loudest(cue));
        return text;
    }

    static std::optional<std::map<std::string, std::optional<Cue>>> s_cues;
    static std::map<std::string, Figures> s_figures;
};

TEST_F(MixTest, EveryCueOfATurnIsHeardOverTheMusicInItsOwnBand) {
    const auto music = TableMusic();
    fmt::print("table music {:.1f} LUFS\n", music.lufs);
    for (const auto& cue : kTurnCues) {
        const auto& loudest = Clip(cue).Loudest();
        EXPECT_GE(loudest.lufs - music.lufs, 3) << cue << " at " << loudest.lufs << " LUFS";
        const auto strongest = std::ranges::max_element(loudest.bands) - loudest.bands.begin();
        EXPECT_GE(loudest.bands[strongest] - music.bands[strongest], 6)
            << cue << " in the band of " << kOctaves[strongest] << " Hz";
        fmt::print("{} {:.1f} LUFS, {:+.1f} over the music, {:+.1f} in its band of {} Hz\n", cue, loudest.lufs,
                   loudest.lufs - music.lufs, loudest.bands[strongest] - music.bands[strongest], kOctaves[strongest]);
    }
    auto calls = Calls();
    calls.insert(calls.end(), kCommonCalls.begin(), kCommonCalls.end());
    for (const auto& cue : calls)
        EXPECT_GE(Loudest(cue) - music.lufs, 6) << cue;
    for (const auto& cue : kJingles)
        EXPECT_GE(Loudest(cue) - music.lufs, 6) << cue;
    const auto over = [&](const std::vector<std::string>& cues) {
        const auto [quietest, loudest] = std::ranges::minmax(cues | std::views::transform(Loudest));
        return fmt::format("{:+.1f} to {:+.1f}", quietest - music.lufs, loudest - music.lufs);
    };
    fmt::print("calls {} over the music, jingles {}\n", over(calls), over(kJingles));
}

TEST_F(MixTest, SoundsOfOneKindMatchInLoudness) {
    EXPECT_LE(Spread(kLandings), 2) << Levels(kLandings);
    EXPECT_LE(Spread(kCards), 8) << Levels(kCards);
    EXPECT_LE(Spread(kJingles), 4) << Levels(kJingles);

    std::vector<double> calls;
    std::ranges::transform(Calls(), std::back_inserter(calls), Loudest);
    std::ranges::nth_element(calls, calls.begin() + calls.size() / 2);
    const double tear = Loudest("InGameCommon/Tear");
    EXPECT_NEAR(tear, calls[calls.size() / 2], 2);
    fmt::print("landings spread {:.1f} dB, cards {:.1f}, jingles {:.1f}; tear {:+.1f} against the calls' median\n",
               Spread(kLandings), Spread(kCards), Spread(kJingles), tear - calls[calls.size() / 2]);
}

TEST_F(MixTest, CallsAreNotBoomyTheCardLandsBrightAndPaperTearsAsNoise) {
    double boomiest = 0;
    for (const auto& cue : Calls()) {
        const double share = Loudness::ShareBelow(Clip(cue).sound, 100);
        EXPECT_LT(share, 0.15) << cue;
        boomiest = std::max(boomiest, share);
    }
    const double centre = Loudness::SpectralCentre(Clip("InGameCommon/Card_Put").sound);
    EXPECT_GE(centre, 800);
    const double tones = Loudness::ToneShare(Clip("InGameCommon/Tear").sound);
    EXPECT_LT(tones, 0.1);
    fmt::print("calls at most {:.0f} % below 100 Hz; card_put's centre {:.0f} Hz; tear {:.0f} % tones\n",
               100 * boomiest, centre, 100 * tones);
}

TEST_F(MixTest, TwoClipsAtOnceOverTheMusicStayUnderFullScale) {
    std::vector<double> peaks;
    for (const auto& [cue, clip] : Clips()) {
        peaks.push_back(std::pow(10, Loudness::Peak(Clip(cue).sound) / 20));
        EXPECT_LE(20 * std::log10(peaks.back()), -6) << cue;
    }
    const double music = std::pow(10, Loudness::Peak(Clip(TableMusicCue()).sound) / 20);
    std::ranges::sort(peaks, std::greater{});
    EXPECT_LE(peaks[0] + peaks[1] + music, 1);
    fmt::print("highest peaks {:.2f} and {:.2f} dBFS, the music's {:.2f}, together {:.2f}\n", 20 * std::log10(peaks[0]),
               20 * std::log10(peaks[1]), 20 * std::log10(music), 20 * std::log10(peaks[0] + peaks[1] + music));
}

std::optional<std::map<std::string, std::optional<Cue>>> MixTest::s_cues;
std::map<std::string, Figures> MixTest::s_figures;

} // namespace
