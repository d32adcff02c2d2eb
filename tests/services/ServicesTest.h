// The fixture of the services' tests: a guest on a phone, in an edition with ads, with both analytics sinks listening.
#pragma once

#include "online/CloudTest.h"
#include "services/analytics/AppTrackingAppsflyer.h"
#include "services/analytics/AppTrackingFirebaseAnalytics.h"
#include "support/Reports.h"

class ServicesTest : public CloudTest {
protected:
    ServicesTest() {
        options.edition = "Alder";
        options.platform = Host::RuntimePlatform::Android;
    }

    void OnStarted() override {
        CloudTest::OnStarted();
        AppTrackingFirebaseAnalytics::Instance().Initialize();
        AppTrackingAppsflyer::Instance().Initialize();
        ASSERT_EQ(Boot(), FirebaseError::NoError);
        Reports::TakeLines("analytics");
        Reports::TakeLines("attribution");
    }
};
