/*
 * Feeds engine-style JSON to the data classes behind the table and checks what they hold
 * afterwards. The fixture owns a RoomData and a CardData and counts the change notifications of
 * both in one counter, so a test checks the final state and how often listeners were called. Later
 * messages build on what earlier ones left, which makes the order of the parse calls part of each
 * case. The last two tests need no application: they check the choices offered after a game and
 * the expansion of a stacked deck record into a dealing order.
 */
#include "Game/Data/GameData.h"
#include "support/AppTest.h"

using namespace Gostop;
using namespace testing;

namespace {

// Keeps the order given, because the tests tell the order of a message from the order of the
// stored list.
JsonList CardsIn(DECK_INDEX deck, std::initializer_list<int> indexes) {
    std::vector<Card> cards;
    for (const int index : indexes)
        cards.emplace_back(index).DeckIndex = deck;
    return ToJsonList(cards);
}

// Compares only index and deck, so a difference in another field of the card does not fail a
// match.
auto Is(int index, DECK_INDEX deck) {
    return AllOf(Field(&Card::Index, CARD_INDEX(index)), Field(&Card::DeckIndex, deck));
}

class TableStateTest : public AppTest {
protected:
    TableStateTest() {
        room.OnValueChanged(&table, [this] { ++notifications; });
        cards.OnValueChanged(&table, [this] { ++notifications; });
    }

    // Reads and clears the counter in one step, so the next expectation counts only what happened
    // since.
    int TakeNotifications() { return std::exchange(notifications, 0); }

    RoomData room;
    CardData cards;
    QObject table;
    int notifications = 0;
};

TEST_F(TableStateTest, RoomMirrorsTheEngineAndAnnouncesANewTurnAtOnce) {
    // The stake of 5,000,000,000 does not fit into 32 bits, so the round trip below also fails if
    // the amount is narrowed on the way.
    const JsonDictionary body{{"user_phase", "OTHER"},
                              {"first_user_phase", "MY"},
                              {"draw_game_count", 1},
                              {"next_game_count", 3},
                              {"continue_game_count", 2},
                              {"money_per_point", 5'000'000'000},
                              {"race_data", RaceData{.TurnCount = 4}.ToJson()}};
    room.ParseJson(body);
    EXPECT_EQ(room.ToJson(), body);
    EXPECT_EQ(TakeNotifications(), 2);
    // The same body again brings one notification instead of two, as nothing in it is new.
    room.ParseJson(body);
    EXPECT_EQ(TakeNotifications(), 1);
}

TEST_F(TableStateTest, RaceNotificationsReachTheNamedSideOnly) {
    room.ParseScoreJson(Score{.TotalScore = 3}.ToJson(), Score{.TotalScore = 8}.ToJson());
    room.ParseRaceGoBbuckShake({{"user_phase", "OTHER"}, {"go_count", 1}, {"bbuck_count", 2}, {"shake_count", 3}});
    room.ParseRaceBak({{"user_phase", "MY"}, {"cap_bak", true}, {"ten_bak", false}, {"pee_bak", true}});
    // A "go" stores its count of 4. The refusal after it carries 9, yet the expected GoCount stays
    // 4. The five calls in this test make four notifications in total.
    room.ParseGostopJson({{"user_phase", "MY"}, {"go", true}, {"go_count", 4}});
    room.ParseGostopJson({{"user_phase", "MY"}, {"go", false}, {"go_count", 9}});

    const UserRaceData mine{.CapBak = true, .PeeBak = true, .GoCount = 4, .Score = {.TotalScore = 3}};
    const UserRaceData others{.GoCount = 1, .Score = {.TotalScore = 8}, .ShakeCount = 3, .BbuckCount = 2};
    EXPECT_EQ(room.RaceData.UserRaceData.My.ToJson(), mine.ToJson());
    EXPECT_EQ(room.RaceData.UserRaceData.Other.ToJson(), others.ToJson());
    EXPECT_EQ(TakeNotifications(), 4);
}

TEST_F(TableStateTest, CardsGoFromDrawOrderToIndexOrder) {
    using enum DECK_INDEX;
    cards.ParseCardList({{"deck_list", JsonList{JsonDictionary{{"card_list", CardsIn(MAIN, {2, 0})}},
                                                JsonDictionary{{"card_list", CardsIn(SUB, {1})}}}}});
    EXPECT_THAT(cards.CardList, ElementsAre(Is(2, MAIN), Is(0, MAIN), Is(1, SUB)));

    EXPECT_THAT(cards.ParseChangedCardList({{"changed_card_list", CardsIn(SUB, {1, 2, 0})}}),
                ElementsAre(Is(1, SUB), Is(2, SUB), Is(0, SUB)));
    cards.ParseSelectCardList({{"card_select_result", "NONE"}, {"error_message", "refused"}});
    // Card 0 is named in both lists, and the captured pile wins over the floor. The list then
    // stands in index order 0, 1, 2, where it began in draw order 2, 0, 1.
    cards.ParseSelectCardList({{"eat_card_list", CardsIn(MY_EAT_CAP, {0})}, {"deal_card_list", CardsIn(SUB, {0})}});
    EXPECT_THAT(cards.CardList, ElementsAre(Is(0, MY_EAT_CAP), Is(1, SUB), Is(2, SUB)));
    EXPECT_EQ(TakeNotifications(), 4);

    // A card that finds no place is reported as a logged error, and the call still returns
    // normally.
    cards.ParseGukjinCard(Card(CARD_INDEX::M9_TEN_GUKJIN).ToJson());
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("no place for M9_TEN_GUKJIN")));
}

