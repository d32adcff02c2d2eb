/*
 * Checks what the app asks of the system it runs on: the network state, sharing, reviews,
 * permissions and writing files. Most tests go through NativeManager on a simulated phone and read
 * the intents it would have sent from a report, one uses the Android module directly, and the last
 * repeats files and sharing on a desktop. Paths given to Read and Write are relative to the app's
 * data folder.
 */
#include "platform/Services.h"
#include "services/ServicesTest.h"
#include "services/native/AndroidNativeModule.h"
#include "services/native/NativeManager.h"
#include "support/Files.h"

using namespace testing;

namespace {

class NativeTest : public ServicesTest {
protected:
    static NativeManager& Native() { return NativeManager::Instance(); }

    std::string Read(const std::string& name) const { return ContentsOf(options.dataDir / name); }

    bool Write(const std::string& name, const char* bytes) const {
        // Waits for the write to settle, so a Read right after it sees the finished file.
        return Await(Native().WriteFile(options.dataDir / name, bytes));
    }
};

TEST_F(NativeTest, OfflineThereIsNoNetworkOfEitherKind) {
    const auto answers = [] {
        return std::pair(Native().isNetworkConnected(true), Native().isNetworkConnected(false));
    };
    EXPECT_THAT(answers(), Pair(true, true));
    Fault("offline");
    EXPECT_THAT(answers(), Pair(false, false));
}

// Uses CloudTest because ServicesTest boots in OnStarted, after which both answers are true.
// Before that, false asks for the device's network alone and true for the cloud as well.
TEST_F(CloudTest, ADeviceIsOnlineBeforeItsCloudIsConnected) {
    EXPECT_TRUE(NativeManager::isNetworkConnected(false));
    EXPECT_FALSE(NativeManager::isNetworkConnected(true));
}

TEST_F(NativeTest, APictureIsSharedForReadingOnly) {
    ASSERT_TRUE(Write("shots/win.png", "picture"));
    Native().Sharing("subject", "title", "한 판 어때요?", options.dataDir / "shots/win.png");
    Snap("share");
    // The shared address names the file by its path below the data folder, not by its place on the
    // disk.
    const char* address = "content://local.gostop.fileprovider/shots/win.png";
    const boost::json::object grant{{"grant", "local.share"}, {"stream", address}, {"flags", "1"}};
    const boost::json::object intent{{"chooser", "꽃샘 고스톱! 초대링크를 공유해서 게임을 함께 즐기세요."},
                                     {"action", "send"},
                                     {"type", "image/png"},
                                     {"subject", "subject"},
                                     {"title", "title"},
                                     {"text", "한 판 어때요?"},
                                     {"stream", address},
                                     {"flags", "1"}};
    // The grant has to come before the intent and carry the same address and flags, so that the
    // receiver may open the picture when it gets it.
    EXPECT_THAT(Reports::TakeLines("intents"), ElementsAre(grant, intent));
}

TEST_F(NativeTest, AnythingElseIsSharedAsText) {
    ASSERT_TRUE(Write("win.PNG", "picture"));
    // An empty path and a missing file attach nothing. The file in capitals is attached but sent
    // as text, since the picture's ending is matched by case.
    const std::pair<std::filesystem::path, bool> cases[] = {
        {"", false}, {options.dataDir / "missing.png", false}, {options.dataDir / "win.PNG", true}};
    for (const auto& [path, isAttached] : cases) {
        Native().Sharing("", "", "text", path);
        // An attached file puts a grant line before the intent, so the intent is the last line in
        // each case.
        const boost::json::object intent = Reports::TakeLines("intents").back();
        EXPECT_EQ(intent.at("type"), "text/plain") << path;
        EXPECT_EQ(intent.contains("stream"), isAttached) << path;
    }
    // A failing start of the activity reaches the caller as an exception.
    Fault("fail android.startActivity");
    EXPECT_THROW(Native().Sharing("", "", "text"), std::runtime_error);
}

TEST_F(NativeTest, ThePhone) {
    EXPECT_EQ(Native().getOSVersion(), "33");
    Native().OpenReview();
    EXPECT_THAT(app->OpenedUrls(), ElementsAre(EndsWith("/alder/reviews")));

    // The folders are made on the way, and the shorter text must replace the longer one without
    // leaving its tail.
    EXPECT_TRUE(Write("a/b/file", "a long content") && Write("a/b/file", "short"));
    EXPECT_EQ(Read("a/b/file"), "short");
    // The parent here is a file, so no folder can be made of it. The write answers false and logs
    // one error.
    EXPECT_FALSE(Write("a/b/file/below", "x"));
    EXPECT_THAT(driver.TakeErrors(), SizeIs(1));

    // A module of its own has not been told of the activity yet, and then Sharing answers false.
    AndroidNativeModule module(Platform::Services::Get().androidRuntime);
    EXPECT_FALSE(module.Sharing("", "", "before the activity is known", {}));
    // The refusal comes first, to show that it does not stick: the next request asks again and can
    // be granted.
    for (const auto& [button, isGranted] : {std::pair{"localClose", false}, {"localAllow", true}}) {
        const auto request = module.RequestPermission("storage");
        driver.Tap(button);
        EXPECT_EQ(Await(request), isGranted);
    }
    // Once granted, the answer is there at once, with no dialog to tap.
    EXPECT_TRUE(module.RequestPermission("storage").IsDone());
}

TEST_F(NativeTest, TheDesktopNeedsNoAndroidRuntime) {
    options.platform = Host::RuntimePlatform::Desktop;
    Start();
    // Without the runtime, a desktop path that still needed it would fail here.
    Platform::Services::Get().androidRuntime.reset();
    EXPECT_TRUE(Write("file", "content"));
    EXPECT_EQ(Read("file"), "content");
    // Unlike on the phone, a missing folder is not created.
    EXPECT_FALSE(Write("missing/file", "content"));
    EXPECT_THAT(driver.TakeErrors(), SizeIs(1));

    // Sharing keeps a copy among the player's pictures, and says where.
    Native().Sharing("subject", "title", "text", options.dataDir / "file");
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.Sees("사진을 저장했습니다.\n" + app->PicturesDir().string()); }));
    EXPECT_EQ(ContentsOf(app->PicturesDir() / "file"), "content");
    // A source that does not exist gives the other message and one error line.
    Native().Sharing("subject", "title", "text", options.dataDir / "gone");
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.Sees("사진을 저장하지 못했습니다."); }));
    EXPECT_THAT(driver.TakeErrors(), SizeIs(1));
}

} // namespace
