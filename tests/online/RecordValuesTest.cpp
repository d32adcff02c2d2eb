// A record with a value that no play could have made is never written to the cloud.
#include "online/CloudTest.h"

#include <limits>

namespace {

using enum FirebaseError;
using testing::ElementsAre;
using testing::HasSubstr;

// Each row works on the record of a game that has booted without error, so a refusal comes from
// the damage and not from a failed start.
class RecordValuesTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        ASSERT_EQ(Boot(), NoError);
    }
};

TEST_F(RecordValuesTest, ADamagedRecordIsLoggedAndNotWrittenAndASoundOneIsAgain) {
    const struct {
        const char* damage;
        std::function<void(RemoteUserInfo&)> spoil;
    } damages[] = {
        {"level 0 is outside", [](RemoteUserInfo& user) { user.SetLevel(0); }},
        {"level -5 is outside", [](RemoteUserInfo& user) { user.SetLevel(-5); }},
        {"level 2147483647 is outside", [](RemoteUserInfo& user) { user.SetLevel(std::numeric_limits<int>::max()); }},
        {"money -1 is outside", [](RemoteUserInfo& user) { user.SetMoney(-1); }},
        {"money 9223372036854775807 is outside",
         [](RemoteUserInfo& user) { user.SetMoney(std::numeric_limits<std::int64_t>::max()); }},
        {"point -7 is outside", [](RemoteUserInfo& user) { user.SetPoint(-7); }},
        {"playCount -1 is negative", [](RemoteUserInfo& user) { user.playCount = -1; }},
        {"todayWin -3 is negative", [](RemoteUserInfo& user) { user.recordUserInfo.TodayWin = -3; }},
        {"totalLose -1 is negative", [](RemoteUserInfo& user) { user.recordUserInfo.SetTotalLose(-1); }},
    };
    for (const auto& [damage, spoil] : damages) {
        SCOPED_TRACE(damage);
        // This copy is taken before the game ends, since `spoil` changes the live record in place.
        // It serves as the expected cloud content and as the way back.
        const RemoteUserInfo sound = Live();
        FinishGame();
        spoil(Live());
        EXPECT_EQ(Commit().error, InvalidUserData);
        EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr(damage)));
        // The cloud still equals the record from before the game, so neither the damage nor the
        // finished game got through.
        EXPECT_EQ(CloudRecord().CompareTo(sound), RemoteUserInfoCompare::Identical);
        // Without this the damage would pile up: level 0 would still stand when the money rows
        // run.
        Live().CopyFrom(sound);
    }

    // The upper bound itself is allowed, and the earlier refusals don't block a later write.
    Live().SetLevel(RemoteUserInfo::kMostLevel);
    EXPECT_EQ(Play(), kWritten);
    EXPECT_EQ(CloudRecord().Level(), RemoteUserInfo::kMostLevel);
    EXPECT_TRUE(AgreesWithCloud());
}

} // namespace