TEST(GameResultTest, OffersOnlyThePlainNextGameUnlessToldOtherwise) {
    GameResult result;
    const auto options = [&] {
        return std::array{result.nextGame, result.nextGameMulti, result.nextGameMultiContinue, result.nextGameNone};
    };
    result.ParseJsonAskGameResult({{"next_game_multi", true}, {"next_game_none", true}});
    EXPECT_THAT(options(), ElementsAre(true, true, false, true));
    // A flag missing from a message falls back to its default: nextGameMulti was true after the
    // first message and is false again here, while nextGame is true both times without being
    // named.
    result.ParseJsonAskGameResult({{"next_game_multi_continue", true}});
    EXPECT_THAT(options(), ElementsAre(true, false, true, false));
}

// The deal goes round twice: four from SUB (0-3), five from MISUN (4-8), five from SUN (9-13),
// then the rest of each in the same order (14-17, 18-22, 23-27), and MAIN last. Entries may be
// numbers or card names. A ninth SUB entry is not read, so even a word that names no card does no
// harm there.
TEST(TanDataTest, ExpandsIntoTheOrderOfTheDeal) {
    JsonDictionary record{{"NAME", "차례대로"},
                          {"SUB", "M1_CAP,1,2,3,14,15,16,17,ignored"},
                          {"MISUN", "4,5,6,7,8,18,19,20,21,22"},
                          {"SUN", "9,10,11,12,13,23,24,25,26,27"},
                          {"MAIN", "28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,B_T_PEE,B_D_PEE"}};
    JsonList inOrder;
    for (int index = 0; index < 50; ++index)
        inOrder.emplace_back(Card(index).ToJsonIndex());
    EXPECT_EQ(TanData(record).ToJsonCardList(), inOrder);

    // The floor needs eight readable entries: seven are too few, and an eighth that names no card
    // is refused too.
    for (const auto* floor : {"0,1,2,3,14,15,16", "0,1,2,3,14,15,16,JOKER"}) {
        record["SUB"] = floor;
        EXPECT_THROW(TanData(record).ToJsonCardList(), JsonError) << floor;
    }
}

} // namespace
