/*
 * Changes the menu's settings and checks when and where each takes effect. Sound, speed and the
 * hand's side follow at once, missions and the floor wait for the next game, and the alarm has to
 * agree in the toggle, both records, the local policy data and the push topic. The fixture reads
 * the toggles from the widget tree and listens by rendering samples from a loopback audio device.
 * A second OpenMenu within a test serves as the restart that settings must survive.
 */
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/cards/CardConst.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/decks/MyHandDeck.h"
#include "framework/sound/GlobalSoundList.h"
#include "framework/toast/Toast.h"
#include "framework/toast/ToastPopup.h"
#include "framework/widgets/Toggle.h"
#include "host/audio/AudioDevice.h"
#include "journeys/menu/MenuTest.h"
#include "platform/local/cloud/LocalCloud.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

class MenuSettingsTest : public MenuTest {
protected:
    // Hidden toggles are left out. The names come in widget order, so compare them with an
    // unordered matcher or with an earlier result of this same function.
    static std::vector<std::string> TogglesOn() {
        std::vector<std::string> names;
        for (const Toggle* toggle : SettingLayer::Instance()->findChildren<Toggle*>())
            if (toggle->isVisible() && toggle->IsOn())
                names.push_back(toggle->objectName().toStdString());
        return names;
    }

    // The mixer first plays out what the taps have started.
    static bool HearsAnything(const std::function<void()>& cause = [] {}) {
        Host::AudioDevice::Instance()->Render(3s);
        cause();
        // Listens to the 300 ms after the cause; one sample beyond 0.002 either way counts as
        // sound, and anything fainter as silence.
        return std::ranges::any_of(Host::AudioDevice::Instance()->Render(300ms),
                                   [](float sample) { return std::abs(sample) > 0.002F; });
    }

    // HearsAnything pulls its samples from this loopback, so it has to be open before a test
    // listens.
    void OnStarted() override { Host::AudioDevice::OpenLoopback(); }

    // Reads the topics file afresh on each call. A topic that is absent counts as unsubscribed,
    // just like one whose value is not true.
    bool IsSubscribed() const {
        const Platform::DeviceFile topics(app->DataDir() / Platform::LocalCloud::kPushTopicsFile);
        const boost::json::value* topic = topics.Find("Zph_Alder_live_aos");
        return topic && *topic == true;
    }

    void ExpectAlarm(bool isOn) const {
        // The count is compared with the flag as 1 or 0, so a second visible alarm toggle that is
        // on would fail as well.
        EXPECT_EQ(std::ranges::count(TogglesOn(), "alarm"), isOn);
        EXPECT_EQ(Player().pushNotificationEnabled, isOn);
        EXPECT_EQ(CloudRecord().pushNotificationEnabled, isOn);
        EXPECT_EQ(GameData::localPolicyTermsData().LocalPushNotificationEnabled(), isOn);
        EXPECT_EQ(IsSubscribed(), isOn);
    }
};

TEST_F(MenuSettingsTest, EverySettingSurvivesARestart) {
    OpenMenu();
    Snap("menu");
    EXPECT_THAT(TogglesOn(), UnorderedElementsAre("music", "effects", "difficultyMiddle", "speedFast", "handBig",
                                                  "handLeft", "floorScattered", "missionOn"));
    // Music and effects are switches that go off, while the others are choices within a group: of
    // difficultyLow and difficultyHigh only the later tap stays. Eight toggles on become six.
    Tap({"music", "effects", "difficultyLow", "difficultyHigh", "speedSlow", "handSmall", "handRight", "floorStraight",
         "missionOff"});
    const auto changed =
        UnorderedElementsAre("difficultyHigh", "speedSlow", "handSmall", "handRight", "floorStraight", "missionOff");
    EXPECT_THAT(TogglesOn(), changed);
    Snap("menu-changed");

    OpenMenu();
    EXPECT_THAT(TogglesOn(), changed);
    EXPECT_EQ(GameData::SettingData().DifficultyLevel.Value(), DIFFICULTY_LEVEL::High);
    EXPECT_FALSE(GameData::SettingData().HandDeckSize.Value());
    // Effects were switched off before the restart, so the button sound must stay silent after it.
    EXPECT_FALSE(HearsAnything(GlobalSoundList::PlayButtonSound));

    // The choice in force stays chosen when it is tapped again.
    Tap({"speedSlow", "handRight"});
    EXPECT_THAT(TogglesOn(), changed);
}

