/*
 * Drives tweens with fixed clock steps and compares positions, opacities and completion calls at
 * times worked out by hand. The direct calls on QVATween come first, then the QVATweener element
 * that is set up in QML. Run is what moves time, so a tween started in a test stands still until
 * the next Run.
 */
#include "framework/tween/QVATweener.h"
#include "host/Clock.h"
#include "support/AppTest.h"

namespace {

using namespace std::chrono_literals;
using enum QVATween::LoopType;
using Host::Vector3;

class TweenTest : public AppTest {
protected:
    void OnStarted() override { item = Make("Item { width: 100; height: 100 }"); }

    // Runs frames of a sixteenth of a second, which add up without rounding worth a frame.
    static void Run(double seconds) {
        // Frames of 63 and 62 ms alternate, so 16 of them make exactly 1000 ms. An odd number of
        // frames would end half a millisecond late.
        for (int frame = 0; frame < std::lround(seconds * 16); ++frame)
            Host::Clock::Step(frame % 2 == 0 ? 63ms : 62ms);
    }

    QQuickItem* item = nullptr;
};

TEST_F(TweenTest, StoredEaseNumbersKeepTheirCurves) {
    // The numbers are cast straight to the enum, so reordering its values fails here. Each is told
    // by its value a quarter of the way: 0.25 for a straight line, 0.0625 for a square.
    for (const auto& [number, atQuarter] : {std::pair{1, 0.25F},
                                            {2, 0.4375F},
                                            {3, 0.0625F},
                                            {5, 0.0156F},
                                            {12, 0.7627F},
                                            {18, 0.8232F},
                                            {24, 0.4727F},
                                            {27, 0.8174F}}) {
        float value = 0;
        QVATween::value(item, 0.F, 1.F, 1).SetEase(static_cast<QVATween::EaseType>(number)).SetOnUpdate([&](float now) {
            value = now;
        });
        Run(0.25);
        EXPECT_NEAR(value, atQuarter, 0.002) << number;
        // The callback holds a reference to the local value, so the tween has to go before the
        // round ends.
        QVATween::cancel(item);
    }
    // The default curve is a smoothstep: 3 * 0.25² - 2 * 0.25³ = 0.15625. The second has slope 2
    // at both ends and between them, so it gives 1 at 0.5.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.25F), 0.15625F);
    EXPECT_FLOAT_EQ((AnimationCurve{{{0, 0, 0, 2}, {2, 4, 2, 0}}}.Evaluate(0.5F)), 1);
}

TEST_F(TweenTest, AMoveStartsFromWhereTheTargetIsAfterTheDelayAndEndsExactly) {
    const auto move = QVATween::moveLocal(item, {300, -70, 0}, 1).SetDelay(0.5F).Finished();
    Run(0.25);
    // Moved during the delay. After one second the tween is half done, midway between 100 and 300;
    // a start taken at creation would give 150.
    Host::SetLocalPosition(item, {100, 30, 0});
    Run(0.75);
    EXPECT_NEAR(Host::LocalPosition(item).x(), 200, 0.1);
    Run(0.625);
    EXPECT_TRUE(move.IsDone());
    EXPECT_EQ(Host::LocalPosition(item), Vector3(300, -70, 0));
}

TEST_F(TweenTest, LoopsPlayTheirPasses) {
    for (const auto& [type, count, passes, end] :
         {std::tuple{once, -1, 1, 0.5}, {clamp, 3, 3, 0.5}, {pingPong, 3, 6, 1.0}}) {
        item->setOpacity(1);
        const auto loop = QVATween::alpha(item, 0.5F, 0.5F).SetLoop(type, count).Finished();
        // Stops an eighth of a second before the expected end, and the next Run goes as far beyond
        // it. Three pingPong rounds are six passes, there and back, so they end at the opacity
        // they began with.
        Run(passes * 0.5 - 0.125);
        EXPECT_TRUE(loop.IsPending());
        Run(0.25);
        EXPECT_TRUE(loop.IsDone());
        EXPECT_EQ(item->opacity(), end);
    }
}

TEST_F(TweenTest, CancellingCompletesOnlyWhenAskedAndSparesTweensThatCallbacksStart) {
    std::string completed;
    const auto dropped = QVATween::alpha(item, 0, 1).SetOnComplete([&] { completed += 'a'; }).Finished();
    QVATween::scale(Make("Item {}"), {}, 1).SetOnComplete([&] {
        completed += 'b';
        QVATween::alpha(item, 0, 0).SetOnComplete([&] { completed += 'c'; });
    });
    // Touches only this item's tweens, so the scale on the other item is still there for
    // cancelAll.
    QVATween::cancel(item, false);
    EXPECT_EQ(dropped.Status(), Host::TaskStatus::Ended);
    QVATween::cancelAll(true);
    // Completing b starts a new tween inside cancelAll. It must neither be cancelled nor completed
    // there, although it has no duration; the next frames finish it.
    EXPECT_EQ(completed, "b");
    Run(2);
    EXPECT_EQ(completed, "bc");
}

TEST_F(TweenTest, ATweenerWaitsBeforeEachPassAndCompletesOnce) {
    item = Make(R"(Rectangle { QVATweener {
        tweenType: QVATweener.POSITION | QVATweener.COLOR
        toPosition: Qt.vector3d(80, 0, 0); toColor: "red"
        time: 0.49; delay: 0.5; loopType: "clamp"; loopCount: 3; loopWithDelay: true
        easeType: "animationCurve"; curve: [[0, 0, 1, 1], [1, 1, 1, 1]]
    } })");
    auto* tweener = Host::Find<QVATweener>(item);
    int completions = 0;
    QObject::connect(tweener, &QVATweener::tweenComplete, [&] { ++completions; });
    Run(2.75);
    EXPECT_EQ(completions, 0);
    // A 0.49 s pass ends on the frame at 0.5 s, so with its delay each takes a full second. The
    // third starts moving at 2.5 s, and 0.25 / 0.49 * 80 is about 41.
    EXPECT_NEAR(Host::LocalPosition(item).x(), 41, 1);
    Run(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(item->property("color"), QColor(Qt::red));

    item->setVisible(false);
    // Hiding the item puts it back at its start, and Play(true) takes it to the end without a
    // frame passing.
    EXPECT_EQ(Host::LocalPosition(item).x(), 0);
    tweener->Play(true);
    EXPECT_EQ(Host::LocalPosition(item).x(), 80);
}

} // namespace
