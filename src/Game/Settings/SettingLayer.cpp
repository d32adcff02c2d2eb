/*
 * Runs the table's menu, from the request that opens it to the close that may start a new game. At
 * creation it gathers the setting controls from its own item tree, and each opening reloads them
 * along with the version and the skin name. While it is open it is registered for the back key. An
 * account link leaves a flag behind, on which ClosePopup clears the table and asks for a new game.
 * A rewarded ad answers through a callback, which on success pays points into the player's record
 * and commits it.
 */
#include "Game/Settings/SettingLayer.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "Game/InGame/hud/TopLayer.h"
#include "Game/InGame/skins/InGameSkinManager.h"
#include "Game/Settings/CustomerService.h"
#include "Game/Settings/skins/ChangeSkinPopup.h"
#include "engine/Saturating.h"
#include "framework/environment/ProjectSetting.h"
#include "framework/sound/GlobalSoundList.h"
#include "host/App.h"
#include "host/Clock.h"
#include "host/scene/Templates.h"
#include "results/ResultLayer.h"
#include "services/ads/AppTrackingExtensions.h"
#include "services/native/NativeManager.h"
#include "services/update/AppUpdateController.h"

REGISTER_COMPONENT(SettingLayer);

namespace {

constexpr const char* kAdLocation = "menu_ad";

// Hidden controls too, in the template's order.
template <class Control>
void Gather(QQuickItem* item, std::vector<Control*>& controls) {
    // The setting interfaces are not items themselves, so a run-time cast across the control's
    // bases finds them. A control that has both interfaces lands in both lists.
    if (auto* control = dynamic_cast<Control*>(item))
        controls.push_back(control);
    for (QQuickItem* child : item->childItems())
        Gather(child, controls);
}

} // namespace

void SettingLayer::Install() {
    InGameScene::OnEachTable([](QQuickItem* overlay) { Host::Instantiate("Settings/SettingLayerView", overlay); });
}

void SettingLayer::OnCreate() {
    // The lists hold plain pointers into this item tree and are filled once, so a control added
    // later would be neither loaded nor saved.
    Gather(this, m_settings);
    Gather(this, m_accountSettings);
    BindButtons();
    connect(TopLayer::Instance(), &TopLayer::menuRequested, this, &SettingLayer::OpenPopup);
    connect(FromLogic::Instance(), &FromLogic::gameAbandoned, this, &SettingLayer::OnGameAbandoned);
}

void SettingLayer::OnStart() {
    if (PopupManager* manager = PopupManager::Instance())
        manager->AddLayer(this);
    const bool isAdFree = ZPH_Environment::isBirch();
    m_pushButton->setVisible(!isAdFree);
    for (QQuickItem* row : m_adContents)
        row->setVisible(!isAdFree);
    m_difficultyLevel->setVisible(isAdFree);
}

void SettingLayer::OnDestroy() {
    m_pendingReward.End();
    // The back key controller and the popup manager were both given this layer's address, so both
    // are told to drop it here.
    BackKeyController::Instance().UnRegistBackKey(this);
    if (PopupManager* manager = PopupManager::Instance())
        manager->RemoveLayer(this);
}

void SettingLayer::BindButtons() {
    const auto bind = [this](Host::Button* button, auto handler) {
        // A handler may be plain or return a task; a returned task is dropped here, so nothing
        // waits for its end.
        button->OnClick(this, [this, handler] {
            GlobalSoundList::PlayButtonSound();
            std::invoke(handler, this);
        });
    };
    bind(m_buttonClose, &SettingLayer::ClosePopup);
    bind(m_buttonAccountLink, &SettingLayer::OnAccountLink);
    bind(m_buttonRecord, &SettingLayer::OnRecord);
    bind(m_buttonAchievement, &SettingLayer::OnAchivement);
    bind(m_buttonRank, &SettingLayer::OnRank);
    bind(m_buttonSkin, &SettingLayer::OnChangeSkin);
    bind(m_buttonReview, &SettingLayer::OnReview);
    bind(m_buttonService, &SettingLayer::OnService);
    bind(m_buttonInvite, &SettingLayer::OnInvite);
    bind(m_buttonQuit, &SettingLayer::OnQuit);
    bind(m_buttonAd, &SettingLayer::OnPlayAD);
    bind(m_buttonUpdateOn, &SettingLayer::OnUpdateApp);
}

int SettingLayer::Depth() const {
    // Among the table's layers, the menu stands where the overlay that holds it does.
    return Host::SiblingIndex(parentItem());
}

void SettingLayer::OpenPopup() {
    // A request while the menu is open must not register the back key twice, though it still
    // refreshes what is shown.
    if (!m_popup->isVisible())
        BackKeyController::Instance().RegistBackKey(BackKeyPrefabType::Layer, BackKeyType::Close, this);
    m_popup->setVisible(true);
    SetPopup();
}

void SettingLayer::ClosePopup() {
    BackKeyController::Instance().UnRegistBackKey(this);
    m_popup->setVisible(false);
    // Reads and clears the flag in one step, so one link leads to one new game however often the
    // menu is closed afterwards.
    if (!std::exchange(m_accountLink, false))
        return;
    TopLayer::Instance()->Clear();
    ResultLayer::Instance()->Clear();
    ReqLogic::ReqNewGame();
}

// The menu may show a record that the cloud's has just replaced, and the new game that a link owes is on its way.
void SettingLayer::OnGameAbandoned() {
    // Cleared before the close, which would otherwise see the flag and ask for a second game.
    m_accountLink = false;
    ClosePopup();
}

