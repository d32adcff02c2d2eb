#include "online/record/Settle.h"

#include "Game/Data/player/RemoteUserInfo.h"
#include "framework/log/Debug.h"

namespace {

using Lack = EventIds::Lack;

// Which of the two copies has grown from the other, as the writes that each includes tell.
enum class Ancestry {
    Unknown, // A copy comes from an earlier build, or neither holds a write that the other lacks.
    DeviceIncludesCloud,
    CloudIncludesDevice, // and the device has changed nothing since its last write
    Apart,               // each holds writes that the other lacks
};
BOOST_DESCRIBE_ENUM(Ancestry, Unknown, DeviceIncludesCloud, CloudIncludesDevice, Apart)

Ancestry AncestryOf(const RemoteUserInfo& device, const LocalRecord::WriteNotes& notes, const RemoteUserInfo& cloud) {
    const DeviceWrites& own = device.deviceWrites;
    const DeviceWrites& clouds = cloud.deviceWrites;
    if (own.IsEmpty() || clouds.IsEmpty() || own == clouds)
        return Ancestry::Unknown;
    if (own.Includes(clouds))
        return Ancestry::DeviceIncludesCloud;
    if (clouds.Includes(own) && !notes.HasChangesSinceWrite(device))
        return Ancestry::CloudIncludesDevice;
    // Another device chose this one's record over its own and wrote it back: the lists differ, but the cloud holds
    // nothing that this device lacks.
    return notes.IsLandedContent(cloud) ? Ancestry::DeviceIncludesCloud : Ancestry::Apart;
}

// Where neither copy holds an event that the other lacks.
Standing WithoutLackedEvents(const RemoteUserInfo& device, const LocalRecord::WriteNotes& notes,
                             const RemoteUserInfo& cloud) {
    const DeviceWrites& own = device.deviceWrites;
    const DeviceWrites& clouds = cloud.deviceWrites;
    // A record that a link brought from another user has no list here.
    if (!own.IsEmpty() && !clouds.IsEmpty() && own != clouds) {
        if (own.Includes(clouds))
            return Standing::Device;
        if (clouds.Includes(own))
            return Standing::Cloud;
    }
    switch (device.CompareTo(cloud)) {
    case RemoteUserInfoCompare::Identical: return Standing::Same;
    // The cloud's has not moved since the device's grew from it.
    case RemoteUserInfoCompare::Changed: return Standing::Device;
    default: return notes.HasChangesSinceLanded(device) ? Standing::Device : Standing::Cloud;
    }
}

// Where a copy has no list of events, or a full one that shares no event with the other's.
Standing ByWritesAndContent(const RemoteUserInfo& device, const LocalRecord::WriteNotes& notes,
                            const RemoteUserInfo& cloud) {
    const RemoteUserInfoCompare comparison = device.CompareTo(cloud);
    switch (AncestryOf(device, notes, cloud)) {
    case Ancestry::DeviceIncludesCloud: return Standing::Device;
    case Ancestry::CloudIncludesDevice: return Standing::Cloud;
    case Ancestry::Apart: return Standing::Ask;
    case Ancestry::Unknown: break;
    }
    switch (comparison) {
    case RemoteUserInfoCompare::Identical: return Standing::Same;
    case RemoteUserInfoCompare::Comparable: return Standing::Cloud;
    case RemoteUserInfoCompare::Changed: return Standing::Device;
    case RemoteUserInfoCompare::Conflict: break;
    }
    // A copy of a lower version never grew from the device's: it was put in the cloud's place, as a migration does.
    const bool isCloudLater = cloud.commitCounter > device.commitCounter;
    return notes.HasChangesSinceLanded(device) || !isCloudLater ? Standing::Ask : Standing::Cloud;
}

} // namespace

Standing Settle(const RemoteUserInfo& device, const LocalRecord::WriteNotes& notes, const RemoteUserInfo& cloud) {
    if (device.IsEmpty())
        return Standing::Cloud;
    if (cloud.IsEmpty())
        return Standing::Device;
    const Lack deviceLacks = device.eventIds.LacksOf(cloud.eventIds);
    const Lack cloudLacks = cloud.eventIds.LacksOf(device.eventIds);
    Debug::LogDebug("The device's copy lacks {} of the cloud's events, the cloud's {} of the device's", deviceLacks,
                    cloudLacks);
    if (deviceLacks == Lack::Some && cloudLacks == Lack::Some)
        return Standing::Ask;
    if (deviceLacks == Lack::Some && cloudLacks == Lack::None)
        return Standing::Cloud;
    if (cloudLacks == Lack::Some && deviceLacks == Lack::None)
        return Standing::Device;
    if (deviceLacks == Lack::None && cloudLacks == Lack::None)
        return WithoutLackedEvents(device, notes, cloud);
    // The cloud's list began on a copy of an earlier build, which may hold this device's events unlisted. A device that
    // changed nothing since its last write that landed holds nothing that a later version lacks.
    if (deviceLacks == Lack::Some && cloudLacks == Lack::Unknown && cloud.eventIds.HasLostItsStart() &&
        !notes.HasChangesSinceLanded(device) && cloud.commitCounter > device.commitCounter)
        return Standing::Cloud;
    const Standing standing = ByWritesAndContent(device, notes, cloud);
    // A device's copy that holds no event at all, as a guest's who has not played yet, has nothing that the player
    // would miss.
    return standing == Standing::Ask && cloudLacks == Lack::None ? Standing::Cloud : standing;
}
