// The batch build's command line and configuration. PackageTest.sh makes a real package.
#include "devtools/batch/Build.h"
#include "framework/environment/ZPH_Environment.h"
#include "host/Clock.h"
#include "support/AppTest.h"

using namespace testing;

namespace {

// Runs one batch entry point with a command line and turns all that it logs into lines that can be
// compared.
class BatchBuildTest : public AppTest {
protected:
    using EntryPoint = void (*)(const BatchCommand&);

    // GoogleTest runs the constructor before SetUp, so the option is already in place when the
    // fixture sets itself up.
    BatchBuildTest() { options.isRelease = false; }

    // Gives the log's lines, and then the failure's.
    static std::vector<std::string> Run(EntryPoint entryPoint, const QString& switches) {
        // Declared before the listener, which writes to it by reference, so that it is destroyed
        // after the listener.
        QString log;
        const auto listening =
            Host::PlatformLog::Listen([&](const Host::LogEntry& entry) { log += Host::ToQString(entry.text) + '\n'; });
        try {
            // The word "host" stands where a program's own path would, and comes back in the log
            // as "EnginePath host".
            entryPoint(BatchCommand(Split("host " + switches, ' ')));
        } catch (const std::exception& failure) {
            // Added last and without a newline, so the failure is the last line. After a run that
            // does not fail, the last line is empty.
            log += failure.what();
        }
        // Whatever the command line chose, the environment must be back at these values
        // afterwards, even after a failure, or one case would leak into the next.
        EXPECT_EQ(ZPH_Environment::ProjectName(), "Birch");
        EXPECT_EQ(ZPH_Environment::GetStoreType(), eSTORE_TYPE::GOOGLE_PLAY);
        EXPECT_EQ(ZPH_Environment::GetServerType(), ServerType::LIVE);
        return Split(log, '\n');
    }

private:
    static std::vector<std::string> Split(const QString& text, char separator) {
        std::vector<std::string> parts;
        for (const QString& part : text.split(separator))
            parts.push_back(part.toStdString());
        return parts;
    }
};

TEST_F(BatchBuildTest, WorksOutTheConfiguration) {
    // The iOS build number is made from this time: 9 for the year, then 03, 04, 05 and 06 for
    // month, day, hour and minute give 903040506. The RELEASE case has one more 9 in front.
    Host::Clock::SetNow({QDate(2109, 3, 4), QTime(5, 6)});
    // The cases also show how odd values are settled. The first of two -build switches wins and
    // the second stays in the remaining list, "release" in small letters falls back to QA, RELEASE
    // forces the LIVE server, and the iOS build replaces GOOGLE_PLAY with APPLE_STORE.
    const struct {
        EntryPoint entryPoint;
        const char* switches;
        std::vector<std::string> lines;
    } cases[] = {
        {Build::BatchBuildAndroid,
         "-batchMode -quit -build QA -store GOOGLE_PLAY -server QA",
         {"@@@@### VERSION : 6.03_603 @@@@###", "EnginePath host", "Quit ", "serverType QA", "development true",
          "usePlayerLog true", "outputDir QA/GOOGLE_PLAY", "buildAAB true",
          "keyStoreName ../keystore/UploadKeyStore.jks",
          "levels src/Game/Intro/Intro.qml, src/Game/InGame/InGameUI.qml, src/devtools/simulator/BotScene.qml",
          "no Android package can be made without the Android toolchain"}},
        {Build::BatchBuildAndroid,
         "-build RELEASE -store UNKNOWN -server QA -project 0 -aab False -build QA",
         {"serverType LIVE", "development false", "outputDir RELEASE/UNKNOWN", "identifier example.gostop.alder",
          "buildAAB false", "keyStoreName ../keystore/SiginingKeyStore.keystore", "Remain Command List", "-build",
          "levels src/Game/Intro/Intro.qml, src/Game/InGame/InGameUI.qml"}},
        {Build::BatchBuildAndroid,
         "-build release -store AMAZON -server LIVE -aab no",
         {"Undefined store type: AMAZON", "outputDir QA/GOOGLE_PLAY", "development false", "buildAAB true"}},
        {Build::BatchBuildiOS,
         "-build QA -store GOOGLE_PLAY -server other -project Maple",
         {"outputDir QA/APPLE_STORE", "serverType QA", "binaryFileName gostop-maple", "buildNumber 903040506",
          "no iOS package can be made without the iOS toolchain"}},
        {Build::BatchBuildiOS, "-build RELEASE -store UNKNOWN -server QA", {"buildNumber 9903040506"}},
        {Build::BatchBuildPC,
         "-build QA -store APPLE_STORE -server QA -projectPath /nowhere",
         {"storeType GOOGLE_PLAY", "outputDir QA/Windows", "cmake failed, so no package was made"}},
    };
    // The listed lines may come in any order and among others.
    for (const auto& [entryPoint, switches, lines] : cases)
        EXPECT_THAT(Run(entryPoint, switches), IsSupersetOf(lines)) << switches;
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("AMAZON")));
}

TEST_F(BatchBuildTest, RefusesAnIncompleteCommandLine) {
    // A switch takes the next word as its value, whatever it is. So "-logFile -build QA" swallows
    // -build, and the build type is then missing, while -logFile at the very end has nothing to
    // take.
    const std::pair<const char*, const char*> cases[] = {
        {"-store GOOGLE_PLAY -server QA", "Need Build Type!!"},
        {"-build QA -project Cedar -server QA", "Need Store Type!!"},
        {"-build QA -project Cedar -store UNKNOWN", "Need Server Type!!"},
        {"-build QA -project 5 -store UNKNOWN -server QA", "there is no edition '5'"},
        {"-build QA -store UNKNOWN -server QA -logFile", "-logFile needs a value"},
        {"-logFile -build QA -store UNKNOWN -server QA", "Need Build Type!!"},
    };
    for (const auto& [switches, complaint] : cases) {
        const std::vector<std::string> lines = Run(Build::BatchBuildAndroid, switches);
        EXPECT_EQ(lines.back(), complaint);
        // A refused command line must fail before any configuration is printed.
        EXPECT_THAT(lines, Not(Contains("Build Configuration")));
    }
}

TEST_F(BatchBuildTest, NeverLogsAPassword) {
    // The switches are repeated, left without a value or followed by another switch, so that some
    // of the words end up as leftovers.
    for (const char* signing : {"-keyStore secret1 -keyAlias secret2 -keyStore secret3 -keyAlias secret4",
                                "-keyStore -keyAlias secret", "-keyAlias secret1 -keyAlias -quit secret2"}) {
        const auto lines = Run(Build::BatchBuildAndroid, QString("-build QA -store UNKNOWN -server QA ") + signing);
        // Makes sure the leftovers were printed at all, since otherwise the next check would prove
        // nothing.
        EXPECT_THAT(lines, Contains("Remain Command List"));
        EXPECT_THAT(lines, Not(Contains(HasSubstr("secret"))));
    }
}

} // namespace
