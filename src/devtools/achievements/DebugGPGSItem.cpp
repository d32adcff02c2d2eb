/*
 * Shows one achievement's progress and, on a press, rewrites the player's record to just below the
 * goal. Initalize supplies the achievement and the follow-up action, GetUserValue and SetUserValue
 * map its type to a field of the record, and the action then refreshes the display.
 */
#include "devtools/achievements/DebugGPGSItem.h"

#include "Game/Data/GameData.h"
#include "online/FirebaseManager.h"

using enum AchievementTypes;

REGISTER_COMPONENT(DebugGPGSItem);

void DebugGPGSItem::OnCreate() {
    m_button->OnClick(this, [this] { OnClick(); });
}

void DebugGPGSItem::Initalize(DebugGPGSInfo info, std::function<void()> action) {
    m_info = std::move(info);
    m_action = std::move(action);
    // A score has to be played for.
    m_button->setVisible(m_info.type != Game_Win_Score);
    UpdateItem();
}

void DebugGPGSItem::UpdateItem() const {
    const std::int64_t value = GetUserValue();
    m_labelKey.SetText(" key:" + m_info.key);
    // Red means not reached yet: with a goal of 10, a value of 9 is red and 10 is blue.
    m_labelValue.SetText(fmt::format("<color={}> {} / {} </color>", value < m_info.conditionValue ? "red" : "blue",
                                     value, m_info.conditionValue));
}

std::int64_t DebugGPGSItem::GetUserValue() const {
    const RemoteUserInfo& record = GameData::UserInfo();
    switch (m_info.type) {
    case Game_Win: return record.recordUserInfo.TotalWin();
    case Game_Play_Count: return record.playCount;
    case Game_Streak_Win: return record.recordUserInfo.TotalWinningStreak;
    case Game_Win_Score: return GameData::Result().winnerScore.TotalScore;
    case Level: return record.Level();
    case Money: return record.Money();
    default: return 0;
    }
}

void DebugGPGSItem::SetUserValue(std::int64_t value) const {
    RemoteUserInfo& record = GameData::UserInfo();
    // The counters take an int; money is set from the full 64-bit value.
    const int count = static_cast<int>(value);
    switch (m_info.type) {
    case Game_Win: record.recordUserInfo.SetTotalWin(count); break;
    case Game_Play_Count: record.playCount = count; break;
    case Game_Streak_Win: record.recordUserInfo.TotalWinningStreak = count; break;
    case Level: record.SetLevel(count); break;
    case Money: record.SetMoney(value); break;
    default: break;
    }
}

Host::Task<> DebugGPGSItem::OnClick() {
    // A goal of 10 sets 9, so one more step in play reaches it.
    SetUserValue(m_info.conditionValue - 1);
    // Money alone is committed here, and the refresh waits for that; the other types just change
    // the record in memory.
    if (m_info.type == Money)
        co_await FirebaseManager::Instance()->CommitIfUserInfo("debug");
    // A copy, since the refresh gives this row a new action.
    std::function{m_action}();
}
