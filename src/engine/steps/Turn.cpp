/*
 * Carries out one turn: the card from the hand, the flip from the draw pile, the captures and the
 * junk taken from the opponent. StepRace calls ProcessDealCard, ProcessReverseCard and
 * CheckChoiceCard in that order, then Choose if there was a question, and finally EatSubCard and
 * TakePee. Two Sides hold the played and the flipped card with their results. Events on the way
 * just raise m_takePeeCount, which TakePee settles at the end. Bbucks outlive the turn in the
 * BbuckInfoList of RaceData.
 */
#include "engine/steps/Turn.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/CardLogicCreate.h"
#include "engine/rules/CardLogicGukjin.h"
#include "engine/rules/CardLogicTakePee.h"
#include "engine/rules/CardUtil.h"
#include "engine/rules/DeckLogic.h"

namespace Gostop {

using enum CARD_SELECT_RESULT;

namespace {

// The bonus cards on the floor that no bbuck has caught.
CardRefs LooseBonusCards() {
    CardRefs loose = HouseData::GetFloor().BonusCards();
    for (const auto& bbuck : HouseData::RaceData.BbuckInfoList)
        for (const Card& caught : bbuck.BbuckCardList)
            std::erase(loose, &CardUtil::FindCard(caught.Index));
    // What remains is captured in EatSubCard or, when the flip makes a bbuck, caught in it.
    return loose;
}

Card& TopOfDrawPile() {
    // Never empty: the deal leaves one card for every turn and one for every bonus card still to come.
    return *HouseData::GetDeck(DECK_INDEX::MAIN).CardList().at(0);
}

} // namespace

void Turn::Side::Lay(Card& landing) {
    DeckLogic::MoveToFloorFaceUp(landing);
    cardList.push_back(landing);
}

// The other floor cards of its month, in floor order.
CardRefs Turn::Side::Matches() const {
    CardRefs matches = HouseData::GetFloor().CardsOf(card->Month());
    // The card itself already lies on the floor and would otherwise count as its own match.
    std::erase(matches, card);
    return matches;
}

void Turn::Side::Offer(CardRefs candidates) {
    // Only two candidates leave something to choose. A single match is captured outright, and of
    // three CaptureMatches takes all.
    if (candidates.size() != 2)
        return;
    // Between two plain junk cards there is nothing to ask.
    if (std::ranges::count(candidates, CARD_PEE_TYPE::NORMAL, &Card::Pee) == 2) {
        choiceCard = candidates.front();
    } else {
        choiceCardList = std::move(candidates);
        result = CARD_CHOICE;
    }
}

bool Turn::Side::Accepts(CARD_INDEX choice) const {
    // A side that offered nothing accepts NONE alone, and a side that asked does not accept it.
    return choiceCardList.empty() ? choice == CARD_INDEX::NONE
                                  : std::ranges::count(choiceCardList, choice, &Card::Index) > 0;
}

CardRefs Turn::ShakeCards() const {
    return CardUtil::SortedByIndex(HouseData::GetHand(m_user).CardsOf(m_deal.card->Month()));
}

void Turn::OfferShake() {
    LogicLog::LogDebug("낸 패가 흔들기 /dealCard is Shake");
    m_deal.result = SHAKE;
    for (const Card* card : ShakeCards())
        m_deal.cardList.push_back(*card);
}

void Turn::RecordShake(bool isShake) const {
    HouseData::RaceOf(m_user).ShakeCount += isShake ? 1 : 0;
    // A declined shake is listed too, with false, but does not raise ShakeCount.
    HouseData::RaceData.ShakeInfoList.push_back({isShake, m_user, m_deal.card->Month()});
}

void Turn::ProcessDealCard() {
    Card& card = *m_deal.card;
    // Starts the side afresh, which drops the SHAKE result and the cards that OfferShake listed.
    m_deal = {.card = &card, .result = NORMAL};
    // The card is laid down before the bomb and bbuck tests, so they find it on the floor and no
    // longer in the hand.
    m_deal.Lay(card);
    if (card.Bonus()) {
        m_deal.result = CARD_BONUS;
        CaptureBonus(card);
    } else if (card.Bomb()) {
        m_deal.result = BOMB;
        CardLogicCreate::CardDeleteBomb(card);
        // Listed again, so that the response shows the dummy as it is after CardDeleteBomb.
        m_deal.cardList = {card};
    } else if (CardUtil::IsDoubleBomb(card)) {
        PlayBomb(DOUBLE_BOMB);
    } else if (CardUtil::IsTripleBomb(card)) {
        PlayBomb(TRIPPLE_BOMB);
    } else if (CardUtil::IsEatBbuck(card)) {
        EatBbuck(m_deal);
    }
    LogicLog::LogDebug("낸 패 {0} / dealCard: {1}", card.ToKor(), m_deal.result);
}

// Every further card of the bomb leaves a dummy in the hand, so that the player keeps as many turns.
void Turn::PlayBomb(CARD_SELECT_RESULT kind) {
    m_deal.result = kind;
    // The played card has already left the hand, so these are the others of its month. With two of
    // them, three cards land and up to two dummies come in.
    for (Card* partner : HouseData::GetHand(m_user).CardsOf(m_deal.card->Month())) {
        m_deal.Lay(*partner);
        if (Card* dummy = CardLogicCreate::CardCreateBomb()) {
            DeckLogic::MoveToDeck(*dummy, HandDeckOf(m_user));
            m_bombCardList.push_back(dummy);
        }
    }
    ++m_takePeeCount;
    // A bomb also counts as a shake.
    RecordShake(true);
}

void Turn::EatBbuck(Side& side) {
    side.result = EAT_BBUCK;
    // One junk card is due for the bbuck, a second if the player made it, and one more for each
    // bonus card in it. An own bbuck with one bonus card gives 1 + 1 + 1 = 3.
    ++m_takePeeCount;
    auto& bbucks = HouseData::RaceData.BbuckInfoList;
    const auto bbuck = std::ranges::find(bbucks, side.card->Month(), &RaceData::BbuckInfo::Month);
    if (bbuck == bbucks.end())
        return; // the three were dealt onto the floor
    if (bbuck->BbuckUserPhase == m_user) {
        side.result = EAT_BBUCK_SELF;
        ++m_takePeeCount;
    }
    // Just the bonus cards leave the floor here. The cards of the month follow in CaptureMatches.
    for (const Card& caught : bbuck->BbuckCardList)
        if (caught.Bonus())
            CaptureBonus(CardUtil::FindCard(caught.Index));
    bbucks.erase(bbuck);
}

void Turn::ProcessReverseCard() {
    if (m_deal.result == CARD_BONUS) {
        // The flip replaces the bonus card in the hand.
        Card& drawn = *(m_reverse.card = &TopOfDrawPile());
        drawn.SetOpen(m_user == USER_PHASE::MY);
        DeckLogic::MoveToDeck(drawn, HandDeckOf(m_user));
        m_reverse.cardList.push_back(drawn);
        return;
    }
    // Bonus cards stay on the floor and the flipping goes on, so m_reverse.card ends as the first
    // card that is no bonus.
    do {
        m_reverse.card = &TopOfDrawPile();
        m_reverse.Lay(*m_reverse.card);
    } while (m_reverse.card->Bonus());
    JudgeFlip();
    LogicLog::LogDebug("뒤집은 패 {0} / reverseCard: {1}", m_reverse.card->ToKor(), m_reverse.result);
}

void Turn::JudgeFlip() {
    m_reverse.result = NORMAL;
    const CARD_MONTH month = m_reverse.card->Month();
    if (month != m_deal.card->Month()) {
        // A flip of another month can still take a bbuck that lies on the floor.
        if (CardUtil::IsEatBbuck(*m_reverse.card))
            EatBbuck(m_reverse);
        return;
    }
    // The last card of a hand makes no jjock, bbuck or ddadak.
    if (!HasCardsLeft())
        return;
    // The count includes the played and the flipped card. Two means the floor had none of the
    // month, a jjock; three means it had one, a bbuck; four means it had two, a ddadak.
    const int onFloor = HouseData::GetFloor().GetCount(month);
    if (onFloor == 3)
        return MakeBbuck();
    m_reverse.result = onFloor == 2 ? JJOCK : DDADAK;
    ++m_takePeeCount;
}

void Turn::MakeBbuck() {
    m_reverse.result = BBUCK;
    // The floor keeps its order and new cards go to the end, so the first match is the card that
    // lay there before the turn.
    std::vector<Card> cards{*m_deal.card, *m_deal.Matches().front()};
    for (const Card* bonus : LooseBonusCards())
        cards.push_back(*bonus);
    cards.push_back(*m_reverse.card);
    HouseData::RaceData.BbuckInfoList.push_back({m_user, std::move(cards)});

    UserRaceData& race = HouseData::RaceOf(m_user);
    // CheckSeriesBbuck reads this count at the end of the turn, both for the payment and for the
    // win.
    ++race.BbuckCount;
    race.LastBbuckTurn = HouseData::RaceData.TurnCount;
}

bool Turn::CheckChoiceCard() {
    // When both cards share a month, CaptureMatches settles the captures without a question.
    if (m_deal.result == CARD_BONUS || m_deal.card->Month() == m_reverse.card->Month())
        return false;
    m_deal.Offer(CardUtil::SortedByIndex(m_deal.Matches()));
    CardRefs byType = m_reverse.Matches();
    // The sort is stable, so cards of the same type stay in floor order.
    std::ranges::stable_sort(byType, {}, &Card::Type);
    m_reverse.Offer(std::move(byType));
    // Both sides have made their offers by now, so one response can put two questions.
    return m_deal.result == CARD_CHOICE || m_reverse.result == CARD_CHOICE;
}

bool Turn::Choose(CARD_INDEX forDeal, CARD_INDEX forReverse) {
    // Both answers are checked before either side changes, so one wrong answer leaves the whole
    // question open.
    if (!m_deal.Accepts(forDeal)) {
        LogicLog::LogWarn("OnCardChoice. choiceDealCard is NOT in choiceDealCardList. {0}", forDeal);
        return false;
    }
    if (!m_reverse.Accepts(forReverse)) {
        LogicLog::LogWarn("OnCardChoice. choiceReverseCard is NOT in choiceReverseCardList. {0}", forReverse);
        return false;
    }
    for (const auto& [side, choice] : {std::pair(&m_deal, forDeal), std::pair(&m_reverse, forReverse)}) {
        // NONE leaves the side alone, including a choiceCard that Offer picked by itself.
        if (choice != CARD_INDEX::NONE) {
            side->choiceCard = &CardUtil::FindCard(choice);
            side->result = NORMAL;
            side->choiceCardList.clear();
        }
    }
    return true;
}

void Turn::EatSubCard() {
    // A bonus card was captured when it was played, and a bbuck leaves everything on the floor.
    if (m_deal.result == CARD_BONUS || m_reverse.result == BBUCK)
        return;
    CaptureMatches(m_deal);
    for (Card* bonus : LooseBonusCards())
        CaptureBonus(*bonus);
    CaptureMatches(m_reverse);
}

void Turn::CaptureMatches(const Side& side) {
    CardRefs matches = side.choiceCard ? CardRefs{side.choiceCard} : side.Matches();
    // Without a partner the card stays on the floor. The flip's side also ends here after a jjock
    // or ddadak, because the played card's side has taken the flip along.
    if (matches.empty())
        return;
    // Cards leave the floor in pairs: what would be a bbuck, but for the last card, leaves the flipped card behind.
    if (matches.size() % 2 == 0)
        matches.pop_back();
    Capture(*side.card);
    for (Card* match : matches)
        Capture(*match);
}

void Turn::CaptureBonus(Card& card) {
    Capture(card);
    ++m_takePeeCount;
}

void Turn::Capture(Card& card) {
    DeckLogic::MoveToEatDeck(card, m_user);
    m_eatCardList.push_back(&card);
}

bool Turn::HasCardsLeft() const {
    return HouseData::GetHand(m_user).Count() > 0;
}

bool Turn::CheckEatAll() const {
    // Emptying the floor with the last card of the hand earns nothing.
    return HouseData::GetFloor().Count() == 0 && HasCardsLeft();
}

void Turn::TakePee() {
    // Counted apart from the other events, because the response lists the cards taken for a sweep
    // separately.
    m_eatAllTakePeeCount = CheckEatAll() ? 1 : 0;
    const auto forEvents = CardLogicTakePee::TakePee(m_takePeeCount, m_user);
    const auto forSweep = CardLogicTakePee::TakePee(m_eatAllTakePeeCount, m_user);
    m_takePeeCardList = forEvents.resultCardList;
    m_eatAllTakePeeCardList = forSweep.resultCardList;
    // An opponent who could not pay has claimed to have no junk, so the gukjin stays an animal.
    if (forEvents.remainPeeValue + forSweep.remainPeeValue > 0 && CardLogicGukjin::IsAmongAnimalsOf(OpponentOf(m_user)))
        HouseData::RaceData.GukjinMoved = GUKJIN_TYPE::FIXED;
}

JsonDictionary Turn::ToJson() const {
    // Also sent when the turn pauses for a shake or a choice, so the lists hold what has happened
    // up to then.
    return {{"user_phase", EnumName(m_user)},
            {"deal_card_result", EnumName(m_deal.result)},
            {"reverse_card_result", EnumName(m_reverse.result)},
            {"deal_card_list", ToJsonList(m_deal.cardList)},
            {"reverse_card_list", ToJsonList(m_reverse.cardList)},
            {"eat_card_list", ToJsonList(m_eatCardList)},
            {"eat_all", m_eatAllTakePeeCount > 0},
            {"take_pee_card_list", ToJsonList(m_takePeeCardList)},
            {"eat_all_take_pee_card_list", ToJsonList(m_eatAllTakePeeCardList)},
            {"choice_deal_card_list", ToJsonList(m_deal.choiceCardList)},
            {"choice_reverse_card_list", ToJsonList(m_reverse.choiceCardList)},
            {"bomb_card_list", ToJsonList(m_bombCardList)}};
}

} // namespace Gostop
