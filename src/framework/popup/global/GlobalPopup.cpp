/*
 * Opens the app-wide dialogs through a catalogue and the current dialog manager, both kept once
 * per app and looked up again when needed. Calls that cannot do without their dialog use Require,
 * which throws when it does not open; the others use Open and may quietly show nothing. EasyNLP
 * holds a loading indicator for its whole life, while PatientNLP delays it, joins close waits into
 * a run and yields to dialogs that block.
 */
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

// A gap this short between two waits leaves nothing for the player to look at.
constexpr double kJoinSeconds = 0.5;

// The run of waits that the last one ended, from its first wait's start to its last one's end.
struct WaitRun {
    double start = 0;
    // Comes to -1.5, so that even a wait that starts at time 0 is more than kJoinSeconds away and
    // begins a run of its own.
    double end = -kJoinSeconds - 1;
};

} // namespace

GlobalPopupList& GlobalPopup::globalPopupList() {
    auto& catalogue = Host::PerApp<Current>().catalogue;
    // A catalogue can be marked as destroyed while the pointer is not yet null, so both are
    // tested.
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
    // Taken before the source moves into the receiver below.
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
    // The dialog opens before the throw, since nothing after it would run. With a receiver, a
    // dialog that cannot open throws from Require instead, so the caller's step ends either way.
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
    // The message goes in the place of the error code, which is the one text handed to the dialog.
    return AsyncOpenGlobalPopup(GLOBAL_POPUP::MESSAGE_BOX, std::move(message));
}

void GlobalPopup::ConfirmBox(const std::string& message, Receiver receiver) {
    Require(GLOBAL_POPUP::CONFIRM_BOX).SetPopup(std::move(receiver), {message});
}

void GlobalPopup::CenterNotify(const Popup::Params& lines) {
    Open(GLOBAL_POPUP::CENTER_NOTIFY, lines);
}

Popup* GlobalPopup::NetworkLoading(BackKeyType backKey) {
    return Open(GLOBAL_POPUP::NETWORK_LOADING, {}, backKey);
}

void GlobalPopup::ConnectionFail(Receiver receiver) {
    Require(GLOBAL_POPUP::CONNECTION_FAIL).SetPopup(std::move(receiver));
}

Host::Task<bool> GlobalPopup::FirstConnectionFail() {
    // If the dialog dies unanswered, the wait ends here and the app does not quit.
    co_await AsyncOpenGlobalPopup(GLOBAL_POPUP::FIRST_CONNECTION_FAIL, {});
    Vosk::Utill::CommonUtill::ApplicationQuit();
    co_return true;
}

void GlobalPopup::OpenAppExitPopup(Receiver receiver) {
    if (!globalPopupList().CheckPopupActive(currentPopupManager(), GLOBAL_POPUP::APP_EXIT_POPUP))
        Require(GLOBAL_POPUP::APP_EXIT_POPUP).SetPopup(std::move(receiver));
}

void PatientNLP::ShowAfter(double seconds) {
    Host::Clock::After(seconds, m_timer.get(), [this] { ShowOnceClear(); });
}

void PatientNLP::ShowOnceClear() {
    // Several calls may be queued, since each change of the dialogs adds one; the first to find
    // the way clear shows the indicator and the rest return here.
    if (m_isShown)
        return;
    if (const PopupManager* manager = GlobalPopup::currentPopupManager(); manager && !manager->CheckNeedBlock()) {
        // Unhooked before the indicator opens, so that a change told during the opening queues no
        // further call.
        QObject::disconnect(m_watch);
        m_isShown = true;
        m_popup = GlobalPopup::NetworkLoading(m_backKey);
        return;
    }
    // The dialogs tell of a change from inside it, so the indicator waits until that is done.
    if (!m_watch)
        m_watch = QObject::connect(&PopupManager::Changes(), &DialogChanges::changed, m_timer.get(),
                                   [this] { Host::Clock::After(0, m_timer.get(), [this] { ShowOnceClear(); }); });
}

// With a patience of 1, take a wait from 10.0 to 10.4 and a joining one that starts at 10.6. The
// gap of 0.2 is within kJoinSeconds, so the run's start stays at 10.0 and the second wait gets 1 -
// 0.6 = 0.4 seconds. Had it started more than a second into the run, it would get 0 and show the
// indicator without further delay.
double PatientNLP::Patience(double seconds, Run run) {
    WaitRun& last = Host::PerApp<WaitRun>();
    const double now = Host::Clock::Time();
    if (run == Run::Alone || now - last.end > kJoinSeconds)
        last.start = now;
    return std::max(0.0, seconds - (now - last.start));
}

PatientNLP::~PatientNLP() {
    // Recorded for each wait, even one that showed nothing or ran alone, since the next one
    // measures its gap from here.
    Host::PerApp<WaitRun>().end = Host::Clock::Time();
    if (m_popup && !m_popup->IsDestroyed())
        m_popup->ClosePopup();
}

void EasyNLP::Dispose() {
    if (m_popup && !m_popup->IsDestroyed())
        m_popup->ClosePopup();
}
