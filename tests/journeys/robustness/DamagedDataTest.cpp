// The whole app on a data folder that something else has damaged between two runs.
#include "journeys/boot/BootTest.h"

#include <QFile>

using namespace testing;

namespace {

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
};

TEST_F(DamagedDataTest, TheRecordOutlivesTheLossOfAnyOneOfItsCopies) {
    ASSERT_NO_FATAL_FAILURE(PlayOneGame());
    const std::pair<QString, QString> damagedAndKept[] = {
        {"settings.json", "settings.json.damaged"},
        {"device/database-copy.json", "device/database-copy.json.damaged"},
        {"device/database-copy.json", "device/database-copy.json.damaged2"},
        {"cloud.sqlite", "cloud.sqlite"}};
    for (const auto& [damaged, kept] : damagedAndKept) {
        SCOPED_TRACE(kept.toStdString());
        const QByteArray remains = CutInHalf(damaged);
        OpenTable();
        EXPECT_EQ(GameData::UserInfo().playCount, 1);
        Stop();
        EXPECT_EQ(Contents(kept), remains);
    }

    // Without a cloud the device still keeps count.
    ASSERT_NO_FATAL_FAILURE(PlayOneGame());
    OpenTable();
    EXPECT_EQ(GameData::UserInfo().playCount, 2);
}

TEST_F(DamagedDataTest, AGuestWhoseSignInIsRepairedHasTheirRecordAgain) {
    ASSERT_NO_FATAL_FAILURE(PlayOneGame());
    const QString signIn = folder.filePath("device/sign-in.json");
    QFile::copy(signIn, signIn + ".whole");
    const QByteArray remains = CutInHalf("device/sign-in.json");
    OpenTable();
    EXPECT_EQ(GameData::UserInfo().playCount, 0);
    Stop();
    EXPECT_EQ(Contents("device/sign-in.json.damaged"), remains);

    QFile::remove(signIn);
    QFile::rename(signIn + ".whole", signIn);
    OpenTable();
    EXPECT_EQ(GameData::UserInfo().playCount, 1);
}

} // namespace
