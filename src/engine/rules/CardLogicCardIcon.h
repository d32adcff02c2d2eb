// The hint icons that tell the human player what each card would do.
#pragma once

#include "engine/Protocol.h"

namespace Gostop::CardLogicCardIcon {

// Keeps only the mission and captured marks.
void CardIconClear();
void CardIconUpdate(USER_PHASE user);
void MissionCardIconUpdate();

} // namespace Gostop::CardLogicCardIcon