TEST_F(MenuSettingsTest, SoundSpeedAndTheHandFollowAtOnce) {
    OpenMenu();
    EXPECT_TRUE(HearsAnything());
    Tap({"music"});
    EXPECT_FALSE(HearsAnything());
    // Opening the menu again must not bring back the music that was switched off.
    EXPECT_FALSE(HearsAnything([] { SettingLayer::Instance()->OpenPopup(); }));
    EXPECT_TRUE(HearsAnything(GlobalSoundList::PlayButtonSound));
    Tap({"effects"});
    EXPECT_FALSE(HearsAnything(GlobalSoundList::PlayButtonSound));

    // The value is a factor that falls as play gets faster, from 1.0 for slow to 0.6 for fast.
    for (const auto& [choice, speed] : {std::pair("speedSlow", 1.0F), {"speedNormal", 0.8F}, {"speedFast", 0.6F}}) {
        Tap({choice});
        EXPECT_EQ(CardConst::Speed(), speed);
    }

    auto& hand = static_cast<MyHandDeck&>(DealerLayer::Instance()->AnimationController().myDeck().handDeck());
    // World x is 0 at the centre, so the sign alone tells on which side the hand begins.
    const auto firstCardX = [&] { return Host::WorldPosition(hand.Slots().front()->GetCard()).x(); };
    EXPECT_LT(firstCardX(), 0);
    Tap({"handRight"});
    EXPECT_GT(firstCardX(), 0);
    EXPECT_FALSE(driver.Sees("다음 판부터"));
}

TEST_F(MenuSettingsTest, MissionsAndTheFloorFollowFromTheNextGame) {
    const auto hasMission = [] {
        return Gostop::HouseData::RaceData.Mission.MissionType != Gostop::MISSION_TYPE::NOT_SELECTED;
    };
    const auto isFloorStraight = [] { return DealerLayer::Instance()->AnimationController().CardAlign(); };
    // Gives the player a level and a run of games without a mission that make one due, so a
    // missing mission can be put down to the setting.
    const auto makeMissionDue = [] {
        Player().SetLevel(10);
        Player().recordUserInfo.NonMission = 100;
    };
    OpenMenu(makeMissionDue);
    // The two taps follow each other closely so that both toasts are up together.
    ASSERT_TRUE(driver.Tap("missionOff") && driver.Tap("floorStraight"));
    // Neither toast covers the menu's title or its close button, also while the second pushes the first down.
    const auto onScreen = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    // Only the part of a toast inside its parent counts; what is still outside while it slides
    // covers nothing.
    const auto seen = [&](const QQuickItem* toast) {
        return onScreen(toast).intersected(onScreen(toast->parentItem()));
    };
    const auto* title =
        SettingLayer::Instance()->findChild<QQuickItem*>("menuSheet")->property("titleLabel").value<QQuickItem*>();
    ASSERT_TRUE(title && driver.FindControl("closeMenu"));
    const QRectF close = onScreen(driver.FindControl("closeMenu")->item);
    qsizetype mostShown = 0;
    // Sixty frames of 16 ms cover about one second, so the toasts are checked while they move as
    // well as at rest.
    for (int frame = 0; frame < 60; ++frame) {
        driver.Wait(16);
        const QList<ToastPopup*> toasts = Toast::Instance()->findChildren<ToastPopup*>();
        mostShown = std::max(mostShown, toasts.size());
        for (const ToastPopup* toast : toasts)
            EXPECT_FALSE(seen(toast).intersects(onScreen(title)) || seen(toast).intersects(close)) << frame;
        if (frame == 25)
            Snap("menu-toast");
    }
    // Without this the overlap checks could pass merely because no toast, or only one, ever came.
    EXPECT_EQ(mostShown, 2);
    EXPECT_TRUE(driver.Sees("변경 된 기능은\n다음 판부터 적용됩니다."));
    EXPECT_TRUE(hasMission());
    EXPECT_FALSE(isFloorStraight());

    // Made due again, since the game under way already has its mission; otherwise the next game
    // might lack one for another reason.
    makeMissionDue();
    ReqLogic::ReqNewGame();
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    EXPECT_FALSE(hasMission());
    EXPECT_TRUE(isFloorStraight());
}

