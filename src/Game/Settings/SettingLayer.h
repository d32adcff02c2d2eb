// The table's menu: who is playing, the settings, the account, and the ways out to the store and the games service.
#pragma once

#include "Game/InGame/InGameLayer.h"
#include "Game/Settings/ISetting.h"
#include "Game/Settings/player/SettingPlayInfo.h"
#include "framework/popup/BackKeyController.h"
#include "framework/popup/PopupBG.h"
#include "host/ui/Button.h"
#include "online/account/IAccountSetting.h"
#include "services/ads/AdResult.h"

#include <vector>

class SettingLayer : public InGameLayer<SettingLayer>, public ILayerBG, public IBackKeyLayer {
    Q_OBJECT
    BINDING(QQuickItem*, popup)
    BINDING(SettingPlayInfo*, settingPlayInfo)
    LABEL(labelVersion)
    LABEL(labelSkinName)

    // The rows that depend on the edition.
    BINDING(QQuickItem*, pushButton)
    BINDING(QQuickItem*, difficultyLevel)
    BINDING_LIST(QQuickItem, adContents)

    BINDING(Host::Button*, buttonClose)
    BINDING(Host::Button*, buttonAccountLink)
    BINDING(Host::Button*, buttonRecord)
    BINDING(Host::Button*, buttonAchievement)
    BINDING(Host::Button*, buttonRank)
    BINDING(Host::Button*, buttonSkin)
    BINDING(Host::Button*, buttonReview)
    BINDING(Host::Button*, buttonService)
    BINDING(Host::Button*, buttonInvite)
    BINDING(Host::Button*, buttonQuit)
    BINDING(Host::Button*, buttonAd)
    BINDING(Host::Button*, buttonUpdateOn)
    BINDING(QQuickItem*, buttonUpdateOff)

public:
    // Gives every table its menu.
    static void Install();

    void OpenPopup();
    void ClosePopup();
    void Clear() override { ClosePopup(); }

    void LoadSetting();
    void SaveSetting();

    int Depth() const override;
    PopupBG* GetPopupBG() const override { return nullptr; }
    bool SetBackground(bool) override { return false; }
    bool CheckActiveLayerBG() const override { return m_popup->isVisible(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void BindButtons();
    void OnGameAbandoned();

    void SetPopup();
    void LoadAccountSetting();
    Host::Task<> SetAppVersionUI();
    void SetAppUpdate(bool isAvailable);
    void SetSkinName();

    void OnRecord();
    void OnChangeSkin();
    void OnReview();
    void OnService();
    void OnInvite();
    void OnQuit();
    Host::Task<> OnUpdateApp();

    void OnPlayAD();
    Host::Task<> CallbackRVAD(Host::TaskScope&, AdResult type);
    Host::Task<> GetADReward(std::int64_t point);

    // In SettingLayerAccount.cpp.
    Host::Task<> OnAccountLink();
    Host::Task<> OnAchivement();
    Host::Task<> OnRank();
    // Each gives true when it linked, and false when there was nothing to do or the player backed out.
    Host::Task<bool> OnFirebaseLogin();
    Host::Task<bool> OnSocialLogin();
    Host::Task<> SocialLoginAfter(Host::Task<bool> firebaseLogin);
    Host::Task<> LinkGoogleAccount();
    Host::Task<> LinkGamesService();
    void OnRecordReplaced();

    std::vector<ISetting*> m_settings;
    std::vector<IAccountSetting*> m_accountSettings;
    // A link has replaced the player's record, so the game behind the menu is void once the menu closes.
    bool m_accountLink = false;
    Host::TaskScope m_pendingReward;
};
