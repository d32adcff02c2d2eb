/*
 * Plays a synthesized tone through the sound layer and checks what comes out. With the loopback
 * device open, Hear moves clock and mixer forward together and measures loudness, so the device is
 * opened before the first Hear. Without it, time moves through driver.Wait and the returned
 * sources are asked whether they play and how loud they are. Fades and volumes are compared as a
 * ratio to a full-volume measurement, which keeps the tone's own level out of the numbers.
 */
#include "framework/sound/GlobalSoundList.h"
#include "framework/sound/SoundGroup.h"
#include "framework/sound/SoundManager.h"
#include "host/Assets.h"
#include "host/Clock.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "support/AppTest.h"

#include <cmath>
#include <numeric>
#include <sndfile.hh>

using namespace std::chrono_literals;
using Host::AudioDevice;
using enum SoundType;

namespace {

class SoundTest : public AppTest {
protected:
    static SoundManager& Sound() { return *SoundManager::Instance(); }

    // A steady 440 Hz.
    std::shared_ptr<Host::AudioClip> Tone(float gain = 1, std::chrono::milliseconds length = 500ms) const {
        const auto path = options.dataDir / "tone.wav";
        std::vector<float> samples(AudioDevice::kLoopbackRate * length.count() / 1000);
        // The quarter amplitude gives a loudness of about 0.18 in Hear, clear of the 0.1 that the
        // tests take as the mark of a sounding tone.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::sin(2 * std::numbers::pi * 440 * i / AudioDevice::kLoopbackRate) / 4;
        // The handle is a temporary, so the file is closed at the end of this statement, before
        // Load opens it.
        SndfileHandle(path.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, AudioDevice::kLoopbackRate)
            .write(samples.data(), std::ssize(samples));
        return Host::AudioClip::Load(path, gain);
    }

