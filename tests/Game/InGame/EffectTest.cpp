/*
 * Plays effects on a real EffectLayer and checks when their tasks finish, which overlays stay
 * visible, where the effects appear and which sounds they ask for. The fixture makes the FromLogic
 * object first and then the layer, and the tests reach both through Instance(). Show starts an
 * effect at a fixed position and returns its task, while driver.Wait and WaitUntil let time pass
 * between one check and the next.
 */
#include "Game/InGame/LayerFixture.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/effects/EffectLayer.h"
#include "Game/InGame/effects/InGameSound.h"
#include "host/PlatformLog.h"

namespace {

using enum InGameEffectType;
using Gostop::MADE_TYPE;
using Gostop::USER_PHASE;
using testing::ElementsAre;
using testing::HasSubstr;

class EffectTest : public LayerFixture {
protected:
    void OnStarted() override {
        Make("FromLogic {}");
        AddLayer("EffectLayerView");
    }

    static QQuickItem* Part(const char* name) { return EffectLayer::Instance()->findChild<QQuickItem*>(name); }
    static Host::Task<> Show(InGameEffectType type, USER_PHASE user = USER_PHASE::MY) {
        return EffectLayer::Instance()->EffectController().ShowAsyncByFixedPosition(type, user);
    }

    // Joins the visible names with no separator, so an empty string means that no overlay shows
    // and a single name means that this one shows alone. All four parts must exist in the view,
    // since Part's result is used without a null check.
    static std::string ShownOverlays() {
        std::string shown;
        for (const char* name : {"effectBoom", "effectCircle", "effectFocus", "effectFlash"})
            shown += Part(name)->isVisible() ? name : "";
        return shown;
    }
};

TEST_F(EffectTest, EveryKindPlaysToItsEndAndLeavesNothingBehind) {
    for (const auto& [type, name] : Gostop::kEnumMembers<InGameEffectType>) {
        SCOPED_TRACE(name);
        // Odd numbers play for MY and even ones for OTHER, so both sides get exercised without
        // playing each effect twice.
        const Host::Task<> shown = Show(type, Gostop::ToNumber(type) % 2 ? USER_PHASE::MY : USER_PHASE::OTHER);
        // The task must still be pending at this point, so an effect that becomes shorter than its
        // sample time (300 for Tear, 650 for the rest) fails here.
        driver.Wait(type == Tear ? 300 : 650);
        EXPECT_TRUE(shown.IsPending());
        Snap(fmt::format("effect-{}", name));
        EXPECT_TRUE(driver.WaitUntil([&] { return shown.IsDone(); }, 2000));
        driver.Wait(50);
        EXPECT_EQ(ShownOverlays(), "");
        EXPECT_TRUE(Part("awaitedEffect")->childItems().empty());
    }
}

TEST_F(EffectTest, AnEffectThatIsReplacedCompletesAndTakesItsOverlayAlong) {
    const std::pair<InGameEffectType, std::string> cases[] = {
        {TrippleBomb, "effectBoom"}, {DoubleBomb, ""},     {Godori, "effectCircle"},  {Go2, ""},
        {Go3, "effectFocus"},        {Go9, "effectFocus"}, {KwangBi3, "effectFlash"}, {WarningGodori, ""}};
    Host::Task<> last = Show(Kwang5);
    for (const auto& [type, overlay] : cases) {
        // Show(type) is evaluated before std::exchange swaps, so the old task has already been
        // replaced when it is read. Nothing waits in this loop, so time alone cannot have finished
        // it.
        const Host::Task<> replaced = std::exchange(last, Show(type));
        EXPECT_TRUE(replaced.IsDone());
        EXPECT_TRUE(last.IsPending());
        EXPECT_EQ(ShownOverlays(), overlay) << Gostop::EnumName(type);
    }
}

TEST_F(EffectTest, CombinationsShowOnTheirSideAndCallsInTheCentre) {
    // Each call replaces the effect of the call before, and the height is read at once. Go3 gives
    // the same y for both users, while Godori lies at a smaller y for MY and a larger one for
    // OTHER.
    const auto heightOf = [](InGameEffectType type, USER_PHASE user) {
        Show(type, user);
        return Host::WorldPosition(Part("awaitedEffect")).y();
    };
    const float centre = heightOf(Go3, USER_PHASE::MY);
    EXPECT_EQ(heightOf(Go3, USER_PHASE::OTHER), centre);
    EXPECT_LT(heightOf(Godori, USER_PHASE::MY), centre);
    EXPECT_GT(heightOf(Godori, USER_PHASE::OTHER), centre);
    EXPECT_GT(heightOf(WarningChodan, USER_PHASE::NONE), centre);
}

TEST_F(EffectTest, ACombinationHoldsTheGateAndAMixtureDoesNot) {
    EffectLayer::Instance()->ShowAsync(USER_PHASE::MY, MADE_TYPE::GODORI | MADE_TYPE::HONGDAN);
    EXPECT_TRUE(FromLogic::Instance()->IsIdle());

    EffectLayer::Instance()->ShowAsync(USER_PHASE::MY, MADE_TYPE::CAP_BE_THREE);
    driver.Wait(600);
    EXPECT_TRUE(driver.Sees("비삼광"));
    EXPECT_FALSE(FromLogic::Instance()->IsIdle());
    // The gate is still held at 600 and must be free by 2100, counted from the call.
    driver.Wait(1500);
    EXPECT_TRUE(FromLogic::Instance()->IsIdle());
}

TEST_F(EffectTest, EachSoundComesFromItsGroup) {
    std::vector<std::string> played;
    const auto listening = Host::PlatformLog::Listen([&](const auto& entry) {
        // Cuts out what stands between "name=" and "//delay". In "name=Bomb//type=NONE//delay" the
        // start is 0 and the delay is found at 20, so 20 - 0 - 5 = 15 characters remain:
        // "Bomb//type=NONE".
        if (const auto start = entry.text.find("name="); start != std::string::npos)
            played.push_back(entry.text.substr(start + 5, entry.text.find("//delay") - start - 5));
    });
    // The capture reads the level before the next line changes it, and the guard puts it back
    // however the test ends.
    const auto restore = qScopeGuard([level = Debug::LogLevel()] { Debug::SetLogLevel(level); });
    Debug::SetLogLevel(Gostop::LOGLEVEL::VERBOSE);

    for (const InGameEffectType type : {DoubleBomb, Broken, Tear, WarningGodori, SelfBbuck})
        InGameEffectController::PlaySound(type, USER_PHASE::OTHER);
    InGameSound::Instance()->Play("Bonus", USER_PHASE::MY);
    // All five effects are played for OTHER, yet DoubleBomb, Tear and WarningGodori are logged
    // with NONE. Bonus may pick either of two sounds, hence the pattern.
    EXPECT_THAT(played, ElementsAre("Bomb//type=NONE", "Bomb//type=OTHER", "Tear//type=NONE", "Warning//type=NONE",
                                    "SelfBbuck//type=OTHER", testing::MatchesRegex("Bonus[12]//type=MY")));
}

TEST_F(EffectTest, AMissingEffectCompletesAtOnce) {
    EXPECT_TRUE(Show(InGameEffectType(32)).IsDone());
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Sync Spine Not Exist :: 32")));
}

TEST_F(EffectTest, AFreeEffectOverlapsAnAwaitedOneAndClearingEndsBoth) {
    const Host::Task<> awaited = Show(Go5);
    EffectLayer::Instance()->EffectController().ShowEffect(Jjock, USER_PHASE::MY, {});
    driver.Wait(400);
    EXPECT_TRUE(awaited.IsPending() && driver.Sees("고!") && driver.Sees("쪽!"));

    EffectLayer::Instance()->Clear();
    EXPECT_EQ(awaited.Status(), Host::TaskStatus::Ended);
    EXPECT_THAT(driver.Texts(), testing::IsEmpty());
    EXPECT_EQ(ShownOverlays(), "");
}

} // namespace
