// The steps of a turn. A card that is not where a step looks for it is logged and skipped.
#include "Game/Bot/BotPlayer.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/effects/EffectLayer.h"
#include "Game/InGame/effects/InGameSound.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"

using Gostop::CARD_INDEX;
using Gostop::DECK_INDEX;
using Gostop::USER_PHASE;
using Host::Task;

namespace {

std::string Json(const std::vector<Gostop::Card>& records) {
    return Gostop::ToJsonList(records).ToString();
}

// Gives the side's played cards their new records.
std::vector<Card*> TakePlayedCards(const PlayerDeck& side, const std::vector<Gostop::Card>& records) {
    std::vector<Card*> cards;
    // The result holds only the cards that were found, so it can be shorter than the records, and
    // its indexes need not match theirs.
    for (const Gostop::Card& record : records) {
        if (Card* card = side.FindCard(record.Index))
            cards.emplace_back(card)->SetCardInfo(record);
        else
            Debug::LogVerb("카드를 낸 사람이 없다?! {0}", record);
    }
    return cards;
}

} // namespace

// Gives the played cards their new records, lifts them out of the hand with SelectCard, and lets
// MoveToDeck carry them to the pile that those records name. The hand closes its gaps once the
// last card has landed.
Task<> DealerLayer::DealCardProcess(Records played, USER_PHASE user) {
    Debug::LogVerb("DealCard dealCardJsonList: {0} {1}", Json(played), user);
    Debug::LogDebug("<color=red>[낸 패 관련 연출] {0}</color>", user);
    DealerAnimationController& table = AnimationController();
    PlayerDeck& side = table.Side(user);
    const std::vector<Card*> cards = TakePlayedCards(side, played);
    // The captured locals live in the coroutine's frame, so the references hold across the waits
    // below.
    const auto lift = [&](std::size_t i) { return side.handDeck().SelectCard(cards[i], table.subDeck()); };
    // The opponent's loop makes one pass more than there are cards. With three, the passes are:
    // lift 0; lift 1 and move 0; lift 2 and move 1; move 2. A finished task fills the half that
    // has nothing to do, so an empty list passes straight through.
    if (user == USER_PHASE::OTHER) {
        // The opponent lifts each card of a bomb while the one before it comes down.
        for (std::size_t i = 0; i <= cards.size(); ++i)
            co_await Host::WhenAll(i < cards.size() ? lift(i) : Host::Ready(),
                                   i > 0 ? table.MoveToDeck(side, cards[i - 1]) : Host::Ready());
    } else {
        // The player's cards are first lifted one after another, and only when the last is up do
        // they come down in the same order.
        for (std::size_t i = 0; i < cards.size(); ++i)
            co_await lift(i);
        for (Card* card : cards)
            co_await table.MoveToDeck(side, card);
    }
    co_await side.AlignHandDeck();
}

Task<> DealerLayer::BombCardProcess(Records dummies, USER_PHASE user) {
    Debug::LogDebug("<color=red>[공갈패 생성 연출] / BombCardProcess</color>");
    if (dummies.empty())
        co_return;
    Debug::LogVerb("bombCardList: {}", Json(dummies));
    // A bomb counts once, however many dummies it brings, and a turn without dummies has already
    // left above.
    Tally(&HistroyRecordInfo::MyBombCount, user);
    for (const Gostop::Card& record : dummies) {
        if (Card* card = FindCardIn(AnimationController().CardList(), record.Index)) {
            // The record goes in first, because BombCardMoveToDeck reads from it which hand gets
            // the card.
            card->SetCardInfo(record);
            co_await AnimationController().BombCardMoveToDeck(card);
        }
    }
}