void SettingLayer::SetPopup() {
    LoadSetting();
    SetAppVersionUI();
    SetSkinName();
}

void SettingLayer::LoadSetting() {
    std::ranges::for_each(m_settings, &ISetting::Load);
    LoadAccountSetting();
}

void SettingLayer::LoadAccountSetting() {
    std::ranges::for_each(m_accountSettings, &IAccountSetting::Load);
}

void SettingLayer::SaveSetting() {
    std::ranges::for_each(m_settings, &ISetting::Save);
}

Host::Task<> SettingLayer::SetAppVersionUI() {
    m_labelVersion.SetText("v" + ZPH_Environment::Version.VersionString());
    // A known update shows at once. Otherwise the button starts in its no-update state until the
    // check answers; SetPopup does not wait for that, so the menu is usable meanwhile.
    const bool isKnown = AppUpdateController::IsUpdateKnown();
    SetAppUpdate(isKnown);
    if (!isKnown)
        SetAppUpdate(co_await AppUpdateController::Instance()->UpdateCheck());
}

void SettingLayer::SetAppUpdate(bool isAvailable) {
    m_buttonUpdateOn->setVisible(isAvailable);
    m_buttonUpdateOff->setVisible(!isAvailable);
}

void SettingLayer::SetSkinName() {
    const auto* skin = InGameSkinManager::Instance()->InGameSkinSetting().GetInGameSkin(RecordUserInfo::SkinType());
    m_labelSkinName.SetText(skin ? skin->SkinName : "");
}

void SettingLayer::OnRecord() {
    InGamePopupList::Instance()->OpenMyRecordPopup([](POPUP_BUTTON_TYPE, Popup*) { return true; });
}

void SettingLayer::OnChangeSkin() {
    InGamePopupList::Instance()->OpenChangeSkinPopup([this](POPUP_BUTTON_TYPE button, Popup* dialog) {
        // Null when there is no picked skin, in which case even OK changes nothing.
        const InGameSkinInfo* picked = dynamic_cast<ChangeSkinPopup&>(*dialog).GetSkinInfo();
        if (button == POPUP_BUTTON_TYPE::OK && picked) {
            RecordUserInfo::SetSkinType(picked->GetInGameType());
            SetSkinName();
        }
        return true;
    });
}

void SettingLayer::OnReview() {
    NativeManager::Instance().OpenReview();
}

void SettingLayer::OnService() {
    const std::string url = CustomerService::Address(CustomerService::ThisDevice());
    Debug::LogDebug("Service URL: {}", url);
    Host::App::Instance().OpenUrl(url);
}

void SettingLayer::OnInvite() {
    Debug::LogWarn("invite not ready");
    const auto& [message, link] = GameData::ServiceData().OptionInviteInfo;
    const std::string& product = Vosk::ProjectSetting::Instance().androidSetting.productName;
    NativeManager::Instance().Sharing(product, product, fmt::format("{0} URL:({1})", message, link));
}

void SettingLayer::OnQuit() {
    BackKeyController::OpenAppExitPopup();
}

Host::Task<> SettingLayer::OnUpdateApp() {
    Debug::LogWarn("SettingLayer OnUpdate Move !!");
    if (ZPH_Environment::isiOS())
        Host::App::Instance().OpenUrl(Vosk::ProjectSetting::Instance().iOSSetting.urlLink.updateURL);
    else
        co_await AppUpdateController::Instance()->FlexibleUpdate(true);
}

void SettingLayer::OnPlayAD() {
    // The ad may end after the menu is gone. QPointer turns null once the object is deleted, and
    // IsDestroyed covers one that still exists in memory.
    const auto onResult = [self = QPointer(this)](AdResult result, double) {
        if (!self || self->IsDestroyed())
            return;
        self->m_pendingReward.End();
        self->CallbackRVAD(self->m_pendingReward, result);
    };
    Vosk::Utill::AppTrackingExtensions::Play_RewardedVideo("rv_get", kAdLocation, std::nullopt, onResult);
}

Host::Task<> SettingLayer::CallbackRVAD(Host::TaskScope&, AdResult type) {
    co_await Host::NextFrame();
    // Every result but SUCCESS leads to the same failure dialog and pays nothing.
    if (type != AdResult::SUCCESS) {
        InGamePopupList::Instance()->OpenLoadFailRewardVideoPopup();
        co_return;
    }
    // Read once, so the sum in the dialog and the sum paid are the same even if the service data
    // changes in between.
    const std::int64_t point = GameData::ServiceData().ADRewardPoint;
    InGamePopupList::Instance()->OpenRewardVideoCompletePopup({}, {std::to_string(point)});
    GetADReward(point);
}

Host::Task<> SettingLayer::GetADReward(std::int64_t point) {
    RemoteUserInfo& player = GameData::UserInfo();
    // The event and the points both enter the record before the commit, so one commit carries them
    // together.
    player.eventIds.Add(EventIds::Draw());
    player.AddPoint(point);
    GameData::AppTrackingEventPublisher().PublishPoint(point, kAdLocation);
    // Here the cloud's record wins over the local one, so the announced reward no longer stands:
    // its dialog is closed and the point displays are not refreshed from here.
    if ((co_await InGameScene::Instance()->Commit(kAdLocation)).resolve == ResolveConflict::UseRemote) {
        InGamePopupList::Instance()->CloseRewardVideoCompletePopup();
        co_return;
    }
    ResultLayer::Instance()->ResultPopupChangePoint();
    m_settingPlayInfo->UpdatePlayerInfo();
}
