/*
 * Checks which of two copies of a record `Settle` lets stand, or whether it leaves the choice open
 * with `Ask`. Each case starts both copies from the same base, takes the notes of an unchanged
 * device, then edits the sides separately. Event ids are compared first, then the per-device write
 * counts, and then whether the device's content has changed since it last landed.
 */
#include "online/record/Settle.h"

#include "Game/Data/player/RemoteUserInfo.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using enum Standing;

// Cases build on these numbers: events 1 and 2, phone at write 3, tablet at write 2, version 5. An
// edit that sets phone to 4 or tablet to 3 therefore puts that side one write ahead.
RemoteUserInfo Base() {
    RemoteUserInfo record("6.03");
    record.registerDate = "2025-03-09 21:05:00 +09:00";
    record.commitCounter = 5;
    record.commitTimestamp = 1'000;
    record.SetMoney(100);
    record.playCount = 2;
    record.eventIds.Add(1);
    record.eventIds.Add(2);
    record.deviceWrites.Set("phone", 3);
    record.deviceWrites.Set("tablet", 2);
    return record;
}

// What another device's write of the record changes.
void Later(RemoteUserInfo& record) {
    record.commitCounter += 1;
    record.commitTimestamp += 1;
}

// Two games with different event ids leave equal money and play counts, 110 and 3 from the base,
// so the ids alone tell them apart.
void Game(RemoteUserInfo& record, std::uint64_t event) {
    record.eventIds.Add(event);
    ++record.playCount;
    record.SetMoney(record.Money() + 10);
}

// Removes both the events and the write counts, which leaves `Settle` the version and the device's
// change state to go by.
void AsEarlierBuild(RemoteUserInfo& record) {
    record.eventIds = EventIds::None();
    record.deviceWrites = {};
}

// Both fingerprints match the record as given, so later edits to its hashed content show up as
// changes since landing.
LocalRecord::WriteNotes UnchangedSince(const RemoteUserInfo& record) {
    return {.sentFingerprint = record.ContentHash(), .landedFingerprint = record.ContentHash()};
}

TEST(SettleTest, TheEventsDecideFirstAndThenTheWritesAndOnlyBothSidesPlayingAsks) {
    struct Case {
        const char* name;
        std::function<void(RemoteUserInfo&)> device;
        std::function<void(RemoteUserInfo&)> cloud;
        bool isDeviceChanged;
        Standing standing;
    };
    // Inclusion decides where it can. With events {1,2,3} against {1,2,4} neither side holds the
    // other's, so the answer is `Ask`.
    const Case cases[] = {
        {"the same", [](auto&) {}, [](auto&) {}, false, Same},
        {"the device played", [](auto& r) { Game(r, 3); }, [](auto&) {}, true, Device},
        {"the cloud's played", [](auto&) {},
         [](auto& r) {
             Game(r, 4);
             Later(r);
         },
         false, Cloud},
        {"both played", [](auto& r) { Game(r, 3); },
         [](auto& r) {
             Game(r, 4);
             Later(r);
         },
         true, Ask},
        {"both came to the same content by other games", [](auto& r) { Game(r, 3); }, [](auto& r) { Game(r, 4); }, true,
         Ask},
        {"the cloud's gave the device's game up in a choice", [](auto& r) { Game(r, 3); },
         [](auto& r) {
             Game(r, 4);
             // The cloud ends with events {1,2,3,4}, which cover the device's {1,2,3}. The cloud
             // stands although it lacks that game's money, and nobody is asked again.
             EventIds given;
             given.Add(3);
             r.eventIds.Merge(given);
             Later(r);
         },
         true, Cloud},
        {"no game, the device's writes include the cloud's", [](auto& r) { r.deviceWrites.Set("phone", 4); },
         [](auto&) {}, false, Device},
        {"no game, the cloud's writes include the device's", [](auto&) {},
         [](auto& r) {
             r.SetLevel(2);
             r.deviceWrites.Set("tablet", 3);
             Later(r);
         },
         false, Cloud},
        {"no game, writes apart, the device changed",
         [](auto& r) {
             // Phone 4, tablet 2 here against phone 3, tablet 3 in the cloud: neither includes the
             // other, so the changed device wins. The next case has the same counts with an
             // unchanged device, and the cloud wins.
             r.deviceWrites.Set("phone", 4);
             r.SetLevel(3);
         },
         [](auto& r) {
             r.deviceWrites.Set("tablet", 3);
             r.nickName = "타짜";
             Later(r);
         },
         true, Device},
        {"no game, writes apart, the device unchanged", [](auto& r) { r.deviceWrites.Set("phone", 4); },
         [](auto& r) {
             r.deviceWrites.Set("tablet", 3);
             r.nickName = "타짜";
             Later(r);
         },
         false, Cloud},
        {"only the games service flag, on the version read", [](auto& r) { r.withGPGS = true; }, [](auto&) {}, false,
         Device},
        {"an earlier build's copy, the device unchanged", [](auto&) {},
         [](auto& r) {
             AsEarlierBuild(r);
             r.SetMoney(777);
             Later(r);
         },
         false, Cloud},
        {"an earlier build's copy, the device changed", [](auto& r) { Game(r, 3); },
         [](auto& r) {
             AsEarlierBuild(r);
             r.SetMoney(777);
             Later(r);
         },
         true, Ask},
        {"an earlier build's copy of a lower version", [](auto&) {},
         [](auto& r) {
             AsEarlierBuild(r);
             r.SetMoney(777);
             // Version 0 lies below the device's 5, so even an unchanged device doesn't give way
             // without asking.
             r.commitCounter = 0;
         },
         false, Ask},
        {"an earlier build's copy, the device changed but holds no event",
         [](auto& r) {
             r.eventIds = EventIds();
             r.nickName = "새폰";
         },
         [](auto& r) {
             AsEarlierBuild(r);
             r.SetMoney(777);
             Later(r);
         },
         true, Cloud},
        {"an empty device", [](auto& r) { r.SetAsEmpty(); }, [](auto&) {}, true, Cloud},
    };
    for (const Case& c : cases) {
        RemoteUserInfo device = Base();
        RemoteUserInfo cloud = Base();
        // The notes must be taken before the edits; taken afterwards, they would show the device
        // as unchanged in every case.
        const LocalRecord::WriteNotes notes = UnchangedSince(device);
        c.device(device);
        c.cloud(cloud);
        // Write counts and the games service flag don't count as changes, which is why cases that
        // edit just those expect false.
        EXPECT_EQ(notes.HasChangesSinceLanded(device), c.isDeviceChanged) << c.name;
        EXPECT_EQ(Settle(device, notes, cloud), c.standing) << c.name;
    }
}

} // namespace
