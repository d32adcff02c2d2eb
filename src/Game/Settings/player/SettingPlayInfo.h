// The top of the menu: the player's nickname, money and points, and the way to another nickname.
#pragma once

#include "Game/Settings/player/NicknameRules.h"
#include "host/ui/Button.h"
#include "online/account/IAccountSetting.h"

class ChangeNicknamePopup;

class SettingPlayInfo : public Host::Component, public IAccountSetting {
    Q_OBJECT
    BINDING(Host::Button*, nickNameChangeButton)
    LABEL(userNickName)
    LABEL(userMoney)
    LABEL(userPoint)

public:
    void Load() override { UpdatePlayerInfo(); }
    void UpdatePlayerInfo();

private:
    void OnCreate() override;

    void ChangeNickname();
    // False when the name is refused.
    bool TryNickname(const ChangeNicknamePopup& dialog);
    Host::Task<> CommitNickname();

    NicknameRules m_rules = NicknameRules::Shipped();
};
