/*
 * Fills the notice banner from three texts and publishes its showing, its click and the opt-out,
 * with an empty id when nobody is signed in. SetPopup puts up the default image before Show starts
 * the download, whose outcome decides whether the image can be clicked.
 */
#include "Game/Intro/BannerPopup.h"

#include "Game/Data/GameData.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/sound/GlobalSoundList.h"
#include "framework/store/UserDefault.h"
#include "framework/util/CommonUtill.h"
#include "host/App.h"
#include "host/PlatformLog.h"
#include "online/FirebaseManager.h"

REGISTER_COMPONENT(BannerPopup);

namespace {

void Publish(const std::string& what) {
    const std::optional<FirebaseUser>& user = FirebaseManager::Instance()->user;
    GameData::AppTrackingEventPublisher().PublishNoticeBanner(what, user ? user->UserId : "");
}

} // namespace

void BannerPopup::OnCreate() {
    m_imageButton->OnClick(this, [this] { OnClickImage(); });
    m_todayNotShowToggle->OnClick(this, GlobalSoundList::PlayButtonSound);
}

// The toggle is read only here, so the player can change their mind until the popup goes. Left
// off, it writes nothing.
void BannerPopup::OnDisable() {
    if (!m_todayNotShowToggle->IsOn())
        return;
    Debug::LogDebug("오늘 하루 보지 않기 선택");
    Publish("dontsee");
    UserDefault::SetDate(UserDefault::eKEY_DATE::NOTICE_BANNER_DONT_SEE, Vosk::Utill::CommonUtill::GetToday());
    UserDefault::Save();
}

void BannerPopup::SetPopup(OnPopupButtonClick receiver, const Params& texts) {
    SimpleBasePopup::SetPopup(std::move(receiver));
    m_bannerImage->SetSource(m_defaultImage);
    Host::Guarded([&] { Show(texts); });
}

void BannerPopup::Show(const Params& texts) {
    // The indexes 0 to 2 below rely on this count.
    GlobalPopup::Assert(texts.size() == 3, "BP-001");
    m_linkURL = texts[2];
    Publish("imp");
    UserDefault::IncreaseLongAndSave(UserDefault::eKEY_LONG::NOTICE_BANNER_IMP);
    m_title.SetText(texts[0]);
    m_bannerImage->Load(texts[1], [this](bool success) { OnDownloaded(success); });
}

void BannerPopup::OnDownloaded(bool success) {
    if (success)
        m_bannerImage->setSize(m_defaultbannerImageSize);
    // After a failure the image keeps its size and cannot open the link.
    m_imageButton->SetInteractable(success);
}

void BannerPopup::OnClickImage() const {
    Debug::LogDebug("OnClickImage [{}]", m_linkURL);
    // A banner without a link stays silent, and its click is not published.
    if (m_linkURL.empty() || m_linkURL == "NONE")
        return;
    GlobalSoundList::PlayButtonSound();
    Publish("click");
    Host::App::Instance().OpenUrl(m_linkURL);
}
