/*
 * Checks the engine's data records: what a card index says about its card, and how records and
 * flag sets turn into JSON or names and back. One test plays seeded moves through EngineTable and
 * RandomPlayer to get real race data; the others build their records directly. Round trips are
 * compared as text, so the order of the keys counts as well as the values.
 */
#include "engine/GameFixture.h"

namespace Gostop::Testing {
namespace {

TEST(Records, CardsKnowWhatTheyAre) {
    HouseData::Reset();
    EXPECT_EQ(Card(47).Month(), CARD_MONTH::M12);
    EXPECT_EQ(Card(48).Month(), CARD_MONTH::NONE);
    EXPECT_EQ(Card().Type(), CARD_TYPE::NONE);
    std::map<CARD_TYPE, int> counts;
    int junkValue = 0;
    for (int index = 0; index < kCardCount; ++index) {
        ++counts[Card(index).Type()];
        junkValue += Card(index).Type() == CARD_TYPE::PEE ? Card(index).PeeValue() : 0;
    }
    using enum CARD_TYPE;
    // The 62 indexes are 48 month cards, the bonus cards 48 and 49, and twelve cards without a
    // type.
    EXPECT_EQ(counts, (std::map<CARD_TYPE, int>{{NONE, 12}, {CAP, 5}, {TEN, 9}, {TEE, 10}, {PEE, 26}}));
    // Of the 26 junk cards 22 count one, 41, 47 and 49 count two, and 48 counts three: 22 + 6 + 3
    // = 31.
    EXPECT_EQ(junkValue, 31);
}

TEST(Records, ABrokenCardRecordIsLoggedAndReadAsFarAsItGoes) {
    LogCapture log;
    const Card card(
        JsonDictionary{{"card_index", "44"}, {"card_index_open", true}, {"deck_index", "?"}, {"card_icon", 5}});
    // The index may come as a number in a string. The unreadable deck becomes NONE, the icon stays
    // 0 although 5 was sent, and one error is logged for the whole record.
    EXPECT_EQ(card.ToString(),
              R"({"card_index":"M12_CAP_BE","index":44,"card_index_open":true,"deck_index":"NONE","card_icon":0})");
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("[ERROR][LOGIC]")));
}

TEST(Records, FlagSetsTravelAsNames) {
    EXPECT_EQ(EnumName(Card(4).Properties() | Card(12).Properties()), "TEN, GODORI_1, GODORI_2");
    // 4097 is 4096 + 1. A set that cannot be spelled out in names is written as one number, not as
    // a mixture.
    EXPECT_EQ(EnumName(MADE_TYPE(4097)), "4097");
    EXPECT_EQ(ParseEnum<MADE_TYPE>("CAP_FIVE, GODORI, CHODAN"), MADE_TYPE(1 + 16 + 128));
    // A separator with no name after it makes the whole parse fail; GODORI alone is not returned.
    EXPECT_FALSE(ParseEnum<MADE_TYPE>("GODORI, "));
}

TEST(Records, TheTablesCopyOfTheRaceEqualsWhatWasSent) {
    EngineTable table(3);
    RandomPlayer player(3);
    // One copy takes every update, so ParseJson must overwrite whatever an earlier update left
    // behind.
    RaceData copy;
    for (int move = 0; move < 200; ++move) {
        const Messages emitted = table.Send(player.NextMove());
        player.Hear(emitted);
        for (const Message& message : emitted) {
            if (message.Id == LOGIC_MSG::NTF_ROOM_INFO) {
                const JsonDictionary sent = message.Body().RequireDictionary("race_data");
                copy.ParseJson(sent);
                ASSERT_EQ(copy.ToString(), sent.ToString());
            }
        }
    }
    EXPECT_THROW(copy.ParseJson({}), JsonError);
}

TEST(Records, TheMissionConfigurationSurvivesItsRoundTrip) {
    const std::string text =
        R"({"two":[{"first_card_index":0,"name":"a","second_card_index":8}],)"
        R"("three":[{"first_card_index":4,"name":"b","second_card_index":12,"third_card_index":29}],)"
        R"("select":[{"max_level":9,"min_level":1,"success":[{"select_percentage":60,"type":"multi","value":3}],)"
        R"("list":[{"select_percentage":50,"type":"two"}]}],"activate":[{"name":"c","value":"3,5","check":"N"}]})";
    MissionData missions;
    missions.ParseJson(JsonDictionary::Parse(text).value());
    EXPECT_EQ(missions.ToString(), text);
    // The flag "N" and the list "3,5" are held as false and two numbers, yet the round trip above
    // restores their original spelling.
    EXPECT_EQ(missions.ListMissionActivate.at(0).ToString(), "c false 3 5 ");
}

} // namespace
} // namespace Gostop::Testing
