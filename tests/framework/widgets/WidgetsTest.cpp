/*
 * Drives small interface widgets through the application driver: swipes, a popup that closes
 * itself, switchable layouts, scrolling texts, a text-sized element and drawn lettering. Each test
 * builds its widget from a template, then moves the pointer, the clock or a property and reads
 * back positions, counters or pixels. Pointer positions are in window pixels while template sizes
 * are in units, so a distance doubles on its way from one to the other.
 */
#include "framework/popup/MiniPopup.h"
#include "framework/widgets/DragEventHelper.h"
#include "framework/widgets/Lettering.h"
#include "framework/widgets/MultiLayout.h"
#include "host/scene/Transform.h"
#include "support/AppTest.h"

namespace {

// The window has one pixel for two units.
using WidgetsTest = AppTest;

TEST_F(WidgetsTest, ASwipeFiresOnceAndIsNoTap) {
    auto* helper = qobject_cast<DragEventHelper*>(Make(R"(DragEventHelper {
        property int taps
        anchors.fill: parent
        Button { width: 1080; height: 400; onClicked: ++parent.taps }
    })"));
    std::string fired;
    helper->OnLeftDrag = [&] { fired += 'L'; };
    helper->OnRightDrag = [&] { fired += 'R'; };
    // The first drag covers 24 pixels, or 48 units, which is still a tap on the button. The second
    // goes 120 pixels to the right and runs OnLeftDrag, without a click although it ends on the
    // button. The third starts below the button and goes left, which runs OnRightDrag.
    for (const auto& [y, distance] : {std::pair{100, 24}, {100, 120}, {500, -120}}) {
        driver.Press({200, y});
        driver.Move({200 + distance / 2, y});
        driver.Move({200 + distance, y});
        driver.Release({200 + distance, y});
    }
    EXPECT_EQ(fired, "LR");
    EXPECT_EQ(helper->property("taps"), 1);
}

TEST_F(WidgetsTest, AMiniPopupClosesOnAPressOutsideItAndItsOpener) {
    auto* panel = Host::Find<MiniPopup>(Make(R"(Item {
        Button { id: button; x: 400; width: 200; height: 200 }
        MiniPopup { opener: button; Rectangle { width: 200; height: 200 } }
    })"));
    int closes = 0;
    panel->SetClose([&] { ++closes; });
    // The popup covers pixels 0 to 100 and its opener 200 to 300, so neither of these two presses
    // is outside both.
    driver.Tap(QPoint(50, 50));
    driver.Tap(QPoint(250, 50));
    EXPECT_EQ(closes, 0);
    driver.Tap(QPoint(250, 500));
    // A hidden popup must not report another close for the same press.
    panel->setVisible(false);
    driver.Tap(QPoint(250, 500));
    EXPECT_EQ(closes, 1);
}

TEST_F(WidgetsTest, AMultiLayoutAppliesOnlyLayoutsThatExist) {
    auto* layouts = qobject_cast<Vosk::Utill::MultiLayout*>(Make(R"(MultiLayout {
        width: 400; height: 400; count: 2
        targets: LayoutTarget { rectTransform: slot; infos: [
            LayoutInfo { anchoredPosition: Qt.vector2d(50, 100) },
            LayoutInfo { anchorMin: Qt.vector2d(0, 0); anchorMax: Qt.vector2d(1, 0.5); sizeDelta: Qt.vector2d(-20, 0) },
            LayoutInfo { active: false }
        ] }
        Item { id: slot; width: 20; height: 20 }
    })"));
    const QQuickItem* slot = layouts->childItems().front();
    layouts->SelectLayout(0);
    // The anchor is the middle of the 400 by 400 area and y points up, so the centre lies at (200
    // + 50, 200 - 100) and the corner 10 less each way.
    EXPECT_EQ(QRectF(slot->position(), slot->size()), QRectF(240, 90, 20, 20));
    layouts->SelectLayout(1);
    // The target has a third layout, but count is 2, so index 2 is ignored and layout 1 stays. Its
    // anchors span the lower half, and the size delta of -20 leaves 380 of the width, centred.
    layouts->SelectLayout(2);
    EXPECT_EQ(QRectF(slot->position(), slot->size()), QRectF(10, 200, 380, 200));
    EXPECT_EQ(layouts->Current(), 1);
}

TEST_F(WidgetsTest, ARollingListSendsItsFirstItemToTheEnd) {
    const QQuickItem* list = Make(R"(RollingContentUtill {
        content: column; itemWidth: 40
        Column { id: column; Text { text: "a"; height: 40 } Text { text: "b"; height: 40 } }
    })")
                                 ->childItems()
                                 .front();
    driver.Wait(1520);
    // Half of the 40 units of the first item have gone by.
    EXPECT_NEAR(list->y(), -20, 2);
    driver.Wait(600);
    // Moving the item to the end shifts the others up by its height, so the column returns to 0 at
    // the same time and the picture does not jump.
    EXPECT_EQ(list->y(), 0);
    EXPECT_EQ(list->childItems().front()->property("text"), "b");
}

