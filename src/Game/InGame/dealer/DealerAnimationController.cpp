/*
 * Keeps the pool of cards and moves them between the piles. The timings are loaded on creation and
 * the pool is filled on start; a shuffle then flies the cards to the draw pile, and MoveToDeck
 * takes a card out of one deck and adds it to the deck that its current record names. A card's
 * record must therefore be set before the card is moved, and DealCard reads the record before that
 * to learn where the card still lies.
 */
#include "Game/InGame/dealer/DealerAnimationController.h"

#include "Game/InGame/dealer/CardAnimationConstList.h"
#include "framework/log/Debug.h"
#include "framework/util/JsonAsset.h"
#include "host/Clock.h"
#include "host/scene/Templates.h"

using Gostop::DECK_INDEX;
using Host::Task;

REGISTER_COMPONENT(DealerAnimationController);

void DealerAnimationController::OnCreate() {
    m_table.CardMovingArea = m_cardMovingArea;
    // Without the asset an empty object is passed on, so the records keep the values they have.
    CardAnimationConstList::Set(*this, LoadJsonAsset("CardAnimationConstList").value_or(Gostop::JsonDictionary()));
}

void DealerAnimationController::OnStart() {
    QVATween::init();
    MakeCardList(Gostop::kCardCount);
}

void DealerAnimationController::MakeCardList(std::size_t count) {
    Debug::LogVerb("카드 오브젝트 생성 {0}개 / MakeCardList : {1}", count, count);
    // The count is a total, not an addition: with 50 cards in the pool, a call for 52 makes two.
    while (m_cardList.size() < count)
        InstantiateCard();
}

void DealerAnimationController::InstantiateCard() {
    auto* card = Host::Instantiate<Card>("CardView", m_cardSuffleStartPosition);
    Debug::Assert(card, "The card template cannot be loaded");
    card->setObjectName(QString("Card %1").arg(m_cardList.size()));
    // The card keeps a pointer to m_table, so a later SetCardAlign also reaches the cards made
    // before it.
    card->Animation().SetTable(m_table);
    card->ResetCard();
    m_cardList.push_back(card);
    Debug::LogVerb("카드 오브젝트 생성 / InstantiateCard: {}", card->objectName().toStdString());
}

void DealerAnimationController::SetCardSuffleStartPosition(Gostop::USER_PHASE user) {
    const Host::Vector3 position = Host::WorldPosition(&Side(user).peeDeck());
    Host::SetWorldPosition(m_cardSuffleStartPosition, position);
    Debug::LogDebug("SetCardSuffleStartPosition user={0} // position=({1}, {2})", user, position.x(), position.y());
}

Task<> DealerAnimationController::ShuffleStart() {
    Debug::LogDebug("ShuffleStart");
    return CardListMoveToMainDeck(m_cardList, CardConst::Suffle_Animation_Delay());
}

// The first card flies last, to lie on top. The flights overlap, and only that last one is waited for.
Task<> DealerAnimationController::CardListMoveToMainDeck(std::vector<Card*> cards, double delay) {
    Debug::LogVerb("CardListMoveToMainDeck");
    // The index is tested before it is lowered, so three cards go 2, 1, 0 and an empty list makes
    // no pass at all.
    for (std::size_t i = cards.size(); i-- > 0;) {
        // The pool may hold more cards than the game uses; one whose record says DEFAULT stays
        // behind.
        if (cards[i]->CardInfo().DeckIndex == DECK_INDEX::DEFAULT)
            continue;
        const Task<> flight = m_mainDeck->AddCardAsync(cards[i]);
        co_await (i > 0 ? Host::Delay(delay) : flight);
    }
}

// The list is taken by value, because the coroutine goes on after the caller's own list may be
// gone.
Task<> DealerAnimationController::CardDeal(std::vector<Card*> changeCardList) {
    Debug::LogVerb("CheckEachDeck");
    for (Card* card : changeCardList)
        co_await DealCard(card);
    co_await AlignEachDeck();
}

