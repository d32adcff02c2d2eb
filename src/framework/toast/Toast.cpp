/*
 * Passes notices on to the ToastManager that OnCreateInstance places under this singleton, so
 * callers need no toast object and the queueing is left to the manager.
 */
#include "framework/toast/Toast.h"

#include "framework/log/Debug.h"
#include "framework/toast/ToastManager.h"
#include "host/Clock.h"
#include "host/scene/Templates.h"

void Toast::Open(const std::string& desc) {
    Debug::LogDebug("Toast Open. {}", desc);
    Instance()->Manager->Add(desc);
}

void Toast::OpenPushNotication(bool isOn) {
    const QDate today = Host::Clock::Now().date();
    Open(fmt::format("{0}년 {1}월 {2}일 광고성 정보가\n{3} 처리되었습니다.", today.year(), today.month(), today.day(),
                     isOn ? "<color=#FF5500>수신 동의</color>" : "<color=#FF5500>수신 거부</color>"));
}

void Toast::OpenUpdate(Installer install) {
    Debug::LogDebug("OpenUpdate");
    Instance()->Manager->UpdateToastOpen(std::move(install));
}

void Toast::OnCreateInstance() {
    Host::Stretch(this);
    // Open and OpenUpdate go through this pointer, so it must be set before either runs.
    Manager = Host::Instantiate<ToastManager>("ToastManager", this);
}