TEST_F(WidgetsTest, AMarqueeComesBackOnceItHasLeftItsArea) {
    const QQuickItem* label = Make(R"(MoveTextUtill {
        width: 100; label: words; maskRectTransform: this; speed: 10; moveX: 1
        Text { id: words; text: "흐르는 글" }
    })")
                                  ->childItems()
                                  .front();
    EXPECT_TRUE(driver.WaitUntil([label] { return label->x() < 0; }, 500));
    // The label is set down exactly at the right edge of its area, 100 wide, which is why equality
    // can be tested.
    EXPECT_TRUE(driver.WaitUntil([label] { return label->x() == 100; }, 500));
}

TEST_F(WidgetsTest, ALayoutElementIsAsLargeAsItsUnwrappedText) {
    const QQuickItem* element = Make(R"(TMPro_LayoutElement {
        label: words
        Text { id: words; width: 10; wrapMode: Text.Wrap; text: "a" }
    })");
    const QSizeF before = element->size();
    element->childItems().front()->setProperty("text", "a a a a");
    // The text is only 10 wide and wraps, so a longer one would grow in height if the element
    // followed the wrapped size.
    EXPECT_GT(element->width(), before.width());
    EXPECT_EQ(element->height(), before.height());
}

// Letterings are kept by look, so one that differs in any way must not show another's pixels.
TEST_F(WidgetsTest, ALetteringLooksAsItIsSetWhetherDrawnOrKept) {
    const QList<Lettering*> both = Make(R"(import Theme
        Item { DisplayText { text: "고!" } DisplayText { y: 400; text: "고!" } })")
                                       ->findChildren<Lettering*>();
    ASSERT_EQ(both.size(), 2);
    const auto pixels = [&](const QQuickItem* lettering) {
        return driver.Shot().copy(lettering->mapRectToScene(lettering->boundingRect()).toAlignedRect());
    };
    const QImage shown = pixels(both[0]);
    // Both letterings have the same look, so they must match whether or not the second is drawn
    // separately.
    EXPECT_EQ(pixels(both[1]), shown);
    for (const auto& [property, value] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"text", "스톱!"},
             {"topColor", QColor(Qt::red)},
             {"bottomColor", QColor(Qt::red)},
             {"outlineColor", QColor(Qt::red)},
             {"outlineWidth", 20},
             {"color", QColor(Qt::gray)},
             {"width", 100},
         }) {
        const QVariant before = both[1]->property(property);
        both[1]->setProperty(property, value);
        EXPECT_NE(pixels(both[1]), shown) << property;
        // Going back to the old value must bring back the old pixels too, not those kept for the
        // changed look.
        both[1]->setProperty(property, before);
        EXPECT_EQ(pixels(both[1]), shown) << property;
    }
}

} // namespace