Task<> DealerAnimationController::DealCard(Card* card) {
    Debug::LogVerb("ChangeCard : {0}", card->CardInfo());
    const DECK_INDEX from = card->OldCardInfo().DeckIndex;
    // Whatever is not MAIN falls to the floor here, and the check below turns away a card that
    // came from neither.
    DeckBase& source = from == DECK_INDEX::MAIN ? static_cast<DeckBase&>(mainDeck()) : subDeck();
    if (from != DECK_INDEX::MAIN && from != DECK_INDEX::SUB)
        Debug::LogError("변경된 카드의 이전 위치 미지정 {0}", from);
    else if (!source.FindCard(card->CardInfo().Index))
        Debug::LogError("변경하려는 카드{0}가 {1}덱에 없음", card->CardInfo(), source.ToString());
    else
        return MoveToDeck(source, card);
    // A card that cannot be dealt yields a finished task, so the deal goes on with the next one.
    return Host::Ready();
}

Task<> DealerAnimationController::AlignEachDeck() {
    Debug::LogVerb("AlignEachDeck");
    return Host::WhenAll(m_subDeck->AlignDeckByMonth(), m_myDeck->AlignHandDeck(), m_otherDeck->AlignHandDeck());
}

Task<> DealerAnimationController::MoveToDeck(DeckBase& sourceDeck, Card* card) {
    Debug::LogVerb("MoveToDeck Deck={0} // CurInfo={1} // OldInfo={2}", sourceDeck.Name(), card->CardInfo(),
                   card->OldCardInfo());
    // Source and target can be the same PlayerDeck, as when a bonus card goes from the hand to a
    // captured pile, so the card is taken out before it is added.
    sourceDeck.PopCard(card);
    const DECK_INDEX to = card->CardInfo().DeckIndex;
    if (to == DECK_INDEX::SUB)
        return m_subDeck->AddCardAsync(card);
    // This rests on the order of DECK_INDEX: the player's piles run from MY_HAND up to OTHER_HAND,
    // and the opponent's from there to OTHER_EAT_PEE.
    if (to >= DECK_INDEX::MY_HAND && to <= DECK_INDEX::OTHER_EAT_PEE)
        return (to < DECK_INDEX::OTHER_HAND ? m_myDeck : m_otherDeck)->AddCardAsync(card);
    if (to == DECK_INDEX::DEFAULT)
        ReturnToPool(card);
    else
        Debug::LogError("이동할 위치 미지정 {0}", to);
    return Host::Ready();
}

Task<> DealerAnimationController::ReverseMainDeckCard(Card* card) {
    co_await m_mainDeck->ReverseCard(card);
    co_await m_subDeck->AddCardAsync(card);
}

Task<> DealerAnimationController::BombCardMoveToDeck(Card* bombCard) {
    Debug::LogVerb("BombCardMoveToDeck {0}", bombCard->CardInfo());
    for (const Gostop::USER_PHASE user : Gostop::kBothUsers)
        if (bombCard->CardInfo().DeckIndex == HandDeckOf(user))
            return Side(user).AddBombCardAsync(bombCard);
    return Host::Ready();
}

void DealerAnimationController::Clear() {
    Debug::LogVerb("Clear");
    // The running sequences end first, or one of them could move a card that has just been
    // returned.
    Tasks().End();
    for (Card* card : m_cardList)
        ReturnToPool(card);
    for (DeckBase* deck : std::initializer_list<DeckBase*>{m_mainDeck, m_subDeck, m_myDeck, m_otherDeck})
        deck->Clear();
}

void DealerAnimationController::ReturnToPool(Card* card) {
    // SetParent leaves the card where it is seen, so the reset has to follow it.
    card->Animation().SetParent(m_cardSuffleStartPosition);
    card->ResetCard();
}