    // Lets clock and mixer run together, and gives the loudness of the last frame.
    static float Hear(std::chrono::milliseconds length) {
        std::vector<float> frame;
        // Works in whole 20 ms frames, so 500ms is 25 of them and an odd rest is rounded up. The
        // length must be positive, or the empty frame below makes the result 0/0.
        for (; length > 0ms; length -= 20ms) {
            Host::Clock::Step(20ms);
            frame = AudioDevice::Instance()->Render(20ms);
        }
        return std::sqrt(std::inner_product(frame.begin(), frame.end(), frame.begin(), 0.0F) / frame.size());
    }
};

TEST_F(SoundTest, FadesAreHeardToTakeASecond) {
    AudioDevice::OpenLoopback();
    Hear(20ms);
    const auto* source = Sound().PlayBGM(Tone(), 0, true, true);
    // Halfway through a one-second fade the ratio is about 0.5. The next 600 ms end at 1100 ms,
    // past the fade, and the 500 ms tone is still heard there only because it loops.
    const float rising = Hear(500ms);
    const float full = Hear(600ms);
    ASSERT_GT(full, 0.1F);
    EXPECT_NEAR(rising / full, 0.5, 0.07);

    Sound().Stop(BGM, true);
    EXPECT_NEAR(Hear(500ms) / full, 0.5, 0.07);
    EXPECT_TRUE(source->IsPlaying());
    // 500 + 560 ms is just past the second, when the source must have stopped and not merely gone
    // silent.
    EXPECT_LT(Hear(560ms), 0.001F);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, StreamedSoundPlaysOnceOrLoopsWithoutAGap) {
    AudioDevice::OpenLoopback();
    for (const bool loop : {false, true}) {
        Host::AudioSource source;
        source.Play(Tone(1, 3s), loop);
        // Each 20 ms frame is judged alone, so one quiet frame at a loop seam fails. Seven seconds
        // take the 3 s clip over two seams, at 3 s and 6 s.
        for (auto time = 20ms; time < 7s; time += 20ms)
            ASSERT_EQ(Hear(20ms) > 0.1F, loop || time <= 3s) << time.count();
    }
}

TEST_F(SoundTest, DelayGainSwitchAndPauseAreHeard) {
    AudioDevice::OpenLoopback();
    Sound().PlaySFX(Tone(), 0.2F);
    // The delay is in seconds: silence at 160 ms, sound at 300 ms, and silence again at 800 ms,
    // since the tone ends at 200 + 500 ms.
    EXPECT_LT(Hear(160ms), 0.001F);
    const float full = Hear(140ms);
    ASSERT_GT(full, 0.1F);
    EXPECT_LT(Hear(500ms), 0.001F);

    Sound().Play(Tone(0.5F), BGM, 0, true);
    Sound().SetSFXOn(false);
    EXPECT_NEAR(Hear(100ms) / full, 0.5, 0.03);
    Sound().SetBGMOn(false);
    EXPECT_LT(Hear(100ms), 0.001F);
    Sound().SetBGMOn(true);
    Sound().SetBGMVolume(0.5F);
    // The clip's gain and the music volume multiply, 0.5 * 0.5. The music is heard again without a
    // new Play, so the switch only mutes it.
    EXPECT_NEAR(Hear(100ms) / full, 0.25, 0.03);
    app->SetPaused(true);
    EXPECT_LT(Hear(100ms), 0.001F);
}

TEST_F(SoundTest, WithoutADeviceSoundsKeepTheirTimingAndSourcesAreReused) {
    const auto tone = Tone();
    Sound().SetSFXOn(false);
    const auto* delayed = Sound().Play(tone, SFX, 1);
    const auto* prompt = Sound().Play(tone, SFX);
    EXPECT_FALSE(AudioDevice::Instance()->IsOpen());
    // The first source is still waiting out its delay and counts as taken, so this sound gets a
    // second one.
    EXPECT_EQ(prompt->objectName(), "#2");
    EXPECT_EQ(prompt->Volume(), 0);

    // At 450 ms the 500 ms tone still plays and at 550 ms it is over, though nothing has been
    // rendered.
    driver.Wait(450);
    EXPECT_TRUE(prompt->IsPlaying());
    driver.Wait(100);
    EXPECT_FALSE(prompt->IsPlaying());
    EXPECT_EQ(Sound().Play(tone, SFX), prompt) << "a source that waits out its delay is taken";

    Sound().Stop(tone.get());
    // This ends at 1150 ms, past the delayed start at 1000 ms but within the tone, so a start that
    // was not cancelled would show.
    driver.Wait(600);
    EXPECT_FALSE(delayed->IsPlaying()) << "stopped before its start";
}

TEST_F(SoundTest, OneTrackPlaysAtATimeAndAStoppedOneStartsAgain) {
    const auto* intro = GlobalSoundList::PlayIntroBGM();
    const auto* table = GlobalSoundList::PlayBGM();
    EXPECT_EQ(GlobalSoundList::PlayBGM(), table);
    driver.Wait(1100);
    EXPECT_FALSE(intro->IsPlaying());
    EXPECT_TRUE(table->IsPlaying());

    for (const auto stop : {GlobalSoundList::StopBGM, GlobalSoundList::StopIntroBGM}) {
        stop();
        const auto* again = GlobalSoundList::PlayBGM();
        // Longer than a one-second fade, so a fade-out left over from the stop would have silenced
        // or ended the restarted track by now.
        driver.Wait(1100);
        EXPECT_TRUE(again->IsPlaying());
        EXPECT_EQ(again->Volume(), 1);
    }
}

TEST_F(SoundTest, StoppingFinishedMusicSparesTheEffectThatTookItsSource) {
    const auto* music = GlobalSoundList::PlayIntroBGM();
    Sound().StopAll();
    const auto* effect = Sound().Play(Tone(), SFX);
    // The rest proves something only if the effect really got the source that the music had.
    ASSERT_EQ(effect, music);
    GlobalSoundList::StopIntroBGM();
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(SoundTest, AButtonClicks) {
    AudioDevice::OpenLoopback();
    Make(R"(Button { objectName: "ok"; width: 200; height: 200; QuickButtonSound {} })");
    ASSERT_TRUE(driver.Tap("ok"));
    EXPECT_GT(Hear(20ms), 0.01F);
}

TEST_F(SoundTest, EveryShippedPresetLoadsAndAMissingOneIsOnlyLogged) {
    for (const auto& file : std::filesystem::directory_iterator(Host::Assets::Path("Sounds"))) {
        if (file.path().extension() != ".json")
            continue;
        const SoundGroup group(file.path().stem().native());
        EXPECT_FALSE(group.Presets().empty());
        for (const SoundPreset& preset : group.Presets())
            EXPECT_TRUE(preset.clip && preset.clip->Length() > 0.01) << preset.name;
    }
    EXPECT_EQ(SoundGroup("Missing").Play("anything"), nullptr);
    // The whole list must match, so these two errors, the group's and then the sound's, are the
    // only ones allowed.
    EXPECT_THAT(driver.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Missing"), testing::EndsWith("not found sound - anything")));
}

} // namespace
