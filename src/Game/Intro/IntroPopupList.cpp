/*
 * Opens the boot's dialogs and turns a button press into the result of a task that the boot can
 * await. Ask is their common path: it opens the dialog, hands it a receiver that applies the
 * dialog's rule, and waits until the rule gives an answer. The app update controller reaches the
 * two patch dialogs through callbacks that are set while this scene lives.
 */
#include "Game/Intro/IntroPopupList.h"

#include "Game/Data/GameData.h"
#include "engine/Enum.h"
#include "framework/environment/StorePage.h"
#include "framework/util/CommonUtill.h"
#include "services/update/AppUpdateController.h"

REGISTER_COMPONENT(IntroPopupList);

namespace {

using Answer = std::optional<bool>;

constexpr auto kOk = POPUP_BUTTON_TYPE::OK;

Answer AnswerMaintenance(POPUP_BUTTON_TYPE type, const Popup&) {
    Debug::LogVerb("MaintenancePopup {0}", type);
    Vosk::Utill::CommonUtill::ApplicationQuit();
    // The answer still completes the task, so the waiting step is not left hanging after the
    // request to quit.
    return true;
}

Answer AnswerMajorPatch(POPUP_BUTTON_TYPE type, const Popup&) {
    Debug::LogVerb("MajorPathPopup {0}", type);
    if (type == kOk)
        OpenStorePage();
    Vosk::Utill::CommonUtill::ApplicationQuit();
    return true;
}

Answer AnswerMinorPatch(POPUP_BUTTON_TYPE type, const Popup&) {
    Debug::LogVerb("MinorPathPopup {0}", type);
    if (type == kOk)
        OpenStorePage();
    // False is an answer too, and completes the task. Only an empty answer leaves it waiting.
    return type == kOk;
}

// Consent is read from the local terms data and not from the dialog, so it has to be stored there
// before OK is pressed. OK without it only logs a warning.
Answer AnswerPolicyTerms(POPUP_BUTTON_TYPE type, const Popup& dialog) {
    Debug::LogVerb("PolicyTermsPopup {0} {1}", type, dialog.objectName().toStdString());
    if (type != kOk)
        return std::nullopt;
    if (GameData::localPolicyTermsData().LocalPolicyTerms())
        return true;
    Debug::LogWarn("동의 체크를 하지 않음. {0}", type);
    return std::nullopt;
}

Answer AnswerBanner(POPUP_BUTTON_TYPE type, const Popup& dialog) {
    Debug::LogVerb("BannerPopup {0} {1}", type, dialog.objectName().toStdString());
    // The task can therefore end only with true. The explicit Answer gives both branches a common
    // type.
    return type == kOk ? Answer(true) : std::nullopt;
}

} // namespace

void IntroPopupList::OnCreate() {
    AppUpdateController& updates = *AppUpdateController::Instance();
    // The callbacks capture this object, so OnDestroy has to clear them before it is gone.
    updates.OpenMajorPatchPopup = [this] { return OpenMajorPatchPopup(); };
    updates.OpenMinorPatchPopup = [this] { return OpenMinorPatchPopup(); };
}

void IntroPopupList::OnDestroy() {
    // At shutdown the controller may have gone first, and then there is nothing to clear.
    if (!AppUpdateController::IsActive())
        return;
    AppUpdateController::Instance()->OpenMajorPatchPopup = {};
    AppUpdateController::Instance()->OpenMinorPatchPopup = {};
}

Host::Task<bool> IntroPopupList::OpenMaintenancePopup(const Popup::Params& texts) {
    return Ask(m_maintenancePopup, BackKeyType::Close, AnswerMaintenance, texts);
}

Host::Task<bool> IntroPopupList::OpenMajorPatchPopup() {
    return Ask(m_majorPatchPopup, BackKeyType::Wait, AnswerMajorPatch);
}

Host::Task<bool> IntroPopupList::OpenMinorPatchPopup() {
    return Ask(m_minorPatchPopup, BackKeyType::Wait, AnswerMinorPatch);
}

Host::Task<bool> IntroPopupList::OpenPolicyTermsPopup(bool policyTerms, bool pushNotificationEnabled) {
    // One stored consent stands for both required ones: true with push off gives "true", "true",
    // "false".
    const std::string terms = fmt::to_string(policyTerms);
    return Ask(m_policyTermsPopup, BackKeyType::Wait, AnswerPolicyTerms,
               {terms, terms, fmt::to_string(pushNotificationEnabled)});
}

Host::Task<bool> IntroPopupList::OpenBannerPopup(const std::string& title, const std::string& imageURL,
                                                 const std::string& linkURL) {
    return Ask(m_bannerPopup, BackKeyType::Close, AnswerBanner, {title, imageURL, linkURL});
}

// The parameters are taken by value because the coroutine's frame then owns them across the wait,
// when a caller's temporaries may be gone.
Host::Task<bool> IntroPopupList::Ask(QString prefab, BackKeyType backKey, Rule rule, Popup::Params texts) {
    Popup* popup = OpenPopup(prefab, backKey);
    Debug::Assert(popup, "can't open " + prefab.toStdString());
    const Host::TaskSource<bool> source;
    // The receiver outlives this call's first suspension, so it holds its own copies of the source
    // and the rule. Both copies of the source lead to the same task.
    const auto receiver = [source, rule](POPUP_BUTTON_TYPE type, Popup* dialog) {
        const Answer answer = rule(type, *dialog);
        if (answer)
            source.Complete(*answer);
        // Tells the dialog whether the press settled it; false keeps it open for another press.
        return answer.has_value();
    };
    popup->SetPopup(receiver, texts);
    co_return co_await source.GetTask();
}