TEST_F(MenuSettingsTest, TappingTheChoiceInForceAnnouncesNothing) {
    OpenMenu();
    // With the music off, any sound heard below must come from the taps themselves.
    Tap({"music"});
    const std::vector<std::string> chosen = TogglesOn();
    EXPECT_FALSE(HearsAnything([&] {
        Tap({"missionOn", "floorScattered", "speedFast", "difficultyMiddle", "handBig"});
    }));
    driver.Wait(500);
    EXPECT_FALSE(driver.Sees("변경 된 기능은\n다음 판부터 적용됩니다."));
    EXPECT_EQ(TogglesOn(), chosen);

    // The counterpart: a real change does bring the toast, so its absence above means something.
    Tap({"missionOff"});
    EXPECT_TRUE(ComesToSee("변경 된 기능은\n다음 판부터 적용됩니다."));
}

TEST_F(MenuSettingsTest, OnlyTheAdFreeEditionChoosesItsDifficulty) {
    for (const bool isAdFree : {true, false}) {
        options.edition = isAdFree ? "Birch" : "Cedar";
        // Each edition gets a data folder of its own, so the second launch does not start from the
        // first one's settings.
        options.dataDir = folder.filePath(Host::ToQString(options.edition)).toStdString();
        OpenMenu();
        EXPECT_EQ(driver.FindControl("difficultyLow").has_value(), isAdFree);
        // Not-equal turns the flag round: the alarm and the ad button must be there exactly when
        // the edition is not ad-free.
        EXPECT_NE(driver.FindControl("alarm").has_value(), isAdFree);
        EXPECT_NE(driver.FindControl("menuAd").has_value(), isAdFree);
    }
}

TEST_F(MenuSettingsTest, QuickTapsOnTheAlarmLeaveToggleRecordAndTopicAgreeing) {
    UsePhone();
    OpenMenu();
    bool isOn = Player().pushNotificationEnabled;
    // At 300 ms a trip, a pause of 16 ms puts the next tap in the read, 400 ms in the write and
    // 650 ms after both.
    Fault("latency 300");
    // The later taps fall before, into and after the first commit's read and write.
    for (const auto& [taps, pause] : {std::pair(1, 0), {2, 16}, {2, 400}, {3, 400}, {2, 650}, {1, 0}}) {
        SCOPED_TRACE(fmt::format("{} taps, {} ms apart", taps, pause));
        // The expected state flips with each tap, so two taps end where they began and three end
        // on the opposite.
        for (int tap = 0; tap < taps; ++tap, isOn = !isOn) {
            ASSERT_TRUE(driver.Tap("alarm"));
            driver.Wait(pause);
        }
        EXPECT_TRUE(ComesToSee(isOn ? "수신 동의" : "수신 거부"));
        // Leaves the delayed commits time to finish, so that the settled state is compared and not
        // one in between.
        driver.Wait(8000);
        ExpectAlarm(isOn);
    }
    // A fresh launch shows that the state was stored and not just held in memory.
    OpenMenu();
    ExpectAlarm(isOn);
}

} // namespace
