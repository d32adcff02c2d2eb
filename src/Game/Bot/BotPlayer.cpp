/*
 * Connects the decision model to the table: it copies the visible cards into a view, asks the
 * model, and passes the answer on for side OTHER. Initalize builds the model and seats it, and has
 * to run before a strategic hand card can be chosen. Choosing a card and deciding on go or stop do
 * nothing during a bot test, whereas the remaining decisions are still made and answered.
 */
#include "Game/Bot/BotPlayer.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/AnsLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "framework/environment/ZPH_Environment.h"

using Gostop::USER_PHASE;

REGISTER_COMPONENT(BotPlayer);

namespace {

// Copies the card data out of the table's card objects, so a view keeps its contents when the
// decks change afterwards.
std::vector<Gostop::Card> Records(const std::vector<Card*>& cards) {
    std::vector<Gostop::Card> records;
    std::ranges::transform(cards, std::back_inserter(records), &Card::CardInfo);
    return records;
}

} // namespace

BotView BotPlayer::ViewOf(USER_PHASE side) {
    const DealerAnimationController& table = DealerLayer::Instance()->AnimationController();
    // Only the hand depends on `side`. The captured piles stay in the order MY, OTHER for both
    // sides.
    return {.hand = Records(table.Side(side).handDeck().DeckCardList()),
            .floor = Records(table.subDeck().DeckCardList()),
            .myCaptured = Records(table.myDeck().GetEatCardList()),
            .otherCaptured = Records(table.otherDeck().GetEatCardList())};
}

void BotPlayer::Initalize(int level, float strategy) {
    Debug::LogVerb("[BotPlayer] Initalize. level: {0} _strategy :{1}", level, strategy);
    // Assigning a new model also drops the old one's view of the cards, so the seat has to be set
    // again afterwards.
    m_botInfo = BotInfo(level, strategy);
    // The function holds no cards itself; it reads the table anew at each call, so the model
    // decides on the current state.
    m_botInfo.SetPlayerDeck([] { return ViewOf(USER_PHASE::OTHER); });
}

// A deal that a developer has picked is played in hand order, so that it unfolds the same way every time.
std::optional<BotPriority> BotPlayer::PickHandCard(const std::vector<Gostop::Card>& hand) {
    // An empty hand goes to the model too, which returns nothing for it; hand.front() would be
    // undefined there.
    if (GameData::Tan().SelectTanIndex == -1 || hand.empty())
        return m_botInfo.GetSelectHandCard();
    return BotPriority{hand.front(), STRATEGY_BOT::NONE};
}

void BotPlayer::ChoiceSelectCard() {
    if (ZPH_Environment::Instance().BotTest)
        return;
    const std::vector<Gostop::Card> hand = ViewOf(USER_PHASE::OTHER).hand;
    const auto choice = PickHandCard(hand);
    if (!choice)
        return;
    Debug::LogVerb("[BotPlayer] ChoiceSelectCard : Deck Count = {0} Strategy = {1} Card = {2}", hand.size(),
                   choice->strategyType, choice->cardInfo.Index);
    // The turn is set to NONE before the request goes out, so the request already runs with that
    // turn in place.
    DealerLayer::Instance()->SetTurn(USER_PHASE::NONE);
    if (!DealerLayer::Instance()->ReqCardSelect(choice->cardInfo.Index, USER_PHASE::OTHER))
        Debug::LogError("[BotPlayer] 카드 선택 실패");
}

void BotPlayer::ShakeSelect() {
    const bool shake = m_botInfo.GetFlagShake();
    Debug::LogVerb("[BotPlayer] 상대편 흔들기 판단 여부 :{0}", shake);
    ReqLogic::ReqCardShake(shake, USER_PHASE::OTHER);
}

void BotPlayer::GukjinSelect() {
    const bool move = m_botInfo.GetFlagGukjin();
    Debug::LogVerb("[BotPlayer] 국진열끗 이동 판단 여부 :{0}", move);
    AnsLogic::AnsCardGukjinMove(move, USER_PHASE::OTHER);
}

void BotPlayer::ChoiceGoStop() {
    if (ZPH_Environment::Instance().BotTest)
        return;
    // The model is given the human's go count and score, not the computer player's own. A human
    // with one go stops it even at a score of 0.
    const Gostop::UserRaceData& human = GameData::RoomData().RaceData.UserRaceData.My;
    const bool go = m_botInfo.GetFlagGoStop(human.GoCount, human.Score.TotalScore);
    Debug::LogVerb("[BotPlayer] ChoiceGoStop : {0} MyInfo - GO :{1} / Score :{2}", go, human.GoCount,
                   human.Score.ToString());
    AnsLogic::AnsRaceGostop(go, USER_PHASE::OTHER);
}

Gostop::CARD_INDEX BotPlayer::ChoiceRandomEatCard(const Gostop::Card& card1, const Gostop::Card& card2) {
    // Two cards are always on offer, which meets the model's need for a non-empty list; each is
    // equally likely.
    return m_botInfo.GetSelectEatCard({card1, card2}).cardInfo.Index;
}

bool BotPlayer::ChoiceRandomFourCard() {
    // Drawn once and kept, so that the answer sent and the value returned agree. A second call
    // would draw again and could differ.
    const bool go = m_botInfo.GetFourCard();
    Debug::LogVerb("[BotPlayer] ChoiceRandomFourCard go = {0}", go);
    AnsLogic::AnsFourCard(go, USER_PHASE::OTHER);
    return go;
}
