// The whole app on a data folder that something else has damaged between two runs, or on a disk that fills up.
#include "journeys/boot/BootTest.h"
#include "platform/Troubles.h"
#include "support/FullDisk.h"

#include <QFile>

using namespace testing;

namespace {

// The first words of what the player is told.
constexpr const char* kSignInLost = "로그인 정보를 읽을 수 없어";
constexpr const char* kCloudLost = "서버의 게임 정보를 읽지 못해";
constexpr const char* kCannotSave = "이 기기에 게임 정보를";

class DamagedDataTest : public BootTest {
protected:
    void PlayOneGame() {
        OpenTable();
        ASSERT_TRUE(PlayGames(1));
        driver.Wait(1000);
        Stop();
    }

    QByteArray Contents(const QString& name) const {
        QFile file(folder.filePath(name));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Gives what is left of the file.
    QByteArray CutInHalf(const QString& name) const {
        EXPECT_TRUE(QFile::resize(folder.filePath(name), Contents(name).size() / 2)) << name.toStdString();
        return Contents(name);
    }

    // The notice is on the screen, and once its button is pressed it does not come back.
    void ExpectToldOnce(const char* notice) {
        EXPECT_TRUE(Sees(notice)) << notice;
        Snap("notice");
        ASSERT_TRUE(driver.Tap("ok"));
        driver.Wait(1000);
        EXPECT_FALSE(driver.Sees(notice));
        EXPECT_EQ(Platform::Troubles::Get().Unseen(), std::nullopt);
    }
};

TEST_F(DamagedDataTest, TheRecordOutlivesTheLossOfAnyOneOfItsCopies) {
    ASSERT_NO_FATAL_FAILURE(PlayOneGame());
    const struct {
        QString damaged;
        QString kept; // Empty when the file is gone.
        const char* notice;
    } damages[] = {{"settings.json", "settings.json.damaged", nullptr},
                   {"device/database-copy.json", "device/database-copy.json.damaged", nullptr},
                   {"device/database-copy.json", "device/database-copy.json.damaged2", nullptr},
                   {"cloud.sqlite", "cloud.sqlite", kCloudLost},
                   {"cloud.sqlite", "", kCloudLost}};
    for (const auto& [damaged, kept, notice] : damages) {
        SCOPED_TRACE(damaged.toStdString() + (kept.isEmpty() ? " gone" : " cut"));
        const QByteArray remains = kept.isEmpty() ? QByteArray() : CutInHalf(damaged);
        if (kept.isEmpty())
            QFile::remove(folder.filePath(damaged));
        OpenTable();
        EXPECT_EQ(GameData::UserInfo().playCount, 1);
        if (notice)
            ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(notice));
        driver.Wait(1000);
        EXPECT_EQ(Platform::Troubles::Get().Unseen(), std::nullopt);
        Stop();
        if (!kept.isEmpty())
            EXPECT_EQ(Contents(kept), remains);
    }

    // Without a cloud the device still keeps count.
    ASSERT_NO_FATAL_FAILURE(PlayOneGame());
    OpenTable();
    EXPECT_EQ(GameData::UserInfo().playCount, 2);
    ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(kCloudLost));
}

TEST_F(DamagedDataTest, AGuestWhoseSignInIsRepairedHasTheirRecordAgain) {
    ASSERT_NO_FATAL_FAILURE(PlayOneGame());
    const QString signIn = folder.filePath("device/sign-in.json");
    QFile::copy(signIn, signIn + ".whole");
    const QByteArray remains = CutInHalf("device/sign-in.json");
    Launch();
    ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(kSignInLost));
    ASSERT_TRUE(PassBoot());
    EXPECT_EQ(GameData::UserInfo().playCount, 0);
    Stop();
    EXPECT_EQ(Contents("device/sign-in.json.damaged"), remains);

    QFile::remove(signIn);
    QFile::rename(signIn + ".whole", signIn);
    OpenTable();
    EXPECT_EQ(GameData::UserInfo().playCount, 1);
    EXPECT_EQ(Platform::Troubles::Get().Unseen(), std::nullopt);
}

TEST_F(DamagedDataTest, APlayerWhoseDiskRefusesEveryWriteIsToldAndPlaysOn) {
    OpenTable();
    {
        // The first save that fails is that of the game's result, as soon as it comes.
        const FullDisk full(0);
        ASSERT_TRUE(PlayUntil([this] { return driver.Sees(kCannotSave); }));
        EXPECT_THAT(driver.TakeErrors(), Contains(HasSubstr("Cannot save")));
        ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(kCannotSave));
        ASSERT_TRUE(PlayUntil([] { return GameData::UserInfo().playCount == 1; }));
        driver.Wait(1000);
        EXPECT_EQ(Platform::Troubles::Get().Unseen(), std::nullopt);
        EXPECT_THAT(driver.TakeErrors(), Each(HasSubstr("Cannot save")));
    }

    // The game that the disk refused is saved along with the next.
    ASSERT_TRUE(PlayGames(1));
    driver.Wait(1000);
    Stop();
    OpenTable();
    EXPECT_EQ(GameData::UserInfo().playCount, 2);
}

TEST_F(DamagedDataTest, TwoTroublesAreToldOneAfterTheOtherInOneScene) {
    OpenTable();
    Platform::Troubles::Get().Tell(Platform::Trouble::CloudUnreadable);
    Platform::Troubles::Get().Tell(Platform::Trouble::CannotSave);
    driver.Wait(100);
    EXPECT_FALSE(driver.Sees(kCannotSave)) << "one at a time";
    ASSERT_TRUE(driver.Tap("ok"));
    driver.Wait(1000);
    EXPECT_FALSE(driver.Sees(kCloudLost));
    ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(kCannotSave));
}

} // namespace
