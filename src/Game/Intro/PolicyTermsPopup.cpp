/*
 * Keeps the three consent toggles, the agree-to-all toggle, the start button and the stored flags
 * in step. Opening the popup, ticking one toggle and ticking them all lead to CheckToggleData,
 * which derives the rest from the three toggles and writes the consents to the local policy data.
 * Disabling the popup then saves the device's store. The ad-free edition hides the advertising row
 * and leaves its toggle off.
 */
#include "Game/Intro/PolicyTermsPopup.h"

#include "Game/Data/GameData.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/sound/GlobalSoundList.h"
#include "framework/store/UserDefault.h"
#include "host/App.h"
#include "host/Assets.h"
#include "host/Text.h"

REGISTER_COMPONENT(PolicyTermsPopup);

namespace {

// Only the word "true", in any casing, counts as consent: "True" gives true, while "1" and an
// empty text give false.
bool IsTrue(const std::string& text) {
    return Host::ToQString(text).compare("true", Qt::CaseInsensitive) == 0;
}

// Without a host, the pages are those that ship with the game.
void OpenLegalPage(std::string_view page, std::string_view query = {}) {
    GlobalSoundList::PlayButtonSound();
    const std::string& host = ZPH_Environment::Instance().LegalHost;
    // The query goes only on a hosted page's address; a page that ships with the game is opened
    // without it.
    Host::App::Instance().OpenUrl(host.empty() ? Host::Assets::FileUrl(fmt::format("Legal/{}", page))
                                               : fmt::format("{}/jxo/legal/{}{}", host, page, query));
}

} // namespace

void PolicyTermsPopup::OnCreate() {
    for (Toggle* toggle : {m_gameServiceToggle, m_personalInfoToggle, m_adsInfoToggle})
        toggle->OnClick(this, [this] { OnClickToggle(); });
    m_allToggle->OnClick(this, [this] { OnClickAllAgreeToggle(); });
    m_gameServiceLink->OnClick(this, OnClickGameService);
    m_personalInfoLink->OnClick(this, OnClickPersonalInfo);
}

void PolicyTermsPopup::OnDisable() {
    UserDefault::Save();
}

void PolicyTermsPopup::SetPopup(OnPopupButtonClick receiver, const Params& texts) {
    SimpleBasePopup::SetPopup(std::move(receiver));
    GlobalPopup::Assert(texts.size() == 3, "");
    m_gameServiceToggle->SetIsOn(IsTrue(texts[0]));
    m_personalInfoToggle->SetIsOn(IsTrue(texts[1]));
    // The ad-free edition never asks for advertising messages, so it never records a consent to them.
    m_adsInfoToggle->SetIsOn(IsTrue(texts[2]) && !ZPH_Environment::isBirch());
    m_adsInfoObj->setVisible(!ZPH_Environment::isBirch());
    CheckToggleData();
}

void PolicyTermsPopup::OnClickToggle() {
    GlobalSoundList::PlayButtonSound();
    CheckToggleData();
}

void PolicyTermsPopup::OnClickAllAgreeToggle() {
    const bool agrees = m_allToggle->IsOn();
    m_gameServiceToggle->SetIsOn(agrees);
    m_personalInfoToggle->SetIsOn(agrees);
    if (!ZPH_Environment::isBirch())
        m_adsInfoToggle->SetIsOn(agrees);
    OnClickToggle();
}

void PolicyTermsPopup::OnClickGameService() {
    OpenLegalPage("terms-halvik.html", "?closebtn=off");
}

void PolicyTermsPopup::OnClickPersonalInfo() {
    OpenLegalPage("privacy-summary.html");
}

void PolicyTermsPopup::CheckToggleData() {
    const bool hasRequired = m_gameServiceToggle->IsOn() && m_personalInfoToggle->IsOn();
    // With both required consents on and advertising off, this gives false in the ordinary edition
    // but true in the ad-free one, where the third box is hidden and could not be ticked.
    m_allToggle->SetIsOn(hasRequired && (m_adsInfoToggle->IsOn() || ZPH_Environment::isBirch()));
    m_startButtonOn->setVisible(hasRequired);
    m_startButtonOff->setVisible(!hasRequired);
    GameData::localPolicyTermsData().SetLocalPolicyTerms(hasRequired);
    GameData::localPolicyTermsData().SetLocalPushNotificationEnabled(m_adsInfoToggle->IsOn());
}
