/*
 * Turns a level into a label and at most one visible badge: UpdateLevel finds the band, and
 * SetStart hides the badges before it shows that band's own.
 */
#include "results/level/Level.h"

#include <algorithm>
#include <array>

REGISTER_COMPONENT(Level);
REGISTER_COMPONENT(LevelObject);

namespace {

// Band 0 runs from 1001 to 2000 and band 9 from 10001 to 11000.
constexpr auto kStarGroupList = [] {
    std::array<LevelGroup, Level::STAR_MAX_COUNT> bands;
    for (int band = 0; band < Level::STAR_MAX_COUNT; ++band)
        bands[band] = {(band + 1) * Level::LEVEL_GAP + 1, (band + 2) * Level::LEVEL_GAP};
    return bands;
}();

// The first thousand levels lie before the first band, and the last band has no end.
int BandOf(int level) {
    // Finds the first band that ends at or after the level. Level 1000 stops at band 0 without
    // lying in it and gives -1; level 12000 passes all ten and gives 10 - 1 = 9.
    const auto reaching = std::ranges::find_if_not(kStarGroupList, [=](LevelGroup band) { return band.Over(level); });
    const int index = static_cast<int>(reaching - kStarGroupList.begin());
    return reaching != kStarGroupList.end() && reaching->Equals(level) ? index : index - 1;
}

} // namespace

void LevelObject::Init() {
    for (QQuickItem* star : m_starList)
        star->setVisible(true);
}

void Level::UpdateLevel(int level) {
    m_level.SetText(std::to_string(level));
    SetStart(BandOf(level));
}

void Level::SetStart(int band) {
    Clear();
    if (LevelObject* badge = m_starList.value(band)) {
        badge->Init();
        badge->SetActive(true);
    }
}

void Level::Clear() {
    for (LevelObject* badge : m_starList)
        badge->SetActive(false);
}
