#include "Game/Data/player/EventIds.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

using Lack = EventIds::Lack;

EventIds Of(std::initializer_list<std::uint64_t> ids) {
    EventIds list;
    for (const std::uint64_t id : ids)
        list.Add(id);
    return list;
}

// With `givenUp` taken in from a record that gave way in a choice.
EventIds Of(std::initializer_list<std::uint64_t> ids, std::initializer_list<std::uint64_t> givenUp) {
    EventIds list = Of(ids);
    list.Merge(Of(givenUp));
    return list;
}

// A list begun on a record of an earlier build, which kept no events.
EventIds Begun(std::initializer_list<std::uint64_t> ids) {
    EventIds list = EventIds::None();
    for (const std::uint64_t id : ids)
        list.Add(id);
    return list;
}

// A full list of the ids from `first` on.
EventIds Full(std::uint64_t first) {
    EventIds list;
    for (std::uint64_t id = first; id < first + EventIds::kMost; ++id)
        list.Add(id);
    return list;
}

TEST(EventIdsTest, TellsWhetherTheOtherHoldsAnEventThatThisOneLacks) {
    struct Case {
        const char* name;
        EventIds self;
        EventIds other;
        Lack lack;
    };
    const Case cases[] = {
        {"equal", Of({1, 2}), Of({1, 2}), Lack::None},
        {"the other is behind", Of({1, 2, 3}), Of({1, 2}), Lack::None},
        {"the other played on", Of({1, 2}), Of({1, 2, 3}), Lack::Some},
        {"both played", Of({1, 2, 4}), Of({1, 2, 3}), Lack::Some},
        {"a merged id out of order", Of({1, 3}), Of({1, 2, 3}), Lack::Some},
        {"both new", Of({}), Of({}), Lack::None},
        {"an earlier build's copy", EventIds::None(), Of({1}), Lack::Unknown},
        {"against an earlier build's copy", Of({1}), EventIds::None(), Lack::Unknown},
        // The full list lost its oldest: what the other holds before the newest shared id is not lacked.
        {"full, the other behind", Full(100), Of({7, 100, 200}), Lack::None},
        {"full, the other played on", Full(100), Of({7, 100, 355, 1}), Lack::Some},
        {"full, nothing shared", Full(100), Of({1, 2}), Lack::Unknown},
        {"full against an empty list", Full(100), Of({}), Lack::None},
        {"the other full", Of({1}), Full(1), Lack::Some},
        // A list begun on an earlier build's copy may hold, unlisted, the events of the copy it began on.
        {"begun on an earlier build's, nothing shared", Begun({8}), Of({1, 2}), Lack::Unknown},
        {"begun on an earlier build's, the other behind", Begun({2, 8}), Of({1, 2}), Lack::None},
        {"begun on an earlier build's, the other played on", Begun({2}), Of({1, 2, 3}), Lack::Some},
        {"against one begun on an earlier build's", Of({1, 2}), Begun({8}), Lack::Some},
        {"empty, against one begun on an earlier build's", Of({}), Begun({8}), Lack::Some},
        // The player gave up the games of a record in a choice: nobody misses them.
        {"the other gave one up", Of({1, 2}), Of({1, 2}, {3}), Lack::None},
        {"this one gave it up", Of({1, 2}, {3}), Of({1, 2, 3}), Lack::None},
        {"given up and played on", Of({1, 2}), Of({1, 2}, {3, 4}), Lack::None},
        {"full, and the other gave up all it has", Full(100), Of({}, {1, 2}), Lack::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.self.LacksOf(c.other), c.lack) << c.name;
}

TEST(EventIdsTest, KeepsTheLatestInOrderAndTakesInAnothersOnce) {
    EventIds list = Full(1);
    list.Add(1000);
    ASSERT_EQ(list.Ids().size(), EventIds::kMost);
    EXPECT_EQ(list.Ids().front(), 2U);
    EXPECT_EQ(list.Ids().back(), 1000U);

    EventIds kept = Of({1, 2, 3});
    kept.Merge(Of({2, 4, 1, 5}));
    EXPECT_EQ(kept.Ids(), (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(kept.IsGivenUp(4) && kept.IsGivenUp(5) && !kept.IsGivenUp(2));
    // An earlier build's record has its list from its first event on; what it gave up tells nothing of what it holds.
    EventIds earlier = EventIds::None();
    earlier.Merge(Of({7}));
    EXPECT_FALSE(earlier.IsKnown());
    earlier.Add(8);
    EXPECT_EQ(earlier.Ids(), std::vector<std::uint64_t>{8});
    EXPECT_TRUE(earlier.HasLostItsStart());
    EXPECT_FALSE(Of({8}).HasLostItsStart());
}

TEST(EventIdsTest, StoresEachIdAsTextThatEveryReaderKeepsWhole) {
    const EventIds list = Of({0, 0xffff'ffff'ffff'ffffULL}, {0x0012'3456'789a'bcdeULL});
    const boost::json::value json = list.ToJson();
    EXPECT_EQ(boost::json::serialize(json), R"(["0000000000000000","ffffffffffffffff","~00123456789abcde"])");
    EXPECT_EQ(EventIds::FromJson(&json), list);
    const boost::json::value begun = Begun({1}).ToJson();
    EXPECT_EQ(boost::json::serialize(begun), R"(["?","0000000000000001"])");
    EXPECT_EQ(EventIds::FromJson(&begun), Begun({1}));

    // What cannot be an id is left out; what is no list is none.
    const boost::json::value damaged =
        boost::json::parse(R"(["00123456789abcde", 5, "-0123456789abcde", "12", "~1", null])");
    EXPECT_EQ(EventIds::FromJson(&damaged), Of({0x0012'3456'789a'bcdeULL}));
    const boost::json::value text = "00123456789abcde";
    EXPECT_FALSE(EventIds::FromJson(&text).IsKnown());
    EXPECT_FALSE(EventIds::FromJson(nullptr).IsKnown());
}

TEST(EventIdsTest, DrawsFromTheSystemUnlessATestSaysOtherwise) {
    EXPECT_NE(EventIds::Draw(), EventIds::Draw());
    std::uint64_t next = 41;
    EventIds::SetSource([&next] { return ++next; });
    EXPECT_EQ(EventIds::Draw(), 42U);
    EventIds::SetSource({});
    EXPECT_NE(EventIds::Draw(), 43U);
}

} // namespace
