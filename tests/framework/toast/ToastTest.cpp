/*
 * Opens toasts and moves the clock through their slides, reading the visible texts or the areas
 * they cover at chosen moments. Passing toasts queue behind each other and leave by themselves,
 * while the update toast stays until its install task has finished.
 */
#include "framework/toast/Toast.h"

#include "framework/toast/ToastPopup.h"
#include "host/Clock.h"
#include "support/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using ToastTest = AppTest;

// What can be seen of a toast, which slides in under the edge of its strip.
QRectF Seen(const QQuickItem* toast) {
    const QQuickItem* strip = toast->parentItem();
    const QRectF whole = toast->mapRectToScene(toast->boundingRect());
    // A clipping strip hides the part that lies outside it, so only the overlap counts as visible.
    return strip->clip() ? whole.intersected(strip->mapRectToScene(strip->boundingRect())) : whole;
}

TEST_F(ToastTest, AtMostTwoShowAndNoneIsDropped) {
    for (const char* text : {"하나", "둘", "셋"})
        Toast::Open(text);
    // The first toast shows at once and the second joins it by 550 ms. The third waits for a free
    // place, which it has by 700 ms, when the first is gone.
    EXPECT_THAT(driver.Texts(), ElementsAre("하나"));
    driver.Wait(550);
    EXPECT_THAT(driver.Texts(), UnorderedElementsAre("하나", "둘"));
    driver.Wait(150);
    EXPECT_THAT(driver.Texts(), UnorderedElementsAre("둘", "셋"));
    driver.Wait(2000);
    EXPECT_THAT(driver.Texts(), ElementsAre("셋"));
    EXPECT_EQ(Host::Find<ToastPopup>(Toast::Instance())->y(), ToastPopup::FIRST_POSY);
    driver.Wait(300);
    EXPECT_THAT(driver.Texts(), IsEmpty());
}

TEST_F(ToastTest, TheConsentToastIsDated) {
    Toast::OpenPushNotication(true);
    driver.Wait(300);
    EXPECT_THAT(driver.Texts(), ElementsAre("2026년 3월 2일 광고성 정보가\n수신 동의 처리되었습니다."));
    Snap("toast-consent");
}

TEST_F(ToastTest, TheUpdateToastStaysUntilItHasInstalledOnce) {
    int installs = 0;
    Toast::OpenUpdate([&] {
        ++installs;
        return Host::Delay(1);
    });
    driver.Wait(5000);
    Snap("toast-update");
    // The point is looked up once, so the second tap hits the same spot whatever the first did to
    // the button. It falls within the one-second install and must not start another.
    const QPoint button = driver.FindControl("update").value().point;
    driver.Tap(button);
    driver.Tap(button);
    driver.Wait(1100);
    EXPECT_EQ(installs, 1);
    EXPECT_THAT(driver.Texts(), IsEmpty());
}

TEST_F(ToastTest, TheUpdateToastAndThePassingOnesNeverCoverEachOther) {
    Toast::OpenUpdate([] { return Host::Delay(1); });
    driver.Wait(200);
    for (const char* text : {"하나", "둘", "셋"})
        Toast::Open(text);
    const auto* update = Host::Find<UpdateToastPopup>(Toast::Instance());
    // 200 frames of 16 ms are 3.2 s, enough for the three toasts to come and go. Overlap could
    // last only a moment during a slide, so every frame is checked.
    for (int frame = 0; frame < 200; ++frame) {
        driver.Wait(16);
        // Fetched anew for each frame, because toasts appear and vanish in between.
        const QList<ToastPopup*> passing = Toast::Instance()->findChildren<ToastPopup*>();
        for (const ToastPopup* toast : passing) {
            EXPECT_FALSE(Seen(toast).intersects(update->mapRectToScene(update->boundingRect()))) << frame;
            for (const ToastPopup* other : passing)
                EXPECT_TRUE(toast == other || !Seen(toast).intersects(Seen(other))) << frame;
        }
        if (frame == 40)
            Snap("toast-update-and-passing");
    }
}

} // namespace
