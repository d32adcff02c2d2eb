/*
 * Fills in the two purses and shows either the free and ad buttons side by side or the one button
 * for the edition without ads. Both choices end in Revive, which closes the popup and completes
 * the task.
 */
#include "results/popups/ResultPopup_Revive.h"

#include "Game/InGame/GameSetup.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/popup/BackKeyController.h"
#include "framework/util/MoneyString.h"

using Vosk::Utill::MoneyString;

REGISTER_COMPONENT(ResultPopup_Revive);

Host::Task<bool> ResultPopup_Revive::Open() {
    // Undone by Close, so each opening needs its Close.
    BackKeyController::Instance().RegistBackKey(BackKeyPrefabType::Popup, BackKeyType::Wait, this);
    m_videoMoney.SetText(MoneyString::getDivMoneyString(GameSetup::ReviveMoney(true), 2, false));
    m_normalMoney.SetText(MoneyString::getDivMoneyString(GameSetup::ReviveMoney(false), 2, false));
    const bool hasAds = !ZPH_Environment::isBirch();
    m_buttonNormal->setVisible(hasAds);
    m_buttonAd->setVisible(hasAds);
    m_buttonBirchOnly->setVisible(!hasAds);
    m_description.SetText(hasAds ? "어떻게\n부활하시겠습니까?" : "부활하시겠습니까?");
    return ResultPopup::Open();
}

void ResultPopup_Revive::Close() {
    BackKeyController::Instance().UnRegistBackKey(this);
    ResultPopup::Close();
}

void ResultPopup_Revive::OnVideo() {
    // Only the ad's callback leads to Revive(true).
    PlayRewardedVideo("rv_allin", "lose_bankrupt", std::nullopt, [this] { Revive(true); });
}

void ResultPopup_Revive::Revive(bool byAd) {
    Close();
    SetResult(byAd);
}
