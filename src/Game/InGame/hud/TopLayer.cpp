/*
 * Paints the player's record and points at start, on every change of the user info and when the
 * level badge arrives. While m_blockUpdatePoint is set, the points label keeps its old number and
 * the rest goes on updating. PlayPointEffect or Clear lifts the block and writes the current
 * points.
 */
#include "Game/InGame/hud/TopLayer.h"

#include "Game/Data/GameData.h"
#include "framework/log/Debug.h"
#include "framework/sound/GlobalSoundList.h"

REGISTER_COMPONENT(TopLayer);

void TopLayer::OnStart() {
    m_menu->OnClick(this, [this] { OnClickMenu(); });
    Show(GameData::UserInfo());
    GameData::UserInfo().OnValueChanged(this, &TopLayer::Show);
}

void TopLayer::RuntimeLoadEvent(QQuickItem* instance) {
    m_level = Host::Find<Level>(instance);
    // OnStart may have painted before the badge was there; Show skips the level while m_level is
    // null, so it runs again.
    Show(GameData::UserInfo());
    Debug::LogVerb("RuntimeLoadEvent TopLayer !! {0}", instance->objectName().toStdString());
}

void TopLayer::OnClickMenu() {
    Debug::LogVerb("TopLayer. OnClickMenu");
    GlobalSoundList::PlayButtonSound();
    Q_EMIT menuRequested();
}

void TopLayer::Show(const RemoteUserInfo& user) {
    if (m_level)
        m_level->UpdateLevel(user.Level());
    SetWinLose(user.recordUserInfo.TotalWin(), user.recordUserInfo.TotalLose());
    SetPoint(user.Point());
}

void TopLayer::SetWinLose(int wins, int losses) {
    // Adding as floats keeps the division below from being an integer one, and no games at all
    // give a rate of 0.
    const float games = float(wins) + float(losses);
    const float rate = games > 0 ? float(wins) / games * 100 : 0;
    m_winLose.SetText(fmt::format("{0}승{1}패", wins, losses));
    // Rounds to two decimals, and g drops trailing zeros: 2 wins and 1 loss show 66.67, 1 and 1
    // show 50.
    m_winRate.SetText(fmt::format("승률 {0:g}%", std::round(rate * 100) / 100));
    m_winningStreak.SetText(fmt::format("현재 {0}연승 중", GameData::UserInfo().recordUserInfo.WinningStreak));
}

void TopLayer::SetPoint(std::int64_t point) {
    if (!m_blockUpdatePoint)
        m_point.SetText(std::to_string(point));
}

void TopLayer::ReleasePoint() {
    m_blockUpdatePoint = false;
    SetPoint(GameData::UserInfo().Point());
}

Host::Task<> TopLayer::PlayPointEffect() {
    try {
        co_await m_effectPoint->Run();
        // Released between the two waits, so the new number is in place before the effect is
        // hidden.
        ReleasePoint();
        co_await m_effectPoint->Hide();
    } catch (const InGameLayerClearException&) {
        Debug::LogWarn("PlayPointEffect Clear");
    }
}

// A game may be abandoned between its result and the point effect, so it is here that the points are released.
void TopLayer::Clear() {
    // Must be tested before ReleasePoint, which lowers the flag.
    if (m_blockUpdatePoint)
        m_effectPoint->Clear();
    ReleasePoint();
}
