// What the device keeps for the next launch beside the record, a finished game's result and a paid multiplier, lies
// in both files of the store: where one file's copy is damaged, the other's serves, if the same save wrote it.
#include "Game/InGame/InGameScene.h"
#include "framework/store/UserDefault.h"
#include "host/store/KeyValueStore.h"
#include "journeys/ResultFlowTest.h"
#include "support/Files.h"

#include <boost/json.hpp>

#include <fstream>

using namespace testing;

namespace {

namespace fs = std::filesystem;
using Key = UserDefault::eKEY_ENCRYPTED_STRING;

class KeptEntryTest : public ResultFlowTest, public testing::WithParamInterface<std::string> {
protected:
    KeptEntryTest() {
        if (GetParam() == "android")
            OnAPhoneWithAds();
    }

    fs::path Store(std::string_view name) const { return options.dataDir / name; }

    // Whether the entry holds something, and both files hold it.
    bool IsKept(Key entry) const {
        const std::string key = UserDefault::KeyOf(entry);
        const std::string stored = Host::KeyValueStore::Instance().GetString(key);
        return !UserDefault::GetString(entry).empty() &&
               std::ranges::all_of(std::array{"settings.json", "settings-copy.json"}, [&](const char* name) {
                   boost::system::error_code error;
                   const boost::json::value contents = boost::json::parse(ContentsOf(Store(name)), error);
                   const auto* value = contents.is_object() ? contents.get_object().if_contains(key) : nullptr;
                   return value && value->is_string() && value->get_string() == stored;
               });
    }

    // Ends a game at its stop, and waits for its result to be kept, which the table is yet to book.
    bool StopAndKeepTheResult() const {
        return driver.Tap("fourCardStop", 30'000) && driver.WaitUntil([this] { return IsKept(Key::UNBOOKED_RESULT); });
    }

    // The app is killed; before its next launch `damage` runs on the data folder, and the table is then reached with
    // the deal arranged.
    void KillDamageAndReturn(const std::function<void()>& damage) {
        std::vector<std::pair<fs::path, fs::path>> asTheyWere;
        for (const char* name : {"settings.json", "settings-copy.json"})
            fs::copy(Store(name), asTheyWere.emplace_back(Store(name), Store(name).string() + ".at-kill").second);
        Stop();
        for (const auto& [store, asItWas] : asTheyWere)
            fs::rename(asItWas, store);
        damage();
        Launch();
        InGameScene::OnEachTable([](QQuickItem*) { Arrange(kFourCardWin); });
        ASSERT_TRUE(PassBoot());
        // The damaged copy was kept aside, and the player told.
        if (ComesToSee("이 기기에 저장된 정보 일부를"))
            ASSERT_TRUE(driver.Tap("ok"));
    }

    // Makes the file's value of the key unreadable.
    static void Garble(const fs::path& file, const std::string& key) {
        boost::json::object contents = boost::json::parse(ContentsOf(file)).as_object();
        boost::json::string& value = contents.at(key).as_string();
        ASSERT_GT(value.size(), 20U);
        value = "garbled" + std::string(value.subview(10));
        std::ofstream(file) << boost::json::serialize(contents);
    }
};

INSTANTIATE_TEST_SUITE_P(Everywhere, KeptEntryTest, testing::Values("desktop", "android"),
                         [](const auto& info) { return info.param; });

TEST_P(KeptEntryTest, EachIsReadFromTheOtherFileWrittenByTheSameSaveWhereItsOwnIsDamaged) {
    for (const Key entry : {Key::UNBOOKED_RESULT, Key::CARRIED_SERIES})
        for (const char* damaged : {"settings.json", "settings-copy.json"}) {
            SCOPED_TRACE(fmt::format("{} garbled in {}", entry, damaged));
            Open(kFourCardWin, [] { User().SetPoint(255); });
            const int played = User().playCount;
            if (entry == Key::UNBOOKED_RESULT) {
                ASSERT_TRUE(StopAndKeepTheResult());
            } else {
                ASSERT_TRUE(Win());
                ASSERT_TRUE(driver.Tap("resultPoint"));
                ASSERT_TRUE(driver.WaitUntil([this] { return IsKept(Key::CARRIED_SERIES); }));
            }
            const std::string key = UserDefault::KeyOf(entry);
            ASSERT_NO_FATAL_FAILURE(KillDamageAndReturn([&] { Garble(Store(damaged), key); }));
            EXPECT_EQ(User().playCount, played + 1);
            if (entry == Key::CARRIED_SERIES)
                EXPECT_EQ(StepsOfNextWin(), std::pair(1, 0)) << "the step paid for";
            driver.TakeErrors();
            Stop();
        }
}

// The other file is of an earlier save, and holds the result of the game before, which has been booked since.
TEST_P(KeptEntryTest, AnOlderCopyIsNeverTaken) {
    Open(kFourCardWin);
    const int played = User().playCount;
    ASSERT_TRUE(StopAndKeepTheResult());
    fs::copy(Store("settings-copy.json"), Store("older.json"));
    ASSERT_TRUE(ShowsResult());
    ASSERT_TRUE(driver.Tap("resultNext"));
    ASSERT_TRUE(StopAndKeepTheResult());
    const std::string key = UserDefault::KeyOf(Key::UNBOOKED_RESULT);
    ASSERT_NO_FATAL_FAILURE(KillDamageAndReturn([&] {
        Garble(Store("settings.json"), key);
        fs::rename(Store("older.json"), Store("settings-copy.json"));
    }));
    EXPECT_EQ(User().playCount, played + 1) << "the game before counts once, and the damaged one is lost";
}

} // namespace
