// The fixture of the boot's journeys: the whole app, and the cloud as its operator sees it.
#pragma once

#include "Game/Data/GameData.h"
#include "Game/Intro/IntroScene.h"
#include "host/scene/Scenes.h"
#include "journeys/JourneyTest.h"
#include "online/FirebaseManager.h"
#include "platform/local/cloud/CloudServer.h"

class BootTest : public JourneyTest {
protected:
    BootTest() { options.cloudFile = options.dataDir / "cloud.sqlite"; }

    static STATE_INTRO State() { return IntroScene::Instance()->State(); }
    static std::string UserId() { return FirebaseManager::Instance()->user.value().UserId; }

    // Sets a child of the service configuration.
    void Publish(const std::string& child, const boost::json::value& value) const;
    Platform::DataSnapshot RecordInCloud() const;

    bool Sees(std::string_view text) const;
    bool Offers(std::string_view control) const;
    // Waits for the control, then lets its dialog finish opening.
    void SnapAt(std::string_view control, std::string_view name) const;
    // Whether the table comes up without a tap.
    bool ReachesTable() const;
    bool ReachesLoginPanel() const { return driver.Tap("agreeAll") && driver.Tap("start") && Offers("guestLogin"); }
    // Whether the boot stays in that state for good.
    bool EndsAt(STATE_INTRO state) const;

    // The analytics events since the last call, each as its "which" and, if it has one, its "what".
    static std::vector<std::string> TakeEvents();
};