// A bonus card goes straight from the hand to the pile that its record among the captures names.
Task<> DealerLayer::DealBonusCardProcess(Records played, Records captured, USER_PHASE user) {
    Debug::LogVerb("DealCard dealCardJsonList: {0} {1}", Json(played), user);
    Debug::LogDebug("<color=red>[보너스 카드 낸 패 관련 연출] {0}</color>", user);
    PlayerDeck& side = AnimationController().Side(user);
    for (const Gostop::Card& record : played) {
        Debug::LogVerb("dealBonusCard {0} // Bonus={1}", record, record.Bonus());
        Card* card = side.FindCard(record.Index);
        const auto capture = std::ranges::find(captured, record.Index, &Gostop::Card::Index);
        // Both cases are logged, but they part here: a card that is not found is skipped, while
        // one without a capture record goes on.
        if (!card || capture == captured.end())
            Debug::LogError("{0} 덱에 카드가 없음 {1}", user, record);
        if (!card)
            continue;
        Debug::LogVerb("eatBonusCard {0} // Bonus={1}", record, record.Bonus());
        // Without a capture record the card gets a copy of the one it has, so the move leads to
        // the pile that this one already names.
        card->SetCardInfo(capture != captured.end() ? *capture : Gostop::Card(card->CardInfo()));
        InGameSound::Instance()->Play("Bonus", user);
        co_await AnimationController().MoveToDeck(side, card);
    }
}

Task<> DealerLayer::ShakeCardProcess(Records shown, USER_PHASE user) {
    if (ZPH_Environment::Instance().BotTest)
        co_return;
    // The popup takes four cards. A list of three is filled up with a default record, and anything
    // past the fourth is cut, so the indexes below are in range.
    shown.resize(4);
    Tally(&HistroyRecordInfo::MyShakeCount, user);
    if (user == USER_PHASE::MY) {
        // The tapped card goes back into the hand while the player decides, and is played with the answer.
        AnimationController().myDeck().AlignHandDeck();
        // The alignment above is not waited for, so the popup can open while the hand is still
        // closing up.
        co_await NotiLayer::Instance()->OpenAsyncAskShakePopup(shown[0], shown[1], shown[2], shown[3]);
    } else if (user == USER_PHASE::OTHER)
        BotPlayer::Instance()->ShakeSelect();
}

Task<> DealerLayer::ReverseCardProcess(Records flipped) {
    DealerAnimationController& table = AnimationController();
    for (const Gostop::Card& record : flipped) {
        Card* card = table.mainDeck().FindCard(record.Index);
        if (!card) {
            Debug::LogVerb("메인 덱에서 꺼낸 카드가 없다?! {}", record.ToKor());
            continue;
        }
        // Set before the move, since the record's pile decides the way below and is where
        // MoveToDeck takes the card.
        card->SetCardInfo(record);
        // A card for the floor is first turned over on the draw pile and then flies. One for a
        // hand goes there through MoveToDeck without that step, and a record with another pile is
        // logged and moves nothing.
        if (record.DeckIndex == DECK_INDEX::SUB)
            co_await table.ReverseMainDeckCard(card);
        else if (record.DeckIndex == DECK_INDEX::MY_HAND || record.DeckIndex == DECK_INDEX::OTHER_HAND)
            co_await table.MoveToDeck(table.mainDeck(), card);
        else
            Debug::LogError("ReverseCardProcess ERROR {0}", record.DeckIndex);
    }
}

// The engine answers at once, but its answer waits behind the gate until this sequence has ended.
Task<> DealerLayer::ChoiceCardProcess(Records forPlayed, Records forFlipped, USER_PHASE user) {
    Debug::LogVerb("ChoiceCardProcess choiceDealCardList: {} choiceReverseCardList: {}", Json(forPlayed),
                   Json(forFlipped));
    if (ZPH_Environment::Instance().BotTest)
        co_return;
    // The questions are asked one after the other, and a single request carries both answers. When
    // only the played card has a choice, the second list is empty and its answer is NONE.
    const CARD_INDEX deal = co_await ChooseFloorCard(forPlayed, user);
    const CARD_INDEX reverse = co_await ChooseFloorCard(forFlipped, user);
    ReqLogic::ReqCardChoice(deal, reverse, user);
}

