/*
 * Shows the player's data and takes a new nickname from the dialog to the commit. A name that
 * passes both checks enters the local record first, and the commit then runs as a task of its own
 * that TryNickname does not wait for.
 */
#include "Game/Settings/player/SettingPlayInfo.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "Game/Settings/player/ChangeNicknamePopup.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/sound/GlobalSoundList.h"
#include "framework/util/MoneyString.h"
#include "host/Text.h"

REGISTER_COMPONENT(SettingPlayInfo);

namespace {

// A name from an earlier installation may be longer than the rules allow.
std::string Shortened(std::string_view nickname) {
    // The cut counts UTF-16 units and can split a surrogate pair. Nine letters and an emoji make
    // eleven units; the tenth is the pair's first half, which is dropped to leave nine letters.
    QString name = Host::ToQString(nickname).left(NicknameRules::kMaxLength);
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    return name.toStdString();
}

} // namespace

void SettingPlayInfo::OnCreate() {
    m_nickNameChangeButton->OnClick(this, [this] { ChangeNickname(); });
}

void SettingPlayInfo::UpdatePlayerInfo() {
    const RemoteUserInfo& player = GameData::UserInfo();
    m_userNickName.SetText(Shortened(player.nickName));
    m_userMoney.SetText(Vosk::Utill::MoneyString::getDivMoneyString(player.Money()));
    m_userPoint.SetText(fmt::format("{0}P", player.Point()));
}

void SettingPlayInfo::ChangeNickname() {
    GlobalSoundList::PlayButtonSound();
    InGamePopupList::Instance()->OpenChangeNicknamePopup([this](POPUP_BUTTON_TYPE button, Popup* dialog) {
        // Any button but OK yields true without the name being looked at.
        return button != POPUP_BUTTON_TYPE::OK || TryNickname(dynamic_cast<ChangeNicknamePopup&>(*dialog));
    });
}

bool SettingPlayInfo::TryNickname(const ChangeNicknamePopup& dialog) {
    const std::string nickname = dialog.Nickname();
    // The glyphs are checked in the input's own font, the one the player typed in.
    if (!NicknameRules::IsSupportedNickname(nickname, dialog.Font()) || m_rules.IsSwearWord(nickname)) {
        InGamePopupList::Instance()->OpenChangeNicknameErrorPopup();
        return false;
    }
    // Through a copy, so that the record's listeners hear of it.
    RemoteUserInfo renamed;
    renamed.CopyFrom(GameData::UserInfo());
    renamed.nickName = nickname;
    GameData::UserInfo().CopyFrom(renamed);
    // The record must hold the new name by now, because the commit is not handed one.
    CommitNickname();
    return true;
}

Host::Task<> SettingPlayInfo::CommitNickname() {
    const EasyNLP loading;
    // Where the remote record is used instead, the new name is not confirmed to the player.
    if ((co_await InGameScene::Instance()->Commit("menu_nick")).resolve == ResolveConflict::UseRemote)
        co_return;
    InGamePopupList::Instance()->OpenChangeNicknameCompletePopup();
    UpdatePlayerInfo();
}
