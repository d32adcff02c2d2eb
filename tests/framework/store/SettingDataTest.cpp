/*
 * Follows settings between the SettingData object, the UserDefault store and the saved file.
 * Values set on the object reach the file only through Save, and values set in the store reach the
 * object only through Load, which also applies the music switch to a track already playing.
 */
#include "framework/store/SettingData.h"

#include "framework/sound/GlobalSoundList.h"
#include "framework/store/SV_Alarm.h"
#include "host/audio/AudioSource.h"
#include "support/AppTest.h"
#include "support/Files.h"

namespace {

class SettingDataTest : public AppTest {
protected:
    std::string Saved() const { return ContentsOf(options.dataDir / "settings.json"); }

    SettingData settings;
};

TEST_F(SettingDataTest, SavesOnlyWhatDiffersFromTheStore) {
    settings.Load();
    settings.SFX.SetValue(false);
    EXPECT_EQ(Saved(), "");
    settings.Save();
    EXPECT_EQ(Saved(), R"({"SFX_ON_LIVE_EMPTY":0,"DIFFICULTLY_LEVEL_LIVE_EMPTY":2,"#save":1})");

    UserDefault::SetBool(UserDefault::eKEY_BOOL::LOCAL_TERMS, true);
    // The flag was put in the store directly and no setting differs from it, so Save has no reason
    // to write the file.
    settings.Save();
    EXPECT_THAT(Saved(), testing::Not(testing::HasSubstr("LOCAL_TERMS"))) << "nothing changed, so nothing is flushed";
}

TEST_F(SettingDataTest, LoadReadsTheStoreAndDropsTheListeners) {
    QObject owner;
    // Load changes values under this listener, which fails the test if it is ever called.
    settings.Speed.OnValueChanged(&owner, [] { ADD_FAILURE(); });
    UserDefault::SetInt(UserDefault::eKEY_INT::DIFFICULTLY_LEVEL, 3);
    UserDefault::SetInt(UserDefault::eKEY_INT::GAME_SPEED, 9);
    UserDefault::SetBool(UserDefault::eKEY_BOOL::DECK_SORT_ON, false);
    settings.Load();

    EXPECT_EQ(settings.DifficultyLevel.Value(), DIFFICULTY_LEVEL::High);
    EXPECT_EQ(settings.Speed.Value(), GAME_SPEED::FAST) << "9 is no speed";
    // One stored key feeds both alignment switches.
    EXPECT_FALSE(settings.HandDeckAlign.Value() || settings.SubDeckAlign.Value());
    EXPECT_TRUE(settings.BGM.Value() && settings.SFX.Value() && settings.HandDeckSize.Value() &&
                settings.Mission.Value());
}

TEST_F(SettingDataTest, TheAlarmSwitchStartsFromItsOwnKey) {
    EXPECT_TRUE(SV_Alarm().Value());
    UserDefault::SetBool(UserDefault::eKEY_BOOL::ALARM_ON, false);
    EXPECT_FALSE(SV_Alarm().Value());
}

TEST_F(SettingDataTest, MusicStartedBeforeSignInFollowsTheUsersSwitch) {
    const Host::AudioSource* music = GlobalSoundList::PlayBGM();
    // The user has to be known before the switch is stored, or the value would land under another
    // user's key. The playing music ignores the stored value until Load.
    UserDefault::SetUserIdSource([] { return "ann"; });
    UserDefault::SetBool(UserDefault::eKEY_BOOL::BGM_ON, false);
    EXPECT_EQ(music->Volume(), 1);
    settings.Load();
    EXPECT_EQ(music->Volume(), 0);
}

} // namespace
