/*
 * Creates singletons from each of the framework's base templates and checks when an instance is
 * made, reused or gone. The small probe types count their creation hook, so a test can tell a
 * reused object from a new one. Scene changes and app restarts are the events that separate the
 * kinds of lifetime.
 */
#include "framework/Singleton.h"

#include "framework/assets/SingletonScriptableObject.h"
#include "host/PlatformLog.h"
#include "host/scene/Scenes.h"
#include "support/AppTest.h"

using namespace testing;

namespace {

// The count belongs to the object, so 1 means that the hook ran once for this instance, however
// many came before it.
template <class Base>
struct Counting : Base {
    void OnCreateInstance() override { ++creations; }
    int creations = 0;
};

struct Plain : Counting<Vosk::Singleton<Plain>> {};
struct Lasting : Counting<Vosk::SingletonMono<Lasting>> {};
struct SceneBound : Counting<Vosk::SingletonMonoDestroy<SceneBound>> {};
struct Reborn : Vosk::Scenegleton<Reborn> {};

// Every edition has a file of this name.
struct Brand : Vosk::SingletonScriptableObject<Brand> {
    void ParseJson(const Gostop::JsonDictionary& json) { name = json.GetString("name"); }
    std::string name;
};

struct Unshipped : Vosk::SingletonScriptableObject<Unshipped> {
    void ParseJson(const Gostop::JsonDictionary&) {}
};

class SingletonTest : public AppTest {
protected:
    // Any template will do for a scene.
    void ChangeScene() const { Await(Host::Scenes::Load("PopupBG")); }
};

TEST_F(SingletonTest, APlainOneIsAnnouncedOnceAndStartsAfreshWithTheApp) {
    // The hook makes 1 and the test adds 10, so 11 proves that the second call returned the same
    // object. After the restart a fresh one reads 1.
    Plain::Instance().creations += 10;
    EXPECT_EQ(Plain::Instance().creations, 11);
    Start();
    EXPECT_EQ(Plain::Instance().creations, 1);
}

TEST_F(SingletonTest, OnlyAMonoSurvivesItsSceneAndOnlyDestroyEndsItForGood) {
    ChangeScene();
    EXPECT_FALSE(Lasting::IsActive());
    // A QPointer turns null when its object is deleted, so it can still be tested after the scene
    // change.
    const QPointer lasting = Lasting::Instance();
    const QPointer bound = SceneBound::Instance();
    const QPointer reborn = Reborn::Instance();

    ChangeScene();
    EXPECT_FALSE(bound || reborn || SceneBound::IsActive());
    EXPECT_EQ(Reborn::Instance()->objectName(), "Reborn");
    ASSERT_EQ(Lasting::Instance(), lasting);
    EXPECT_EQ(lasting->creations, 1);

    Lasting::Destroy();
    // After Destroy neither SafeCreate nor Instance makes another, and Instance returns null.
    Lasting::SafeCreate();
    EXPECT_FALSE(Lasting::Instance() || Lasting::IsActive());
}

TEST_F(SingletonTest, AComponentThatTheSceneHoldsIsTaken) {
    ChangeScene();
    // Placed before the first call of Instance, which must adopt it and not create a second.
    const auto* placed = Host::Create<Lasting>(Host::Scenes::Active());
    EXPECT_EQ(Lasting::Instance(), placed);
    EXPECT_EQ(Lasting::Instance()->creations, 1);
}

TEST_F(SingletonTest, OfSeveralDataAssetsTheFirstIsTakenWithOneWarningAndNoneIsAnError) {
    std::vector<std::string> lines;
    const auto listening = Host::PlatformLog::Listen([&](const Host::LogEntry& entry) { lines.push_back(entry.text); });
    // The second call below must not warn again, as the list has to hold exactly one line.
    Brand::Instance();
    EXPECT_EQ(Brand::Instance().name, "꽃샘 고스톱");
    EXPECT_THAT(lines, ElementsAre(HasSubstr("Multiple instances")));
    // The function is passed uncalled, and the matcher calls it and catches the exception.
    EXPECT_THAT(Unshipped::Instance, ThrowsMessage<std::runtime_error>(StartsWith("Could not find any")));
}

} // namespace
