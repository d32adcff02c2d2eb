/*
 * Shows the device's troubles one at a time as message boxes. A told trouble leads through
 * ShowSoon to Show in the next frame, and pressing the box's button marks that trouble seen and
 * calls ShowSoon for the next one. Because only the button's receiver marks it here, a trouble
 * whose box vanishes with its scene stays unseen.
 */
#include "framework/popup/global/TroubleNotices.h"

#include "framework/popup/global/GlobalPopup.h"
#include "host/Clock.h"
#include "host/PerApp.h"
#include "platform/Troubles.h"

namespace {

std::string TextOf(Platform::Trouble trouble) {
    switch (trouble) {
    case Platform::Trouble::SignInUnreadable:
        return "로그인 정보를 읽을 수 없어\n다시 로그인해야 합니다.\n손상된 정보는 지우지 않고\n보관합니다.";
    case Platform::Trouble::CloudUnreadable: return "서버의 게임 정보를 읽지 못해\n이 기기의 정보로 계속합니다.";
    case Platform::Trouble::CannotSave: return "이 기기에 게임 정보를\n저장할 수 없습니다.\n저장 공간을 확인해 주세요.";
    case Platform::Trouble::CloudRecordMended:
        return "서버의 게임 정보에\n잘못된 값이 있어 바로잡았습니다.\n원래의 정보는 이 기기에\n보관합니다.";
    case Platform::Trouble::DataSetAside:
        return "이 기기에 저장된 정보 일부를\n읽을 수 없어 따로 보관하고\n다른 사본으로 계속합니다.";
    case Platform::Trouble::PaymentReturned:
        return "다음 판 배수를 산 게임 정보가\n바뀌어 배수를 이어가지 못했습니다.\n사용한 포인트와 무료 "
               "횟수는\n돌려드렸습니다.";
    case Platform::Trouble::MultiplierDropped:
        return "이어가는 게임 정보에는\n다음 판 배수를 산 기록이 없어\n배수 없이 다음 판을 시작합니다.";
    }
    return {};
}

} // namespace

TroubleNotices::TroubleNotices() {
    connect(&Platform::Troubles::Get(), &Platform::Troubles::told, this, &TroubleNotices::ShowSoon);
}

void TroubleNotices::ShowSoon() {
    TroubleNotices& notices = Host::PerApp<TroubleNotices>();
    // Of several calls in one frame, the first Show opens a box and the later ones find it there
    // and return.
    Host::Clock::OnNextFrame(&notices, [&notices] { notices.Show(); });
}

void TroubleNotices::Show() {
    const std::optional<Platform::Trouble> trouble = Platform::Troubles::Get().Unseen();
    if ((m_shown && !m_shown->IsClosing()) || !trouble || !GlobalPopup::currentPopupManager())
        return;
    // Holds the trouble by value, so the one marked is the one this box showed, even if another
    // has become the first unseen.
    m_shown = GlobalPopup::MessageBox(TextOf(*trouble), [trouble](POPUP_BUTTON_TYPE, Popup*) {
        Platform::Troubles::Get().MarkSeen(*trouble);
        ShowSoon();
        return true;
    });
    if (m_shown) {
        m_shown->SetStaysOnTop(true);
        // Comes after the flag is set, so that the new order can take it into account.
        GlobalPopup::currentPopupManager()->ReorderPopup();
    }
}
