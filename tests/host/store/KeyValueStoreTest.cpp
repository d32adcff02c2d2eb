/*
 * Checks that a store of settings survives restarts, damaged files, failed saves and a full disk.
 * A store reads its file or the copy beside it when it is built, holds changes in memory, and
 * writes them on a save or when it is destroyed. The tests therefore use short-lived stores on the
 * same path, both to write and to see what has reached the disk.
 */
#include "host/store/KeyValueStore.h"

#include "engine/LogCapture.h"
#include "support/AppTest.h"
#include "support/Files.h"
#include "support/FullDisk.h"

using Host::KeyValueStore;

namespace {

class KeyValueStoreTest : public AppTest {
protected:
    static std::string Contents(const QString& name) { return ContentsOf(name.toStdString()); }

    void Overwrite(const QByteArray& contents) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // A fresh store has to load from the disk, so it cannot see changes that another store still
    // holds in memory. A key that was not saved reads as 0.
    int OnDisk(std::string_view key) const { return KeyValueStore(path).GetInt(key); }

    const QString path = folder.filePath("settings.json");
};

TEST_F(KeyValueStoreTest, KeepsIntegersAndAnyTextApartAcrossRuns) {
    // The length is given because the text holds a zero byte, where a plain literal would end. In
    // UTF-8 the two Korean letters take 3 bytes each, which with the six other bytes makes 12.
    const std::string awkward("\"화투\"\n\xff\0!", 12);
    KeyValueStore::Instance().SetInt("number", -7);
    KeyValueStore::Instance().SetString("text", awkward);
    Start();

    auto& store = KeyValueStore::Instance();
    EXPECT_EQ(store.GetInt("number"), -7);
    EXPECT_EQ(store.GetString("text"), awkward);
    // A value of the other type counts as missing, so the caller's default comes back and nothing
    // is converted.
    EXPECT_EQ(store.GetInt("text", 3), 3);
    EXPECT_EQ(store.GetString("number", "none"), "none");

    store.DeleteAll();
    Start();
    EXPECT_EQ(KeyValueStore::Instance().GetInt("number"), 0);
}

TEST_F(KeyValueStoreTest, ReachesTheDiskOnSavePauseAndQuitOnly) {
    auto& store = KeyValueStore::Instance();
    const std::function<void()> flushes[] = {[&] { store.Save(); }, [&] { app->SetPaused(true); },
                                             [&] { app->Quit(); }};
    // Before each flush the disk still holds the value of the round before: 0, then 1, then 2.
    // Quitting comes last because it ends the app that the other flushes need.
    for (int value = 1; const auto& flush : flushes) {
        store.SetInt("key", value);
        EXPECT_EQ(OnDisk("key"), value - 1);
        flush();
        EXPECT_EQ(OnDisk("key"), value++);
    }
}

TEST_F(KeyValueStoreTest, SetsEveryDamagedFileAsideAndReadsItsCopy) {
    // The first text is cut short and the second is valid JSON but no object. The first round has
    // nothing to fall back on and reads 0; its store then saves 2 on destruction, which the second
    // round finds in the copy.
    for (const QByteArray damaged : {R"({"key":1,"te)", "[1]"}) {
        Overwrite(damaged);
        KeyValueStore store(path);
        EXPECT_TRUE(store.TakeSetAside());
        EXPECT_EQ(store.GetInt("key"), damaged == "[1]" ? 2 : 0);
        store.SetInt("key", 2);
    }
    EXPECT_EQ(OnDisk("key"), 2);
    EXPECT_EQ(Contents(path + ".damaged"), R"({"key":1,"te)");
    // A second damaged file gets a numbered name, so the one set aside earlier is kept.
    EXPECT_EQ(Contents(path + ".damaged2"), "[1]");
}

// Each file holds the number of the save that wrote it, since a crash or a full disk may leave either one behind.
TEST_F(KeyValueStoreTest, TheNewerOfTheFileAndItsCopyIsRead) {
    const QString copy = folder.filePath("settings-copy.json");
    {
        KeyValueStore store(path);
        store.SetInt("key", 1);
        store.Save();
        // Keeps the file of the older save, with key 1, to be put back below in place of either
        // newer file. The value 2 is saved as the store goes out of scope.
        QFile::copy(path, path + ".first");
        store.SetInt("key", 2);
    }
    const struct {
        std::function<void()> damage;
        int read;
    } cases[] = {
        {[] {}, 2},
        {[&] { QFile::remove(path); }, 2},
        {[&] { QFile::remove(copy); }, 2},
        {[&] { QFile::remove(path), QFile::copy(path + ".first", path); }, 2},
        {[&] { QFile::remove(copy), QFile::copy(path + ".first", copy); }, 2},
        {[&] { QFile::remove(copy), QFile::copy(path, copy), QFile::remove(path), QDir().mkdir(path); }, 2},
    };
    for (int other = 0; const auto& [damage, read] : cases) {
        damage();
        EXPECT_EQ(OnDisk("key"), read);
        // A new value each round gives the store something to save, which brings the file and its
        // copy level again before the next kind of damage.
        KeyValueStore(path).SetInt("other", ++other);
        EXPECT_EQ(ContentsOf(copy.toStdString()), Contents(path));
    }
    EXPECT_TRUE(QFileInfo(path + ".damaged").isDir());
}

// A number that no save can pass, as from another program, holds there: the count never wraps round below the
// number of a file that it has left behind.
TEST_F(KeyValueStoreTest, TheSaveNumberStopsAtTheTopOfItsRange) {
    const QString copy = folder.filePath("settings-copy.json");
    for (const char* top : {"9223372036854775807", "18446744073709551615"}) {
        SCOPED_TRACE(top);
        Overwrite(QByteArray(R"({"key":1,"#save":)") + top + "}");
        QFile::remove(copy);
        KeyValueStore(path).SetInt("key", 2);
        // The save above wrote a copy too. Without it, the value read next can only come from the
        // main file.
        QFile::remove(copy);
        EXPECT_EQ(OnDisk("key"), 2);
        EXPECT_THAT(Contents(path), testing::HasSubstr(R"("#save":9223372036854775807)"));
    }
}

TEST_F(KeyValueStoreTest, ReportsAFailedSaveAndTriesAgain) {
    KeyValueStore store(path);
    store.SetInt("key", 1);
    QDir().mkdir(path);
    EXPECT_FALSE(store.Save());

    QDir().rmdir(path);
    // Nothing is set between the two attempts, so the failed save must have kept the change
    // pending.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(OnDisk("key"), 1);
    driver.TakeErrors();
}

TEST_F(KeyValueStoreTest, AFullDiskKeepsTheLastSavedFile) {
    // Declared before the store and so destroyed after it, the capture also covers what the store
    // logs on its way out.
    Gostop::Testing::LogCapture log;
    KeyValueStore store(path);
    store.SetString("record", std::string(1000, 'a'));
    ASSERT_TRUE(store.Save());
    const std::string saved = Contents(path);
    // Room for a part of the new file, as on a disk that fills up while it is written.
    for (const rlim_t room : {0, 10, 500}) {
        store.SetString("record", std::string(2000, 'b'));
        // The limit lasts for one round. The new record alone is 2000 bytes, more than the largest
        // room of 500, so no round can finish its file.
        const FullDisk full(room);
        EXPECT_FALSE(store.Save()) << room;
        EXPECT_EQ(Contents(path), saved) << room;
    }
    EXPECT_THAT(log.Take(), testing::AllOf(testing::SizeIs(6), testing::Each(testing::HasSubstr("Cannot save"))));
}

} // namespace
