#include "devtools/account/FirebaseDebug.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/Intro/IntroScene.h"
#include "engine/Saturating.h"
#include "framework/log/Debug.h"
#include "framework/toast/Toast.h"
#include "framework/util/CommonUtill.h"
#include "online/FirebaseManager.h"

using Gostop::SaturatingAdd;

namespace {

constexpr std::int64_t kWinnings = 1'000;
constexpr std::int64_t kConflictingMoney = 10'000;

// The cloud has no debug database to connect or cut off, so the two connection buttons change nothing.
void GoOnline() {
    FirebaseManager::DebugDatabase();
}

void GoOffline() {
    GoOnline();
}

bool CheckPlayer() {
    if (!FirebaseManager::Instance()->user)
        Debug::LogError("Not logined");
    else if (GameData::UserInfo().IsEmpty())
        Debug::LogError("To merge userinfo, UserInfo can not be empty.");
    else
        return true;
    return false;
}

// A game under way cannot go on without its player, so signing out at the table ends play, as it does everywhere else.
// On the boot screen the way on is a new sign-in.
void SignOut() {
    FirebaseManager::Instance()->SignOut();
    if (InGameScene::Instance())
        Vosk::Utill::CommonUtill::ApplicationQuit();
    else if (IntroScene* boot = IntroScene::Instance())
        boot->ReturnToSignIn();
}

void UserWin() {
    RemoteUserInfo& record = GameData::UserInfo();
    record.playCount = SaturatingAdd(record.playCount, 1);
    record.recordUserInfo.SetTotalWin(SaturatingAdd(record.recordUserInfo.TotalWin(), 1));
    record.SetMoney(SaturatingAdd(record.Money(), kWinnings));
    record.SetOtherMoney(SaturatingAdd(record.OtherMoney(), -kWinnings));
    FirebaseManager::Instance()->CommitIfUserInfo("debug");
}

// Takes the record along to a new guest account.
Host::Task<> MergeUser() {
    if (!CheckPlayer())
        co_return;
    RemoteUserInfo copy;
    copy.CopyFrom(GameData::UserInfo());
    FirebaseManager& cloud = *FirebaseManager::Instance();
    cloud.SignOut();
    co_await cloud.ReqLoginWithAnonymous();
    co_await cloud.MergeUserInfo(copy, "debug");
}

// The next start finds a cached record that differs from the cloud's in both version and content, and that carries no
// lists, as one of an earlier build, so that nothing but the player can tell which to keep.
void ConflictUserData() {
    if (!CheckPlayer())
        return;
    RemoteUserInfo& record = GameData::UserInfo();
    record.eventIds = EventIds::None();
    record.deviceWrites = {};
    record.commitCounter = SaturatingAdd(record.commitCounter, 1);
    record.SetMoney(SaturatingAdd(record.Money(), kConflictingMoney));
    FirebaseManager::Instance()->SaveLocalCahcedUserInfo();
    Toast::DebugOpen("게임을 종료하고 재실행해주세요");
}

} // namespace

FirebaseDebug::Buttons FirebaseDebug::GetMethodEnumerator() {
    return {
        {{"RDB/Online"}, GoOnline},   {{"RDB/Offline"}, GoOffline},   {{"RDB/SignOut"}, SignOut},
        {{"RDB/CommitWin"}, UserWin}, {{"RDB/MergeUser"}, MergeUser}, {{"RDB/유저데이터 충돌"}, ConflictUserData},
    };
}
