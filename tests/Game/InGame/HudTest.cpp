/*
 * Opens single HUD views at 1080 by 1920 and compares their texts, sprites and animator states
 * with the values put into GameData or passed to their setters. Show places a view in the
 * persistent scene and lets it settle, and SpriteOf and StateOf then read the picture or animator
 * that the view exposes as a property.
 */
#include "Game/Data/GameData.h"
#include "Game/InGame/hud/PlayerMoneyScore.h"
#include "Game/InGame/hud/RoomInfoLayer.h"
#include "Game/InGame/hud/TopLayer.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"
#include "support/AppTest.h"

using namespace testing;

namespace {

class HudTest : public AppTest {
protected:
    template <class T>
    T& Show(std::string_view name) const {
        auto* shown = Host::Instantiate<T>(name, Host::Scenes::Persistent(), {{"width", 1080}, {"height", 1920}});
        driver.Wait(50);
        return *shown;
    }

    // The property must exist and hold a Picture, because the pointer is used unchecked.
    static std::string SpriteOf(const QObject& owner, const char* picture) {
        return owner.property(picture).value<Host::Picture*>()->GetSprite().Name();
    }

    static std::string StateOf(const QObject& owner, const char* animator) {
        return owner.property(animator).value<Host::Animator*>()->Current();
    }
};

TEST_F(HudTest, TheTopBarFollowsTheRecord) {
    Show<TopLayer>("TopLayerView");
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"0승0패", "승률 0%", "현재 0연승 중"}));
    RecordUserInfo& record = GameData::UserInfo().recordUserInfo;
    record.WinningStreak = 2;
    record.SetTotalWin(2);
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"2승0패", "승률 100%", "현재 2연승 중"}));
    // 2 wins in 3 games are 66.67%, rounded to two decimals. The next step, 3 wins in 4, shows 75%
    // without trailing zeros.
    record.SetTotalLose(1);
    EXPECT_THAT(driver.Texts(), Contains("승률 66.67%"));
    record.SetTotalWin(3);
    EXPECT_THAT(driver.Texts(), Contains("승률 75%"));
}

TEST_F(HudTest, EarnedPointsArriveWithTheirEffectOrWhenTheBarIsCleared) {
    auto& bar = Show<TopLayer>("TopLayerView");
    const auto earn = [&](int points) {
        // The block has to come before SetPoint, so that the bar keeps its old number until the
        // effect ends or the bar is cleared.
        bar.BlockUpdatePointBeforePointEffect();
        GameData::UserInfo().SetPoint(points);
    };
    earn(345);
    const Host::Task<> effect = bar.PlayPointEffect();
    driver.Wait(200);
    EXPECT_FALSE(driver.Sees("345"));
    EXPECT_TRUE(driver.WaitUntil([&] { return effect.IsDone(); }));
    EXPECT_TRUE(driver.Sees("345"));

    earn(456);
    bar.PlayPointEffect();
    bar.Clear();
    EXPECT_TRUE(driver.Sees("456"));

    // No effect is started this time, so Clear alone must bring the held points to the bar.
    earn(567);
    bar.Clear();
    EXPECT_TRUE(driver.Sees("567"));
}

TEST_F(HudTest, TheBannerShowsTheStakesMultiple) {
    auto& room = Show<RoomInfoLayer>("RoomInfoLayerView");
    EXPECT_TRUE(room.PlayMultipleAnimation().IsDone());
    // The multiple doubles for each draw and each step: 1 and 1 give 4, 3 and 3 give 2 to the 6th,
    // which is 64. The sprite follows the full multiple, but the animator state stays at WinX8
    // beyond 8.
    for (const auto& [draws, steps, sprite, state] : {std::tuple(1, 0, "txt_x2", "WinX2"),
                                                      {1, 1, "txt_x4", "WinX4"},
                                                      {0, 3, "txt_x8", "WinX8"},
                                                      {3, 3, "txt_x64", "WinX8"}}) {
        GameData::RoomData().DrawGameCount = draws;
        GameData::RoomData().NextGameCount = steps;
        const Host::Task<> banner = room.PlayMultipleAnimation();
        driver.Wait(400);
        Snap(sprite);
        EXPECT_TRUE(banner.IsPending());
        EXPECT_EQ(SpriteOf(room, "multipleImage"), sprite);
        EXPECT_EQ(StateOf(room, "multipleAnimator"), state);
        EXPECT_TRUE(driver.WaitUntil([&] { return banner.IsDone(); }));
    }
    // The counts are still 3 and 3 from the last round, so there is a banner for Clear to end.
    const Host::Task<> banner = room.PlayMultipleAnimation();
    room.Clear();
    EXPECT_EQ(banner.Status(), Host::TaskStatus::Ended);
}

TEST_F(HudTest, APanelCapsWhatItShowsAndFlashesOnlyARisingMark) {
    auto& panel = Show<PlayerMoneyScore>("PlayerMoneyScoreView");
    // The money text drops the part below 10,000, so 6789 disappears. The score stops at 99 and
    // the go mark at 9.
    panel.SetMoney(123'456'789);
    panel.SetScore(150);
    panel.SetGo(12);
    EXPECT_THAT(driver.Texts(), UnorderedElementsAre("1억 2345만냥", "99점"));
    EXPECT_EQ(SpriteOf(panel, "go"), "pgicon_go2_9");
    EXPECT_EQ(StateOf(panel, "effectAnimator"), "Go");

    panel.SetShake(1);
    // Go 13 shows the same mark 9 as go 12 did, so nothing rises and Shake remains the last
    // animator state.
    panel.SetGo(13);
    panel.SetMoney(-1);
    panel.Clear();
    EXPECT_THAT(driver.Texts(), ElementsAre("점수"));
    EXPECT_EQ(SpriteOf(panel, "go"), "pgicon_go1_1");
    EXPECT_EQ(StateOf(panel, "effectAnimator"), "Shake");
}

} // namespace
