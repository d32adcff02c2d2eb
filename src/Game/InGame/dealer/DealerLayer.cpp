// The start of a game and the passing of the turn.
#include "Game/InGame/dealer/DealerLayer.h"

#include "Game/Bot/BotPlayer.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"
#include "host/Clock.h"

using Gostop::DECK_INDEX;
using Gostop::USER_PHASE;
using Host::Task;

REGISTER_COMPONENT(DealerLayer);

// Must come before the shuffle, whose cards fly out from the start position that is set here.
void DealerLayer::OnGameStart(USER_PHASE user, bool isMission) {
    AnimationController().SetCardSuffleStartPosition(user);
    AnimationController().SetCardAlign(GameData::SettingData().SubDeckAlign.Value());
    AnimationController().subDeck().SetLayout(isMission);
}

void DealerLayer::OnCardShuffle() {
    Debug::LogVerb("OnCardShuffle");
    // The handler returns without waiting for the cards; the gate is what holds back the messages
    // that follow until the shuffle ends.
    FromLogic::Instance()->ShutGateDuring(Shuffle());
}

Task<> DealerLayer::Shuffle() {
    const Records& records = GameData::CardData().CardList;
    // This is a reference, so the loop below also sees the cards that MakeCardList adds.
    const std::vector<Card*>& pool = AnimationController().CardList();
    if (pool.size() < records.size()) {
        Debug::LogWarn("deckCardList {0} is Larger than CardList {1}", records.size(), pool.size());
        AnimationController().MakeCardList(records.size());
    }
    // Pool card i takes record i, and ShuffleStart sends the first card last, so record 0 ends on
    // top of the draw pile.
    for (std::size_t i = 0; i < records.size(); ++i)
        pool[i]->SetCardInfo(records[i]);
    DebugLogCard(DECK_INDEX::NONE);
    co_await AnimationController().ShuffleStart();
}

void DealerLayer::OnCardDealFirst(const Records& changedCardList) {
    Debug::LogDebug("<color=red>CardDealFirst 연출</color>");
    FromLogic::Instance()->ShutGateDuring(Deal(changedCardList, Card::CardAnimationState::FirstDeal));
}

void DealerLayer::OnCardDealSecond(const Records& changedCardList) {
    Debug::LogDebug("<color=red>CardDealSecond 연출</color>");
    FromLogic::Instance()->ShutGateDuring(Deal(changedCardList, Card::CardAnimationState::SecondDeal));
}

// The records are set before CardDeal runs, since it reads a card's new pile from the current
// record and its old pile from the one before. A record whose card is not in the pool is passed
// over.
Task<> DealerLayer::Deal(Records records, Card::CardAnimationState state) {
    std::vector<Card*> dealt;
    for (const Gostop::Card& record : records) {
        if (Card* card = FindCardIn(AnimationController().CardList(), record.Index)) {
            card->SetCardInfo(record);
            card->cardAnimationState = state;
            dealt.push_back(card);
        }
    }
    DebugLogCard(DECK_INDEX::NONE);
    co_await AnimationController().CardDeal(std::move(dealt));
}

void DealerLayer::OnRaceStart(const Gostop::JsonDictionary& json) {
    NotiLayer::Instance()->Clear();
    // A phase that cannot be read is logged and goes no further, so the turn stays as it was.
    try {
        SetTurn(json.GetEnum<USER_PHASE>("user_phase"));
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
    }
}

void DealerLayer::SetTurn(USER_PHASE userPhase) {
    Debug::LogDebug("SetTurn : {0}", userPhase);
    UI().SetTurn(userPhase);
    // In a bot test the hand is not made playable, but the turn still counts as the player's.
    if (userPhase == USER_PHASE::MY) {
        if (!ZPH_Environment::Instance().BotTest)
            AnimationController().myDeck().SetTurn();
        CurrentTurnUser = USER_PHASE::MY;
    } else if (userPhase == USER_PHASE::OTHER) {
        FromLogic::Instance()->Watch(PlayOpponent());
    } else if (userPhase != USER_PHASE::NONE) {
        Debug::LogError("SetTurn USER_PHASE Error {0}", userPhase);
    }
}

Task<> DealerLayer::PlayOpponent() {
    co_await Host::Delay(CardConst::BotTurnDelaySecond);
    BotPlayer::Instance()->ChoiceSelectCard();
    // The side is recorded only after the pause and the bot's choice, so until then
    // CurrentTurnUser keeps its earlier value. For the player it is set at once.
    CurrentTurnUser = USER_PHASE::OTHER;
}

bool DealerLayer::ReqCardSelect(Gostop::CARD_INDEX cardIndex, USER_PHASE userPhase) {
    Debug::LogDebug("<color=red>낸 패 선택. ReqCardSelect {0} {1}</color>", userPhase, cardIndex);
    // NONE is tested first, because Side would take it for the opponent and search that hand.
    if (userPhase == USER_PHASE::NONE || !AnimationController().Side(userPhase).handDeck().FindCard(cardIndex)) {
        Debug::LogError("ReqCardSelect Fail. {0} is NOT in {1} handDeck", cardIndex, userPhase);
        return false;
    }
    ReqLogic::ReqCardSelect(cardIndex, userPhase);
    return true;
}

void DealerLayer::DebugLogCard(DECK_INDEX deckIndex) const {
    for (const Card* card : AnimationController().CardList())
        if (deckIndex == DECK_INDEX::NONE || deckIndex == card->CardInfo().DeckIndex)
            Debug::LogVerb("{0} {1}", card->CardInfo().ToKor(), card->CardInfo());
}

void DealerLayer::Clear() {
    // The sequences end before the marks and cards are cleared, so that none of them goes on with
    // cards already back in the pool.
    Tasks().End();
    UI().Clear();
    AnimationController().Clear();
}

// The counter is a pointer to a member, so one function serves the bombs, shakes, stolen cards and
// sweeps alike.
void DealerLayer::Tally(int HistroyRecordInfo::*counter, USER_PHASE user) {
    if (user == USER_PHASE::MY)
        ++(GameData::UserInfo().historyRecordInfo.*counter);
}
