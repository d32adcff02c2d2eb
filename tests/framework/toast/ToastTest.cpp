#include "framework/toast/Toast.h"

#include "framework/toast/ToastPopup.h"
#include "host/Clock.h"
#include "support/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using ToastTest = AppTest;

TEST_F(ToastTest, AtMostTwoShowAndNoneIsDropped) {
    for (const char* text : {"하나", "둘", "셋"})
        Toast::Open(text);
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
    const QPoint button = driver.FindControl("update").value().point;
    driver.Tap(button);
    driver.Tap(button);
    driver.Wait(1100);
    EXPECT_EQ(installs, 1);
    EXPECT_THAT(driver.Texts(), IsEmpty());
}

} // namespace
