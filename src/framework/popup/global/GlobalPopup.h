// Opens the standard dialogs that code anywhere in the app may need, in the current scene.
// Whoever awaits a dialog that dies with its scene is ended.
#pragma once

#include "framework/log/Debug.h"
#include "framework/popup/global/GlobalPopupList.h"

class GlobalPopup {
public:
    using Receiver = Popup::OnPopupButtonClick;

    static GlobalPopupList& globalPopupList();
    static PopupManager* currentPopupManager();
    static void SetPopupManager(PopupManager* manager);

    // The player sees the code only. Without a receiver any button closes the dialog.
    static void OpenGlobalPopup(GLOBAL_POPUP type, const std::string& errorCode, const std::string& errorMsg = {},
                                Receiver receiver = {});
    // Completes with true when any button is pressed.
    static Host::Task<bool> AsyncOpenGlobalPopup(GLOBAL_POPUP type, std::string errorCode, std::string errorMsg = {});

    // On failure shows the error dialog and aborts the caller's step by throwing.
    static void Assert(bool success, const std::string& errorCode, const std::string& errorMsg = {},
                       Receiver receiver = {});
    static void Temporary_Error(const std::string& errorCode, const std::string& errorMsg = {});
    static Host::Task<bool> AsyncTemporary_Error(std::string errorCode, std::string errorMsg = {});

    static void MessageBox(const std::string& message);
    // Null when it cannot open.
    static Popup* MessageBox(const std::string& message, Receiver receiver);
    static Host::Task<bool> AsyncMessageBox(std::string message);
    static void ConfirmBox(const std::string& message, Receiver receiver);
    // One or two lines that go away by themselves.
    static void CenterNotify(const Popup::Params& lines);

    // The caller closes it; see EasyNLP. Over it the back key does nothing, unless it is told to do more.
    static Popup* NetworkLoading(BackKeyType backKey = BackKeyType::Wait);
    static void ConnectionFail(Receiver receiver);
    // Its button quits the app.
    static Host::Task<bool> FirstConnectionFail();
    // Does nothing while one is open.
    static void OpenAppExitPopup(Receiver receiver);

    // The dialogs about a conflict of saved records belong to the cloud account, so the caller names their class.
    // Each gives what that dialog's Open gives.
    template <class Dialog>
    static auto ResolveConflictPopup(const auto& local, const auto& remote) {
        return Require<Dialog>(GLOBAL_POPUP::RESOLVE_CONFLICT_POPUP).Open(local, remote);
    }

    template <class Dialog>
    static auto ResolveCompletePopup(auto conflict, const auto& userInfo) {
        return Require<Dialog>(GLOBAL_POPUP::RESOLVE_COMPLETE_POPUP).Open(conflict, userInfo);
    }

    template <class Dialog>
    static auto ResolveCheckPopup(auto conflict, const auto& userInfo) {
        return Require<Dialog>(GLOBAL_POPUP::RESOLVE_CHECK_POPUP).Open(conflict, userInfo);
    }

private:
    template <class T = Popup>
    static T* Open(GLOBAL_POPUP type, const Popup::Params& texts = {}, std::optional<BackKeyType> backKey = {}) {
        return globalPopupList().OpenGlobalPopup<T>(currentPopupManager(), type, texts, backKey);
    }

    // For a dialog whose answer matters: throws when it does not open.
    template <class T = Popup>
    static T& Require(GLOBAL_POPUP type) {
        T* popup = Open<T>(type);
        Debug::Assert(popup, fmt::format("can't open the app-wide dialog {}", static_cast<int>(type)));
        return *popup;
    }
};

// Shows the loading indicator once the wait that it lives for has lasted a second, and until that wait ends. A shorter
// wait shows nothing, so that the indicator does not flicker, and a dialog that asks the player something is never
// covered: the indicator waits until it has gone.
class PatientNLP {
public:
    static constexpr double kPatienceSeconds = 1;

    // Between games, waits that follow one another closely are one wait to the player, who sees the table stand still
    // through them all; such a wait has only the patience that the waits before it left over. The boot's own waits
    // stand alone, since its bar and caption tell the player what each is for.
    enum class Run { Alone, JoinsTheLast };

    // A wait that takes some time of its own is given that time as well. The boot's waits let the back key offer to
    // quit over the indicator, as it does wherever no dialog claims it.
    explicit PatientNLP(double patienceSeconds = kPatienceSeconds, Run run = Run::Alone,
                        BackKeyType backKey = BackKeyType::Wait)
        : m_backKey(backKey) {
        ShowAfter(Patience(patienceSeconds, run));
    }
    explicit PatientNLP(Run run) : PatientNLP(kPatienceSeconds, run) {}
    PatientNLP(const PatientNLP&) = delete;
    PatientNLP& operator=(const PatientNLP&) = delete;
    ~PatientNLP();

private:
    static double Patience(double seconds, Run run);

    void ShowAfter(double seconds);
    // Shows the indicator unless a dialog asks the player something; then waits to be told that it has gone.
    void ShowOnceClear();

    // Owns the timer and the watch on the dialogs, which end with the wait.
    std::unique_ptr<QObject> m_timer = std::make_unique<QObject>();
    QMetaObject::Connection m_watch;
    bool m_isShown = false;
    BackKeyType m_backKey;
    QPointer<Popup> m_popup;
};

// Shows the loading indicator for as long as it lives.
class EasyNLP {
public:
    explicit EasyNLP(BackKeyType backKey = BackKeyType::Wait) : m_popup(GlobalPopup::NetworkLoading(backKey)) {}
    EasyNLP(const EasyNLP&) = delete;
    EasyNLP& operator=(const EasyNLP&) = delete;
    ~EasyNLP() { Dispose(); }

    void Dispose();

private:
    QPointer<Popup> m_popup;
};
