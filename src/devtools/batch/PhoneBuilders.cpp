/*
 * Lists each phone platform's settings in a form that can be shown, and refuses the build step
 * itself. The exception is a std::runtime_error, so main reports a failed build and not wrong
 * usage.
 */
#include "devtools/batch/PhoneBuilders.h"

#include "devtools/batch/BatchCommand.h"

#include <fmt/format.h>

namespace {

// An empty password stays empty, which shows that none was given. The mask has a fixed length and
// so does not reveal the password's.
std::string Masked(const std::string& password) {
    return std::string(password.empty() ? "" : BatchCommand::kMask);
}

} // namespace

BatchBuilderForAOS::Settings BatchBuilderForAOS::PlatformSettings() const {
    return {{"keyStoreName", keyStoreName},
            {"keyStorePass", Masked(keyStorePass)},
            {"keyAliasName", keyAliasName},
            {"keyAliasPass", Masked(keyAliasPass)},
            {"buildAAB", fmt::to_string(buildAAB)}};
}

void BatchBuilderForAOS::BuildSetting() {
    throw std::runtime_error("no Android package can be made without the Android toolchain");
}

BatchBuilderForiOS::Settings BatchBuilderForiOS::PlatformSettings() const {
    return {{"buildNumber", buildNumber}, {"appleDeveloperTeamID", appleDeveloperTeamID}};
}

void BatchBuilderForiOS::BuildSetting() {
    throw std::runtime_error("no iOS package can be made without the iOS toolchain");
}
