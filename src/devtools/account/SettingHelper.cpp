/*
 * Splits account linking into buttons that can be pressed one by one, with the log showing the
 * outcome of each. Two steps feed later ones through the helper's members: BackUp provides the
 * record for FetchUserInfo, and SocialLogin provides the code for ReqLoginWithSocial. A step
 * pressed before the one it needs logs an error and does nothing else. SignOut also quits the
 * application.
 */
#include "devtools/account/SettingHelper.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/util/CommonUtill.h"
#include "framework/util/FlagText.h"
#include "online/FirebaseManager.h"
#include "online/games/SocialManager.h"
#include "platform/Services.h"

namespace {

// Frames a step in the log. One that fails never gets its end line.
class Step {
public:
    // The name is kept as a view, so it must outlive the step; the callers pass string literals.
    explicit Step(std::string_view name) : m_name(name) { Mark("BEGIN"); }
    void End() const { Mark("END"); }

private:
    void Mark(std::string_view edge) const {
        Debug::LogDebug("<color=red>######## [LinkAccount_{}] {} ########</color>", m_name, edge);
    }

    std::string_view m_name;
};

} // namespace

void SettingHelper::Install() {
    if (!ZPH_Environment::isRelease())
        InGameScene::OnEachTable(Host::Create<SettingHelper>);
}

SettingHelper::Buttons SettingHelper::GetMethodEnumerator() {
    return {
        {{"Setting/LinkAccount/BackUp"}, [this] { LinkAccount_BackUp(); }},
        {{"Setting/LinkAccount/SocialLogin"}, [this] { LinkAccount_SocialLogin(); }},
        {{"Setting/LinkAccount/SignOut"}, LinkAccount_SignOut},
        {{"Setting/LinkAccount/ReqLoginWithSocial"}, [this] { LinkAccount_ReqLoginWithSocial(); }},
        {{"Setting/LinkAccount/FetchUserInfo"}, [this] { LinkAccount_FetchUserInfo(); }},
    };
}

void SettingHelper::LinkAccount_BackUp() {
    const Step step("BackUp");
    // A second press replaces the earlier backup, so FetchUserInfo uses the latest one.
    m_backUp.emplace().CopyFrom(GameData::UserInfo());
    Debug::LogDebug(m_backUp->ToDebugString());
    step.End();
}

Host::Task<> SettingHelper::LinkAccount_SocialLogin() {
    const Step step("SocialLogin");
    // The code is stored only on success, so a failed attempt leaves an earlier code in place.
    const SocialError error = co_await SocialManager::Instance()->ReqLogin();
    if (error == SocialError::Success)
        m_authCode = Platform::Services::Get().gamesService->ServerAuthCode();
    else
        Debug::LogError("CheckUserLogin:{}", SocialException(error).what());
    // A refused sign-in is logged and still reaches the end line; only an exception skips it.
    step.End();
}

void SettingHelper::LinkAccount_SignOut() {
    const Step step("SignOut");
    FirebaseManager::Instance()->SignOut();
    // These two lines log what sign-out has left behind, before the application quits.
    Debug::LogDebug("CheckUserLogin:{0}", FlagText(FirebaseManager::Instance()->CheckUserLogin()));
    Debug::LogDebug(GameData::UserInfo().ToDebugString());
    step.End();
    Vosk::Utill::CommonUtill::ApplicationQuit();
}

Host::Task<> SettingHelper::LinkAccount_ReqLoginWithSocial() {
    const Step step("ReqLoginWithSocial");
    if (m_authCode.empty()) {
        Debug::LogError("Need SocialLogin Succses First!");
    } else {
        const auto user = co_await FirebaseManager::Instance()->ReqSignInWithPlayGames(m_authCode);
        Debug::LogDebug(user ? "Login:" + user->UserId : "Login Failed");
    }
    step.End();
}

Host::Task<> SettingHelper::LinkAccount_FetchUserInfo() {
    const Step step("FetchUserInfo");
    if (!m_backUp) {
        Debug::LogError("Need Account BackUp First!");
    } else {
        // This passes on the record as it was at BackUp, not the current one. The backup is kept,
        // so the step can be repeated.
        co_await FirebaseManager::Instance()->MergeUserInfo(*m_backUp, "debug");
        Debug::LogDebug(GameData::UserInfo().ToDebugString());
    }
    step.End();
}
