// The whole app on a data folder that something else has damaged between two runs, or on a disk that fills up.
#include "Game/InGame/InGameScene.h"
#include "framework/store/UserDefault.h"
#include "journeys/boot/BootTest.h"
#include "platform/Troubles.h"
#include "support/Files.h"
#include "support/FullDisk.h"

#include <QFile>

using namespace testing;

namespace {

namespace fs = std::filesystem;

// The first words of what the player is told.
constexpr const char* kSignInLost = "로그인 정보를 읽을 수 없어";
constexpr const char* kCloudLost = "서버의 게임 정보를 읽지 못해";
constexpr const char* kCannotSave = "이 기기에 게임 정보를";
constexpr const char* kSetAside = "이 기기에 저장된 정보 일부를";

// The data folder outlives Stop, so a test can play, stop, damage files in the folder and open the
// app on it again. Contents and CutInHalf work on names relative to that folder, and
// ExpectToldOnce checks the notice that the damage must bring.
class DamagedDataTest : public BootTest {
protected:
    // The second before Stop leaves time for the writes that follow the end of the game.
    void PlayOneGame() {
        OpenTable();
        ASSERT_TRUE(PlayGames(1));
        driver.Wait(1000);
        Stop();
    }

    // A missing file and an empty one both give an empty array.
    QByteArray Contents(const QString& name) const {
        QFile file(folder.filePath(name));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Gives what is left of the file.
    QByteArray CutInHalf(const QString& name) const {
        // Rounds down: 2001 bytes leave 1000. What remains is read back from the disk, to be
        // compared later with the copy the app sets aside.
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
        // Nothing more may wait behind the notice either, so a test that expects two notices
        // cannot use this for the first of them.
        EXPECT_EQ(Platform::Troubles::Get().Unseen(), std::nullopt);
    }
};

// The damages follow one another in the same folder, without a fresh start between them, so each
// launch must also have restored the copies that the next one relies on. The database copy is cut
// twice: its second remains go to "damaged2", as "damaged" is already taken. A cut cloud.sqlite is
// expected to stay under its own name, unchanged.
TEST_F(DamagedDataTest, TheRecordOutlivesTheLossOfAnyOneOfItsCopies) {
    ASSERT_NO_FATAL_FAILURE(PlayOneGame());
    const struct {
        QString damaged;
        QString kept; // Empty when the file is gone.
        const char* notice;
    } damages[] = {{"settings.json", "settings.json.damaged", kSetAside},
                   {"device/database-copy.json", "device/database-copy.json.damaged", kSetAside},
                   {"device/database-copy.json", "device/database-copy.json.damaged2", kSetAside},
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
        // Compared after Stop, so the whole run had its chance to overwrite the remains.
        if (!kept.isEmpty())
            EXPECT_EQ(Contents(kept), remains);
    }

    // Without a cloud the device still keeps count.
    ASSERT_NO_FATAL_FAILURE(PlayOneGame());
    // The cloud is still lost, so this launch tells of it again: a notice is given once in a
    // launch, not once for good.
    OpenTable();
    EXPECT_EQ(GameData::UserInfo().playCount, 2);
    ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(kCloudLost));
}

// Three games reached the cloud and two were played offline; then one file of the data folder is damaged.
class DamagedFileSweepTest : public DamagedDataTest {
protected:
    // The cloud knows 3 games and the device 5, so a launch that fell back on the cloud alone
    // would show itself by a count of 3. The copy is made after Stop, when the app no longer
    // writes to the folder.
    void SetUp() override {
        OpenTable();
        ASSERT_TRUE(PlayGames(3));
        ASSERT_TRUE(driver.WaitUntil([this] { return CloudRecord().playCount == 3; }));
        Fault("offline");
        ASSERT_TRUE(PlayGames(2));
        driver.Wait(1000);
        Stop();
        fs::copy(Folder(), Pristine(), fs::copy_options::recursive);
    }

    fs::path Folder() const { return folder.path().toStdString(); }
    // A neighbour of the data folder, not a part of it, so Restore can delete the whole folder
    // without losing the copy.
    fs::path Pristine() const { return Folder().string() + "-pristine"; }

    // The folder is deleted first, as copying over it would leave the files set aside in the case
    // before.
    void Restore() const {
        fs::remove_all(Folder());
        fs::copy(Pristine(), Folder(), fs::copy_options::recursive);
    }

