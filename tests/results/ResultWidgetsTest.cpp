/*
 * Shows the result screen's widgets in a running app and checks what can be seen of them over
 * time: level medals, a medal that loads late, a two-part effect and the animated money text.
 * `Show` creates a widget from its template, and the tests then move time on with `driver.Wait`
 * and look at the properties at chosen moments.
 */
#include "Game/InGame/InGameLayer.h"
#include "host/scene/Templates.h"
#include "results/effects/ResultEffect.h"
#include "results/effects/TMPro_ResultMoney_Anim.h"
#include "results/level/BigLevel.h"
#include "results/popups/ResultTexts.h"
#include "support/AppTest.h"

using namespace testing;

namespace {

class ResultWidgetsTest : public AppTest {
protected:
    template <class T>
    T* Show(std::string_view name) {
        return Host::Instantiate<T>(name, Make("Item { anchors.fill: parent }"));
    }
};

TEST_F(ResultWidgetsTest, ALevelWearsTheStarsOfItsThousand) {
    Level* medal = Show<Level>("LevelView");
    const QQmlListReference badges(medal, "starList");
    ASSERT_EQ(badges.count(), Level::STAR_MAX_COUNT);
    // A badge covers the thousand that ends on a round number: 1001 to 2000 show badge 0, and 2001
    // begins badge 1. Up to 1000 none shows, and from 11000 on it stays at 9. One medal is used
    // throughout, so the badge of the level before must disappear.
    for (const auto& [level, band] :
         {std::pair{50000, 9}, {-3, -1}, {1000, -1}, {1001, 0}, {2000, 0}, {2001, 1}, {10000, 8}, {11000, 9}}) {
        medal->UpdateLevel(level);
        EXPECT_THAT(driver.Texts(), Contains(std::to_string(level)));
        for (int i = 0; i < badges.count(); ++i)
            EXPECT_EQ(badges.at(i)->property("visible").toBool(), i == band) << level;
    }
}

TEST_F(ResultWidgetsTest, ABigLevelKeepsItsNumberUntilItsMedalArrives) {
    BigLevel* big = Show<BigLevel>("BigLevelView");
    big->UpdateLevel(7);
    // A load that ends with nothing is logged, but the 7 given earlier is kept and appears once a
    // medal is there.
    big->LoadFinish(nullptr);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("RunTimeLoad Failed")));
    EXPECT_FALSE(driver.Sees("7"));
    driver.Wait(50);
    EXPECT_TRUE(driver.Sees("7"));
}

TEST_F(ResultWidgetsTest, AnEffectIsAwaitedByHalvesAndAClearFailsItsRun) {
    ResultEffect* effect = Show<ResultEffect>("Flash");
    effect->setVisible(true);
    // Both halves take between half a second and one second, and each task is done only when its
    // own half has ended.
    for (const auto half : {&ResultEffect::Run, &ResultEffect::Hide}) {
        const Host::Task<bool> played = (effect->*half)();
        driver.Wait(500);
        EXPECT_TRUE(played.IsPending());
        driver.Wait(500);
        EXPECT_TRUE(played.IsDone());
    }
    const Host::Task<bool> run = effect->Run();
    // Clearing in mid-run ends the waiting task with an exception, so whoever awaits it doesn't go
    // on as if the effect had played.
    effect->Clear();
    EXPECT_THROW(run.Result(), InGameLayerClearException);
    EXPECT_EQ(Host::Find<Host::Animator>(effect)->Current(), "hide");
}

TEST_F(ResultWidgetsTest, TheMoneyPopsInFromItsLastCharacterAndLiftsItsWords) {
    auto* money = Show<TMPro_ResultMoney_Anim>("MoneyView");
    money->SetText(ResultTexts::PlusMoney("+1억 20만냥"));
    money->OnPlay(0.5F);
    const QList<QQuickItem*> characters = money->property("line").value<QQuickItem*>()->childItems();
    // Joins the characters whose property has exactly this value, in their order on the line.
    const auto having = [&](const char* property, double value) {
        std::string text;
        for (QQuickItem* character : characters)
            if (character->property(property).toDouble() == value)
                text += Host::Label(character).Text();
        return text;
    };
    // The unit words are lifted, while the plus sign is merely made smaller.
    EXPECT_EQ(having("lift", 3), "억만냥");
    EXPECT_EQ(having("share", 0.9), "+억만냥");
    driver.Wait(480);
    EXPECT_EQ(having("opacity", 1), " ");
    driver.Wait(100);
    // The last two characters are already opaque but still changing size. Those before them keep
    // scale 1 because their turn hasn't come, so scale alone doesn't show that a character has
    // finished.
    EXPECT_EQ(having("opacity", 1), " 만냥");
    EXPECT_EQ(having("scale", 1), "+1억 20");
    driver.Wait(550);
    EXPECT_EQ(having("opacity", 1), "+1억 20만냥");
    EXPECT_EQ(having("scale", 1), "+1억 20만냥");
    EXPECT_EQ(having("wash", 0), "+1억 20만냥");
}

} // namespace
