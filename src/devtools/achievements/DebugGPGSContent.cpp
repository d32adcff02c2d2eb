/*
 * Fills a list with one row for each achievement of its kind, and refreshes the whole list after a
 * press in a row.
 */
#include "devtools/achievements/DebugGPGSContent.h"

#include "engine/Enum.h"
#include "host/scene/Templates.h"

REGISTER_COMPONENT(DebugGPGSContent);

void DebugGPGSContent::UpdateItem() {
    const std::vector<DebugGPGSInfo> achievements =
        GooglePlayGameService::Instance().GetAchievement(GetAchiementType());
    // Existing rows are reused: with 3 rows and 5 achievements, two more are made.
    while (m_itemList.size() < achievements.size())
        m_itemList.push_back(qobject_cast<DebugGPGSItem*>(Host::Instantiate(*m_item, m_contents)));
    for (std::size_t row = 0; row < achievements.size(); ++row)
        m_itemList[row]->Initalize(achievements[row], [this] { UpdateItem(); });
}

AchievementTypes DebugGPGSContent::GetAchiementType() const {
    return Gostop::ParseEnum<AchievementTypes>(m_type.toStdString()).value();
}