Task<CARD_INDEX> DealerLayer::ChooseFloorCard(Records pair, USER_PHASE user) {
    // Nothing to choose means no popup and the answer NONE.
    if (pair.empty() || user == USER_PHASE::NONE)
        co_return CARD_INDEX::NONE;
    // Both branches read two records with at, which throws std::out_of_range on a list of one
    // rather than reading past its end.
    if (user == USER_PHASE::MY)
        co_return co_await NotiLayer::Instance()->OpenAsyncChoiceEatPopup(pair.at(0), pair.at(1));
    // The bot picks only after the waiting popup's task has ended.
    co_await NotiLayer::Instance()->OpenAsyncChoiceEatWaitPopup();
    co_return BotPlayer::Instance()->ChoiceRandomEatCard(pair.at(0), pair.at(1));
}

Task<> DealerLayer::EatCardProcess(Records captured) {
    DealerAnimationController& table = AnimationController();
    for (const Gostop::Card& record : captured) {
        if (Card* card = table.subDeck().FindCard(record.Index)) {
            // From here the record names the captor's pile, and that is where MoveToDeck brings
            // the card.
            card->SetCardInfo(record);
            co_await table.MoveToDeck(table.subDeck(), card);
            continue;
        }
        // The bonus cards of an eaten bbuck are listed both before and after a choice.
        if (!record.Bonus() || !table.Side(CaptorOf(record.DeckIndex)).peeDeck().FindCard(record.Index))
            Debug::LogError("먹은 카드가 서브덱에 없다! {0} {1}", record.Index, record);
    }
}

// Moves the cards one at a time from the victim's side to the taker's. The next card is looked up
// only after both sides have settled, so it starts from piles that are already in order.
Task<> DealerLayer::TakePeeProcess(Records taken, USER_PHASE takeUser) {
    Debug::LogDebug("<color=red>[피 뺏기 연출] {0}가 {1} 장 가져간다</color>", takeUser, taken.size());
    PlayerDeck& taker = AnimationController().Side(takeUser);
    PlayerDeck& victim = AnimationController().Side(OpponentOf(takeUser));
    for (const Gostop::Card& record : taken) {
        Card* card = victim.FindCard(record.Index);
        if (!card) {
            Debug::LogError("뺏을 카드가 없다! cardInfo: {0} takePeeCardJson: {1}", record, record.ToJson());
            continue;
        }
        // Counted for each card that is found, not once for the step: taking two cards adds two.
        Tally(&HistroyRecordInfo::MyStealPeeCount, takeUser);
        card->SetCardInfo(record);
        co_await AnimationController().MoveToDeck(victim, card);
        co_await taker.RepositionCardsAsync();
        co_await victim.RepositionCardsAsync();
    }
}

Task<> DealerLayer::EatAllProcess(bool isEatAll, USER_PHASE user) {
    Debug::LogDebug("<color=red>[쓸 연출] isEatAll: {0}</color>", isEatAll);
    // This is no coroutine: it hands back the effect's own task, or a finished one, so the caller
    // can wait for either in the same way.
    if (!isEatAll)
        return Host::Ready();
    Tally(&HistroyRecordInfo::MyEatAllCount, user);
    return EffectLayer::Instance()->EffectController().ShowAsyncByFixedPosition(InGameEffectType::AllEat, user);
}

Task<> DealerLayer::RepositionCardProcess() {
    Debug::LogVerb("RepositionCardProcess");
    DealerAnimationController& table = AnimationController();
    // The three areas settle at the same time, and the step lasts as long as the slowest of them.
    return Host::WhenAll(table.subDeck().RepositionCardsAsync(), table.myDeck().RepositionCardsAsync(),
                         table.otherDeck().RepositionCardsAsync());
}
