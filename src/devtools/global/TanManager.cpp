/*
 * Hides the panel, and empties its list before destroying the rows that still exist.
 */
#include "devtools/global/TanManager.h"

REGISTER_COMPONENT(TanManager);
REGISTER_COMPONENT(TanListItem);

void TanManager::Hide() {
    setVisible(false);
    for (QQuickItem* row : std::exchange(TanItemList, {}))
        if (row)
            Host::Destroy(row);
}
