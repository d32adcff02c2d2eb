/*
 * Turns the boot's state into a caption and a share of the progress bar. The share comes from the
 * state's number, so the order of the enum's values decides how the bar moves.
 */
#include "Game/Intro/IntroContents.h"

#include "framework/environment/ZPH_Environment.h"
#include "framework/tween/QVATween.h"

REGISTER_COMPONENT(IntroContents);

namespace {

constexpr float kBarSeconds = 0.2F;

std::string_view Caption(STATE_INTRO state) {
    switch (state) {
    case STATE_INTRO::INIT: return "데이터 초기화 중...";
    case STATE_INTRO::LOGIN_PROCESS: return "로그인 중...";
    case STATE_INTRO::USER_INFO: return "플레이어 정보 확인 중...";
    case STATE_INTRO::NOTICE_BANNER:
    case STATE_INTRO::PLAY_INGAME: return "게임으로 이동 중...";
    // The maintenance, version, data version and terms steps share this caption.
    default: return "최신버전 체크 중...";
    }
}

} // namespace

void IntroContents::OnCreate() {
    m_versionText.SetText("Ver " + ZPH_Environment::Version.VersionString());
}

void IntroContents::SetState(STATE_INTRO state) {
    ShowLogin(false);
    // If PLAY_INGAME were 8, a state of 2 would give 0.25. The casts keep the fraction.
    const float goal = static_cast<float>(state) / static_cast<float>(STATE_INTRO::PLAY_INGAME);
    // An unfinished move lands on its own goal first.
    QVATween::cancel(m_progress, true);
    // Read after the cancel, the share is already the old goal, so the new move starts there.
    QVATween::value(m_progress, *m_progressShare, goal, kBarSeconds)
        .SetOnUpdate([this](float share) { m_progressShare = share; })
        .SetOnComplete([this, goal] { m_progressShare = goal; });
    m_progressText.SetText(Caption(state));
}

void IntroContents::ShowLogin(bool show) {
    m_progress->setVisible(!show);
    m_login->setVisible(show);
}
