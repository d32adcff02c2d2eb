/*
 * Writes one record's figures into the labels and passes the level on to a medal item that is
 * loaded separately. Refresh and LoadFinishLevel may come in either order, since each ends in
 * UpdateLevel.
 */
#include "online/dialogs/UserInfoUi.h"

#include "Game/Data/player/RemoteUserInfo.h"
#include "framework/log/Debug.h"
#include "framework/util/MoneyString.h"

#include <cmath>

using Vosk::Utill::MoneyString;

REGISTER_COMPONENT(UserInfoUi);

namespace {

// With two decimals at most. Draws do not count.
std::string WinRateText(const RecordUserInfo& record) {
    // One win and two losses give 33.33%, one of each gives 50% without trailing zeros, and no
    // decided game gives 0% instead of a division by zero.
    const auto wins = static_cast<float>(record.TotalWin());
    const float games = wins + static_cast<float>(record.TotalLose());
    const double percent = games > 0 ? wins / games * 100 : 0;
    return fmt::format("{:g}%", std::round(percent * 100) / 100);
}

} // namespace

void UserInfoUi::Refresh(const RemoteUserInfo& userInfo) {
    m_nickName.SetText(userInfo.nickName);
    m_winRateLabel.SetText(WinRateText(userInfo.recordUserInfo));
    m_moneyLabel.SetText(MoneyString::getDivMoneyString(userInfo.Money(), 2, false, Vosk::Utill::eSTRMONEY_TYPE::GOLD));
    m_pointLabel.SetText(fmt::format("{}P", userInfo.Point()));
    m_levelValue = userInfo.Level();
    UpdateLevel();
}

void UserInfoUi::LoadFinishLevel(QQuickItem* level) {
    if (!level)
        return Debug::LogError("RunTimeLoad Failed");
    m_level = level;
    UpdateLevel();
}

void UserInfoUi::UpdateLevel() const {
    // The pointer is null before the medal is loaded and again once it is destroyed.
    if (m_level)
        QMetaObject::invokeMethod(m_level, "UpdateLevel", Q_ARG(int, m_levelValue));
}
