/*
 * Checks the deals that are read from records: a good one reaches the player's hand, and a bad one
 * gives way to a shuffled game. The callback given to OpenTable spoils the records before a deal
 * is chosen, and the results are read from the engine once the player's turn comes.
 */
#include "Game/Bot/BalanceTanManager.h"
#include "Game/Data/GameData.h"
#include "engine/HouseData.h"
#include "engine/LogCapture.h"
#include "journeys/JourneyTest.h"

#include <boost/json/parse.hpp>
#include <boost/json/value_to.hpp>

using namespace Gostop;
using namespace testing;

namespace {

using ArrangedDealsTest = JourneyTest;

TEST_F(ArrangedDealsTest, ANewPlayerIsDealtTheLeadersHandOfAShippedDeal) {
    OpenTable();
    ASSERT_TRUE(WaitForMyTurn());
    // Calling value() throws when no deal was chosen, so a shuffled game cannot pass by accident.
    const JsonDictionary deal = BotPanDefine::Instance().tanData.value().GetJsonDictionary();
    std::vector<int> hand;
    for (const Card* card : HouseData::GetHand(USER_PHASE::MY).CardList())
        hand.push_back(ToNumber(card->Index));
    // The record lists its cards as numbers with commas between them; the added brackets make that
    // a JSON array. The order in the hand does not matter.
    EXPECT_THAT(hand, UnorderedElementsAreArray(boost::json::value_to<std::vector<int>>(
                          boost::json::parse("[" + deal.GetString("SUN") + "]"))));
    EXPECT_EQ(BotPanDefine::Instance().tanType, BOT_TAN_TYPE::BalanceTanLevel);
}

TEST_F(ArrangedDealsTest, ABadRecordIsLoggedAndTheGameShuffled) {
    OpenTable([] {
        // All deals of the last group are spoiled, so the test does not depend on which of them is
        // picked.
        for (BalanceTanData& deal : BalanceTanManager::Instance()->balanceTanList.back().TAN)
            deal.MAIN = "M1_CAP,M13_CAP";
    });
    ASSERT_TRUE(WaitForMyTurn());
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("too few cards in MAIN")));
    EXPECT_FALSE(HouseData::IsTan);
    EXPECT_EQ(BotPanDefine::Instance().tanType, BOT_TAN_TYPE::Random);
}

TEST_F(ArrangedDealsTest, ARecordThatTheEngineRefusesIsShuffledToo) {
    OpenTable([] {
        // Both hands now name the same cards. The piles are long enough, so the record gets as far
        // as the engine, which finds the duplicates.
        for (BalanceTanData& deal : BalanceTanManager::Instance()->balanceTanList.back().TAN)
            deal.SUN = deal.MISUN;
    });
    Gostop::Testing::LogCapture log;
    ASSERT_TRUE(WaitForMyTurn());
    EXPECT_THAT(log.Take(), Contains(HasSubstr("listed twice")));
    EXPECT_FALSE(HouseData::IsTan);
    ExpectTableShowsTheEngine();
}

} // namespace
