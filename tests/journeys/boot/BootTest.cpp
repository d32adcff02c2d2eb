/*
 * Carries out the fixture's waits and its dealings with the cloud file and the analytics report.
 * The waits poll for up to ten seconds and give false when the time runs out, so callers decide
 * whether that is a failure.
 */
#include "journeys/boot/BootTest.h"

#include "support/Reports.h"

void BootTest::Publish(const std::string& child, const boost::json::value& value) const {
    Platform::CloudServer(options.cloudFile).documents.Put("", "services/" + child, value);
}

Platform::DataSnapshot BootTest::RecordInCloud() const {
    // Opens the same file as the app's cloud, so the test reads what was stored there and not the
    // app's own copy.
    return Platform::CloudServer(options.cloudFile)
        .documents.Get(FirebaseManager::StartOptions().DatabaseUrl, "users/" + UserId());
}

bool BootTest::Sees(std::string_view text) const {
    return driver.WaitUntil([&] { return driver.Sees(text); }, 10'000);
}

bool BootTest::Offers(std::string_view control) const {
    return driver.WaitUntil([&] { return driver.FindControl(control).has_value(); }, 10'000);
}

void BootTest::SnapAt(std::string_view control, std::string_view name) const {
    EXPECT_TRUE(Offers(control)) << control;
    driver.Wait(400);
    Snap(name);
}

bool BootTest::ReachesTable() const {
    return driver.WaitUntil([] { return Host::Scenes::ActiveName() == "InGameUI"; }, 10'000);
}

bool BootTest::EndsAt(STATE_INTRO state) const {
    // ReachesTable must first wait in vain for its full time, so a state the boot merely passes
    // through does not count.
    return !ReachesTable() && State() == state;
}

std::vector<std::string> BootTest::TakeEvents() {
    std::vector<std::string> events;
    for (const boost::json::object& line : Reports::TakeLines("analytics")) {
        const Platform::DataSnapshot parameters = Platform::DataSnapshot(line).Child("parameters");
        if (!parameters.Child("which").Exists())
            continue;
        const std::string which(parameters.Value().at("which").as_string());
        const std::string what(parameters.Value().at("what").as_string());
        // An event without a detail carries the text "null": "notice_banner" with "imp" gives
        // "notice_banner imp", and "terms_agree" with "null" gives "terms_agree" alone.
        events.push_back(what == "null" ? which : fmt::format("{} {}", which, what));
    }
    return events;
}