    // Reaches the table past the one notice, which does not come back.
    void LaunchPast(const char* notice) {
        // Launch is used instead of OpenTable because the notice comes during the boot and has to
        // be answered before PassBoot can go on to the table.
        Launch();
        InGameScene::OnEachTable(
            [](QQuickItem*) { UserDefault::SetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL, true); });
        EXPECT_TRUE(Sees(notice)) << notice;
        EXPECT_TRUE(driver.Tap("ok"));
        ASSERT_TRUE(PassBoot());
        driver.Wait(1000);
        EXPECT_FALSE(driver.Sees(notice));
        EXPECT_EQ(Platform::Troubles::Get().Unseen(), std::nullopt);
    }
};

// Six files with five damages each make 30 launches, each from the pristine folder. The expected 5
// games are the 3 in the cloud and the 2 played offline, so the loss of either part would show.
TEST_F(DamagedFileSweepTest, EachFileCutGarbledMistypedEmptiedOrReplacedByAFolderLosesNoGame) {
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"cut", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"garbage", [](const fs::path& file) { std::ofstream(file, std::ios::binary) << "\x93\xff{\"\x01garbage"; }},
        {"wrong type", [](const fs::path& file) { std::ofstream(file) << "[1,2,3]"; }},
        {"emptied", [](const fs::path& file) { std::ofstream(file).flush(); }},
        {"a folder", [](const fs::path& file) { fs::remove(file), fs::create_directory(file); }},
    };
    const std::pair<const char*, const char*> files[] = {{"settings.json", kSetAside},
                                                         {"settings-copy.json", kSetAside},
                                                         {"device/database-copy.json", kSetAside},
                                                         {"device/push-topics.json", kSetAside},
                                                         {"device/sign-in.json", kSetAside},
                                                         {"sign-in-copy.json", kSetAside}};
    for (const auto& [name, notice] : files)
        for (const auto& [how, damage] : damages) {
            SCOPED_TRACE(fmt::format("{} {}", name, how));
            Restore();
            // Without this check a name that the app no longer uses would go unnoticed: most of
            // the damages would simply create the file.
            ASSERT_TRUE(fs::exists(Folder() / name));
            damage(Folder() / name);
            ASSERT_NO_FATAL_FAILURE(LaunchPast(notice));
            EXPECT_EQ(GameData::UserInfo().playCount, 5);
            driver.TakeErrors();
            Stop();
        }
}

TEST_F(DamagedFileSweepTest, AGarbledRecordOrSignInOrAFileForTheDeviceFolderIsKeptAside) {
    const fs::path settings = Folder() / "settings.json";
    // `games` is the count the player must find, and `isKept` looks for the damaged data on the
    // disk. It is 5 wherever another copy is whole, and 0 where the guest starts anew.
    const struct {
        std::function<void()> damage;
        const char* notice;
        int games;
        std::function<bool()> isKept;
    } cases[] = {
        {[&] {
             // Valid JSON, with a record that cannot be decrypted.
             auto values = boost::json::parse(ContentsOf(settings)).as_object();
             // Matched by the start of the key, so the test need not know how it ends. The object
             // is changed in place and written back whole, with the other settings as they were.
             for (auto& [key, value] : values)
                 if (key.starts_with("USER_LOCAL_CACHE_"))
                     value = "bm90IGEgcmVjb3Jk";
             std::ofstream(settings) << boost::json::serialize(values);
         },
         kSetAside, 5, [&] { return ContentsOf(settings).find("bm90IGEgcmVjb3Jk") != std::string::npos; }},
        {[&] {
             // A number where the record belongs: the copy beside it is whole, and is taken.
             auto values = boost::json::parse(ContentsOf(settings)).as_object();
             // Put in as a number but looked for afterwards as "12345" in quotes: the damaged
             // value is kept as text.
             for (auto& [key, value] : values)
                 if (key.starts_with("USER_LOCAL_CACHE_"))
                     value = 12345;
             std::ofstream(settings) << boost::json::serialize(values);
         },
         kSetAside, 5, [&] { return ContentsOf(settings).find("\"12345\"") != std::string::npos; }},
        // The guest's sign-in has a second copy, outside the device folder.
        {[&] { std::ofstream(Folder() / "device/sign-in.json") << R"({"session":{"token":5,"user":[]}})"; }, kSetAside,
         5, [&] { return fs::exists(Folder() / "device/sign-in.json.damaged"); }},
        {[&] { fs::remove_all(Folder() / "device"), std::ofstream(Folder() / "device") << "device"; }, kSetAside, 5,
         [&] { return ContentsOf(Folder() / "device.damaged") == "device"; }},
        // With both copies lost the guest starts anew.
        {[&] {
             // Both copies have to be spoilt. With only device/sign-in.json damaged, as in the
             // case above, the guest is still signed in and has all 5 games.
             for (const char* name : {"device/sign-in.json", "sign-in-copy.json"})
                 std::ofstream(Folder() / name) << R"({"session":{"token":5,"user":[]}})";
         },
         kSignInLost, 0, [&] { return fs::exists(Folder() / "sign-in-copy.json.damaged"); }},
    };
    for (int index = 0; const auto& [damage, notice, games, isKept] : cases) {
        SCOPED_TRACE(index++);
        Restore();
        damage();
        ASSERT_NO_FATAL_FAILURE(LaunchPast(notice));
        EXPECT_EQ(GameData::UserInfo().playCount, games);
        driver.TakeErrors();
        Stop();
        // Checked once the app has stopped, so that what it sets aside is also what it leaves
        // behind.
        EXPECT_TRUE(isKept());
    }
}

