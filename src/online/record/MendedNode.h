// A cloud record that had to be mended as it was read stays on the device as it stood, so that the mending loses
// nothing of it for good.
#pragma once

#include "platform/DataSnapshot.h"

namespace MendedNode {

// Keeps the node beside the player's files as "cloud-record.damaged", "….damaged2", …, unless the last one kept is the
// same, and tells the player, once a run.
void Keep(const Platform::DataSnapshot& node);

} // namespace MendedNode
