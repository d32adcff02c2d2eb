#include "framework/popup/global/GlobalPopup.h"

#include "framework/util/CommonUtill.h"
#include "host/Clock.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"

namespace {

struct Current {
    QPointer<PopupManager> manager;
    QPointer<GlobalPopupList> catalogue;
};

} // namespace

GlobalPopupList& GlobalPopup::globalPopupList() {
    auto& catalogue = Host::PerApp<Current>().catalogue;
    if (!catalogue || catalogue->IsDestroyed()) {
        QQuickItem* scene = Host::Scenes::Active();
        catalogue = Host::Instantiate<GlobalPopupList>("GlobalPopup/GlobalPopupList",
                                                       scene ? scene : Host::Scenes::Persistent());
    }
    Debug::Assert(!catalogue.isNull(), "can't load the catalogue of app-wide dialogs");
    return *catalogue;
}

PopupManager* GlobalPopup::currentPopupManager() {
    return Host::PerApp<Current>().manager;
}

void GlobalPopup::SetPopupManager(PopupManager* manager) {
    Host::PerApp<Current>().manager = manager;
}

void GlobalPopup::OpenGlobalPopup(GLOBAL_POPUP type, const std::string& errorCode, const std::string&,
                                  Receiver receiver) {
    if (receiver)
        Require(type).SetPopup(std::move(receiver), {errorCode});
    else
        Open(type, {errorCode});
}

Host::Task<bool> GlobalPopup::AsyncOpenGlobalPopup(GLOBAL_POPUP type, std::string errorCode, std::string errorMsg) {
    Host::TaskSource<bool> answer;
    const Host::Task<bool> answered = answer.GetTask();
    // The dialog holds the only source, so the wait ends with the dialog.
    OpenGlobalPopup(type, errorCode, errorMsg, [answer = std::move(answer)](POPUP_BUTTON_TYPE, Popup*) {
        answer.Complete(true);
        return true;
    });
    co_return co_await answered;
}

void GlobalPopup::Assert(bool success, const std::string& errorCode, const std::string& errorMsg, Receiver receiver) {
    if (success)
        return;
    OpenGlobalPopup(GLOBAL_POPUP::TEMPORARY_ERROR, errorCode, errorMsg, std::move(receiver));
    throw std::runtime_error("Assert");
}

void GlobalPopup::Temporary_Error(const std::string& errorCode, const std::string& errorMsg) {
    OpenGlobalPopup(GLOBAL_POPUP::TEMPORARY_ERROR, errorCode, errorMsg);
}

Host::Task<bool> GlobalPopup::AsyncTemporary_Error(std::string errorCode, std::string errorMsg) {
    return AsyncOpenGlobalPopup(GLOBAL_POPUP::TEMPORARY_ERROR, std::move(errorCode), std::move(errorMsg));
}

void GlobalPopup::MessageBox(const std::string& message) {
    Open(GLOBAL_POPUP::MESSAGE_BOX, {message});
}

Popup* GlobalPopup::MessageBox(const std::string& message, Receiver receiver) {
    Popup* popup = Open(GLOBAL_POPUP::MESSAGE_BOX);
    if (popup)
        popup->SetPopup(std::move(receiver), {message});
    return popup;
}

Host::Task<bool> GlobalPopup::AsyncMessageBox(std::string message) {
    return AsyncOpenGlobalPopup(GLOBAL_POPUP::MESSAGE_BOX, std::move(message));
}

void GlobalPopup::ConfirmBox(const std::string& message, Receiver receiver) {
    Require(GLOBAL_POPUP::CONFIRM_BOX).SetPopup(std::move(receiver), {message});
}

void GlobalPopup::CenterNotify(const Popup::Params& lines) {
    Open(GLOBAL_POPUP::CENTER_NOTIFY, lines);
}

Popup* GlobalPopup::NetworkLoading() {
    return Open(GLOBAL_POPUP::NETWORK_LOADING);
}

void GlobalPopup::ConnectionFail(Receiver receiver) {
    Require(GLOBAL_POPUP::CONNECTION_FAIL).SetPopup(std::move(receiver));
}

Host::Task<bool> GlobalPopup::FirstConnectionFail() {
    co_await AsyncOpenGlobalPopup(GLOBAL_POPUP::FIRST_CONNECTION_FAIL, {});
    Vosk::Utill::CommonUtill::ApplicationQuit();
    co_return true;
}

void GlobalPopup::OpenAppExitPopup(Receiver receiver) {
    if (!globalPopupList().CheckPopupActive(currentPopupManager(), GLOBAL_POPUP::APP_EXIT_POPUP))
        Require(GLOBAL_POPUP::APP_EXIT_POPUP).SetPopup(std::move(receiver));
}

void PatientNLP::ShowAfter(double seconds) {
    Host::Clock::After(seconds, m_timer.get(), [this] {
        const PopupManager* manager = GlobalPopup::currentPopupManager();
        if (!manager || manager->CheckNeedBlock())
            return ShowAfter(kGlanceSeconds);
        m_popup = GlobalPopup::NetworkLoading();
    });
}

double PatientNLP::Patience(double seconds, Run run) {
    const double now = Host::Clock::Time();
    // A clock that went back belongs to a new run of the app.
    if (run == Run::Alone || now < s_runEnd || now - s_runEnd > kJoinSeconds)
        s_runStart = now;
    return std::max(0.0, seconds - (now - s_runStart));
}

PatientNLP::~PatientNLP() {
    s_runEnd = Host::Clock::Time();
    if (m_popup && !m_popup->IsDestroyed())
        m_popup->ClosePopup();
}

void EasyNLP::Dispose() {
    if (m_popup && !m_popup->IsDestroyed())
        m_popup->ClosePopup();
}
