/*
 * Checks the version comparison, the server and log level setters, and the settings of each
 * edition. ProjectSetting::Instance() follows the current edition and validates on later calls
 * too, so the tests change the edition or clear a value and then call it again. Start() brings the
 * app up anew after a change of options.
 */
#include "framework/environment/ProjectSetting.h"
#include "support/AppTest.h"

#include <set>

using Gostop::LOGLEVEL;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Vosk::ProjectSetting;

namespace {

using EnvironmentTest = AppTest;

TEST(AppVersion, TheMinorPartComparesAsADecimalFraction) {
    using enum AppUpdateType;
    // The running version is 6.03. Its minor part is read as a fraction, so 6.3 means .30 and is
    // newer, while 6.029 is older. A higher major part wins whatever follows it, as in 10.0.1.
    // Text without a minor part, with a sign or letters, or with a number too large for a 32-bit
    // int gives no update.
    const std::pair<std::string_view, AppUpdateType> cases[] = {
        {"6.03", NONE},  {"6.04", MINOR_UPDATE}, {"6.02", NONE},           {"6.3", MINOR_UPDATE},   {"6.0", NONE},
        {"6.029", NONE}, {"7.00", MAJOR_UPDATE}, {"10.0.1", MAJOR_UPDATE}, {"5.99", NONE},          {"", NONE},
        {"7", NONE},     {"7.x", NONE},          {"-7.00", NONE},          {"99999999999.0", NONE},
    };
    for (const auto& [published, update] : cases)
        EXPECT_EQ(ZPH_Environment::CheckNewAppVersion(BuildVersion(published)), update) << published;

    EXPECT_EQ(ZPH_Environment::Version.FullVersionDesc(), "6.03_603");
    EXPECT_EQ(ZPH_Environment::Version.VersionNameRelease(), "6.03.9");
}

TEST_F(EnvironmentTest, OnlyANonReleaseBuildHonoursTheServerAndLogLevelSetters) {
    for (const bool isRelease : {true, false}) {
        options.isRelease = isRelease;
        Start();
        ZPH_Environment::SetServerType(ServerType::QA);
        ZPH_Environment::SetLogLevel(LOGLEVEL::ERROR);
        const auto& cloud = ProjectSetting::Instance().firebaseSetting;
        // The database address shows which server is in force: a release build stays on the live
        // one although QA was asked for.
        EXPECT_EQ(cloud.DBURL(), isRelease ? cloud.liveDbURL : cloud.qaDbURL);
        EXPECT_EQ(ZPH_Environment::GetLogLevel(), isRelease ? LOGLEVEL::WARN : LOGLEVEL::ERROR);
    }
    // The last pass left a non-release build on QA, so LIVE here comes from the reset.
    ZPH_Environment::ResetInstance();
    EXPECT_EQ(ZPH_Environment::GetServerType(), ServerType::LIVE);
    // Undoes the ERROR level of the last pass for the tests that follow in this process.
    Debug::SetLogLevel(LOGLEVEL::WARN);
}

TEST_F(EnvironmentTest, EveryEditionIsCompleteAndHasItsOwnIdentifiers) {
    EXPECT_TRUE(ZPH_Environment::isBirch());
    // Shared by all editions, so a value fails when it repeats within one edition or across two,
    // such as the same ad unit on both phone platforms.
    std::set<std::string> values;
    for (const auto& edition : Gostop::kEnumMembers<Vosk::ProjectType>) {
        ZPH_Environment::Instance().ProjectType = edition.value;
        const auto& setting = ProjectSetting::Instance();
        EXPECT_TRUE(setting.androidSetting.CheckValid() && setting.iOSSetting.CheckValid() &&
                    setting.extraSetting.CheckValid());
        for (const auto& value : {setting.Product().productName, setting.Product().identifier,
                                  setting.firebaseSetting.AppId(), setting.StoreLinks().updateURL,
                                  setting.androidSetting.admobSetting.win, setting.iOSSetting.admobSetting.win})
            EXPECT_TRUE(values.insert(value).second && value.find('$') == value.npos) << value;
    }
}

TEST_F(EnvironmentTest, ABrokenBuildStopsAtTheFirstValueThatItsPlatformLacks) {
    // Clears the value in the live object, which the next call validates again.
    ProjectSetting::Instance().androidSetting.admobSetting.win.clear();
    EXPECT_NO_THROW(ProjectSetting::Instance()) << "the desktop shows no ads";

    options.platform = Host::RuntimePlatform::Android;
    Start();
    auto& setting = ProjectSetting::Instance();
    setting.androidSetting.admobSetting.win.clear();
    setting.firebaseSetting.qaDbURL.clear();
    // Two values are empty but one error is expected, since validation stops at the first. The
    // double space in the message is where the empty value stands.
    EXPECT_THAT(ProjectSetting::Instance, ThrowsMessage<std::runtime_error>("Project Setting Valid Fail"));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(EndsWith("Name : AdmobUnit, Data :  is Null or Empty")));

    // No edition has the value 9, so the failure comes from the lookup and its message carries the
    // number.
    ZPH_Environment::Instance().ProjectType = Vosk::ProjectType(9);
    EXPECT_THAT(ProjectSetting::Instance, ThrowsMessage<std::runtime_error>(HasSubstr("_9 not found init fail")));
}

} // namespace