TEST_F(DamagedDataTest, AGuestWhoseSignInIsRepairedHasTheirRecordAgain) {
    ASSERT_NO_FATAL_FAILURE(PlayOneGame());
    const QString signIn = folder.filePath("device/sign-in.json");
    // The whole sign-in waits under another name in the same folder while a new guest plays in its
    // place.
    QFile::copy(signIn, signIn + ".whole");
    const QByteArray remains = CutInHalf("device/sign-in.json");
    // The second copy is cut too, or the guest would be signed in from it and nothing would be
    // lost.
    CutInHalf("sign-in-copy.json");
    Launch();
    ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(kSignInLost));
    ASSERT_TRUE(PassBoot());
    EXPECT_EQ(GameData::UserInfo().playCount, 0);
    Stop();
    EXPECT_EQ(Contents("device/sign-in.json.damaged"), remains);

    // QFile::rename does not overwrite, so the file in the way, the new guest's, is removed first.
    QFile::remove(signIn);
    QFile::rename(signIn + ".whole", signIn);
    OpenTable();
    // The former guest's game is back, so the new guest's run did not replace their record.
    EXPECT_EQ(GameData::UserInfo().playCount, 1);
    EXPECT_EQ(Platform::Troubles::Get().Unseen(), std::nullopt);
}

TEST_F(DamagedDataTest, APlayerWhoseDiskRefusesEveryWriteIsToldAndPlaysOn) {
    OpenTable();
    {
        // The first save that fails is that of the game's result, as soon as it comes.
        const FullDisk full(0);
        // The disk refuses writes for as long as `full` lives, which is to the end of this block.
        ASSERT_TRUE(PlayUntil([this] { return driver.Sees(kCannotSave); }));
        EXPECT_THAT(driver.TakeErrors(), Contains(HasSubstr("Cannot save")));
        ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(kCannotSave));
        // The notice can appear before the game is booked, so play goes on until the count is 1,
        // in memory at least.
        ASSERT_TRUE(PlayUntil([] { return GameData::UserInfo().playCount == 1; }));
        driver.Wait(1000);
        EXPECT_EQ(Platform::Troubles::Get().Unseen(), std::nullopt);
        // The saves go on failing, but the notice does not return, and no other kind of error may
        // appear.
        EXPECT_THAT(driver.TakeErrors(), Each(HasSubstr("Cannot save")));
    }

    // The game that the disk refused is saved along with the next.
    ASSERT_TRUE(PlayGames(1));
    driver.Wait(1000);
    Stop();
    OpenTable();
    // Both the refused game and the one after it: 1 + 1 = 2, read back from the disk by a new
    // launch.
    EXPECT_EQ(GameData::UserInfo().playCount, 2);
}

TEST_F(DamagedDataTest, TwoTroublesAreToldOneAfterTheOtherInOneScene) {
    OpenTable();
    Platform::Troubles::Get().Tell(Platform::Trouble::CloudUnreadable);
    Platform::Troubles::Get().Tell(Platform::Trouble::CannotSave);
    // Both troubles are told before the first notice is answered, so the second has to wait its
    // turn rather than replace the first or get lost.
    driver.Wait(100);
    EXPECT_FALSE(driver.Sees(kCannotSave)) << "one at a time";
    ASSERT_TRUE(driver.Tap("ok"));
    driver.Wait(1000);
    EXPECT_FALSE(driver.Sees(kCloudLost));
    // Also checks that nothing is left to tell, so the two notices were all.
    ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(kCannotSave));
}

} // namespace
