// Which of two copies of one player's record stands, the device's or the cloud's: the one rule of the boot, of every
// commit and of a link's hand-over. The player is asked only where each copy holds an event that the other lacks.
#pragma once

#include "online/record/LocalRecord.h"

#include <boost/describe/enum.hpp>

class RemoteUserInfo;

enum class Standing {
    Same,   // nothing to do
    Device, // the device's copy stands, unasked
    Cloud,  // the cloud's copy stands, unasked
    Ask,    // each holds what the other lacks: the player chooses
};
BOOST_DESCRIBE_ENUM(Standing, Same, Device, Cloud, Ask)

// `device` is a copy that the device keeps, with what the device knows of its writes; `cloud` is the cloud's copy.
//
// The events decide first: the copy that holds one the other lacks stands; where both do, the player chooses. Where
// neither does, nothing is asked: the copy whose list of writes includes the other's and more stands, and otherwise
// the device's where it changed since its last write that may have landed, the cloud's else. Where a copy has no list
// of events (an earlier build's), the lists of writes decide, then the versions and contents; the player is then asked
// only where both differ and the device changed since its last write that landed.
Standing Settle(const RemoteUserInfo& device, const LocalRecord::WriteNotes& notes, const RemoteUserInfo& cloud);
