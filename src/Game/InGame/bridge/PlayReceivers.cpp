/*
 * Receives the engine's messages about the play itself: dealing, turns, special hands, go or stop,
 * and the questions that wait for an answer. Replies and notices update GameData and start the
 * dealer's moves, a popup or an effect; a sequence that the next message must wait for goes
 * through ShutGateDuring. Questions go to the player's popup or to BotPlayer, according to whose
 * turn the message names. The body passed in belongs to FromLogic and is replaced by the next
 * message, so what a sequence needs is read out of it before the sequence starts.
 */
#include "Game/Bot/BotPlayer.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/Receivers.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/effects/EffectLayer.h"
#include "Game/InGame/hud/TopLayer.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "framework/log/Debug.h"

using namespace Gostop;

namespace {

// With this many animals, keeping the September one doubles the score.
constexpr std::size_t kAnimalsForPenalty = 7;

// Pairs a completed set with the counter that NtfRaceMade raises for it. A type that is not listed
// still gets its effect, but is not counted.
constexpr std::pair<MADE_TYPE, int HistroyRecordInfo::*> kMadeCounters[] = {
    {MADE_TYPE::CAP_FIVE, &HistroyRecordInfo::MyKwang5Count},
    {MADE_TYPE::CAP_FOUR, &HistroyRecordInfo::MyKwang4Count},
    {MADE_TYPE::CAP_THREE, &HistroyRecordInfo::MyKwang3Count},
    {MADE_TYPE::CAP_BE_THREE, &HistroyRecordInfo::MyKwangBi3Count},
    {MADE_TYPE::GODORI, &HistroyRecordInfo::MyGodoriCount},
    {MADE_TYPE::HONGDAN, &HistroyRecordInfo::MyHongdanCount},
    {MADE_TYPE::CHUNGDAN, &HistroyRecordInfo::MyChungdanCount},
    {MADE_TYPE::CHODAN, &HistroyRecordInfo::MyChodanCount},
};

FromLogic& Pump() {
    return *FromLogic::Instance();
}

DealerLayer& Dealer() {
    return *DealerLayer::Instance();
}

NotiLayer& Notices() {
    return *NotiLayer::Instance();
}

// The raw text of the message being handled, for the logs. It refers to FromLogic's current
// message, so its content changes with the next one.
const std::string& BodyText() {
    return Pump().CurrentHouseMsg().Json;
}

USER_PHASE UserOf(const JsonDictionary& json) {
    return json.GetEnum<USER_PHASE>("user_phase");
}

// The turn starts from the cards as they were, so the copy is brought up to date only afterwards.
void ResCardSelect(const JsonDictionary& json) {
    Debug::LogVerb("ResCardSelect");
    Dealer().OnCardSelect(json);
    GameData::CardData().ParseSelectCardList(json);
}

void ResCardChoice(const JsonDictionary& json) {
    Debug::LogVerb("ResCardChoice");
    Dealer().OnCardChoice(json, false);
}

// Takes the same way through the dealer as a selected card, but leaves the copy in CardData as it
// is.
void ResCardShake(const JsonDictionary& json) {
    Debug::LogVerb("ResCardShake {0}", BodyText());
    Dealer().OnCardSelect(json);
}

// The copy is filled before the dealer is called. The menu button stays disabled from here until
// NtfRaceStart enables it again.
void NtfCardShuffle(const JsonDictionary& json) {
    Debug::LogVerb("NtfCardShuffle");
    GameData::CardData().ParseCardList(json);
    Dealer().OnCardShuffle();
    TopLayer::Instance()->SetEnableMenuButton(false);
}

// ParseChangedCardList updates the copy and returns the cards that changed, which are what the
// dealer is given to deal. The second round works alike.
void NtfCardDealFirst(const JsonDictionary& json) {
    Debug::LogVerb("NtfCardDealFirst");
    Dealer().OnCardDealFirst(GameData::CardData().ParseChangedCardList(json));
}

void NtfCardDealSecond(const JsonDictionary& json) {
    Debug::LogVerb("NtfCardDealSecond");
    Dealer().OnCardDealSecond(GameData::CardData().ParseChangedCardList(json));
}

// Only the copy is brought up to date; the returned list is dropped because the dealer has nothing
// to move.
void NtfCardIcon(const JsonDictionary& json) {
    Debug::LogVerb("NtfCardIcon");
    GameData::CardData().ParseChangedCardList(json);
}

void NtfRaceStart(const JsonDictionary& json) {
    Debug::LogVerb("NtfRaceStart");
    Dealer().OnRaceStart(json);
    TopLayer::Instance()->SetEnableMenuButton(true);
}

void NtfCardGukjinMove(const JsonDictionary& json) {
    Debug::LogVerb("NtfCardGukjinMove");
    const USER_PHASE user = UserOf(json);
    const JsonDictionary card = json.RequireDictionary("gukjin_card");
    Dealer().OnCardGukjinMove(user, Gostop::Card(card));
    // Follows the dealer's call, as in ResCardSelect, so that the move starts from the copy as it
    // was.
    GameData::CardData().ParseGukjinCard(card);
}

// Announces the two kinds that need no decision. MY and OTHER pass without a word, since
// AskCardFourCard deals with them; any other value is logged as an error.
void NtfCardFourCard(const JsonDictionary& json) {
    Debug::LogVerb("NtfCardFourCard : {0}", BodyText());
    const auto type = json.GetEnum<FOURCARD_TYPE>("four_card_type");
    if (type == FOURCARD_TYPE::SUB)
        Pump().ShutGateDuring(Notices().OpenAsyncSubFourCardPopup());
    else if (type == FOURCARD_TYPE::BOTH)
        Pump().ShutGateDuring(Notices().OpenAsyncBothFourCardPopup());
    else if (type != FOURCARD_TYPE::MY && type != FOURCARD_TYPE::OTHER)
        Debug::LogError("NtfCardFourCard Error {0}", type);
}

void NtfRaceShake(const JsonDictionary& json) {
    Debug::LogVerb("NtfRaceShake");
    const USER_PHASE user = UserOf(json);
    Debug::LogVerb("userPhase {0}", user);
    Debug::LogVerb("shakeCount {0}", json.GetLong("shake_count"));
    std::vector<Gostop::Card> cards = Gostop::Card::ParseList(json.RequireList("shake_card_list"));
    for (const Gostop::Card& card : cards)
        Debug::LogVerb("shake card {0}", card.ToString());
    // The popup takes four cards, so the list is brought to that length before it is indexed:
    // three cards gain a default one as cards[3], and a fifth would be cut off.
    cards.resize(4);
    Pump().ShutGateDuring(Notices().OpenAsnycShakNotiPopup(user, cards[0], cards[1], cards[2], cards[3]));
}

// Counts start at 1 and the array at 0: a count of 1 gives kEffects[0], Go1, and 8 gives
// kEffects[7], Go8. Any count outside 1 to 8 gives Go9, so 9 and 12 look the same.
InGameEffectType GoEffect(std::int64_t goCount) {
    using enum InGameEffectType;
    constexpr std::array kEffects{Go1, Go2, Go3, Go4, Go5, Go6, Go7, Go8};
    return goCount >= 1 && goCount <= std::ssize(kEffects) ? kEffects[goCount - 1] : Go9;
}

void NtfRaceGostop(const JsonDictionary& json) {
    Debug::LogVerb("NtfRaceGostop {0}", BodyText());
    GameData::RoomData().ParseGostopJson(json);
    const USER_PHASE user = UserOf(json);
    const bool go = json.GetBool("go");
    const std::int64_t goCount = json.GetLong("go_count");
    Debug::LogVerb("go {0} userPhase {1} goCount {2} isAllin {3}", go, user, goCount, json.GetBool("is_allin"));
    // The count matters only for a go; a stop has a single effect.
    const InGameEffectType effect = go ? GoEffect(goCount) : InGameEffectType::Stop;
    Pump().ShutGateDuring(EffectLayer::Instance()->EffectController().ShowAsyncByFixedPosition(effect, user));
}

void NtfRaceSeriesBbuck(const JsonDictionary& json) {
    Debug::LogVerb("NtfRaceSeriesBbuck");
    const USER_PHASE user = UserOf(json);
    const int count = json.GetInt("series_bbuck_count");
    const std::int64_t money = json.GetLong("series_bbuck_money");
    // NONE names no side whose money could be logged, yet the popup below is still shown.
    if (user != USER_PHASE::NONE)
        GameData::GameLog().EventMoneyOf(user).SetBuuckCount(count, money);
    Pump().ShutGateDuring(Notices().OpenAsyncBBuckPopup(user, count, money));
}

// Counts the player's own sets for the history: GODORI with user MY adds one to MyGodoriCount. The
// opponent's sets get the effect alone. The effect is not handed to the pump here, so this
// receiver does not shut the gate for it.
void NtfRaceMade(const JsonDictionary& json) {
    Debug::LogVerb("NtfRaceMade");
    const USER_PHASE user = UserOf(json);
    const auto madeType = json.GetEnum<MADE_TYPE>("made_type");
    for (const auto& [type, counter] : kMadeCounters)
        if (user == USER_PHASE::MY && type == madeType)
            ++(GameData::UserInfo().historyRecordInfo.*counter);
    EffectLayer::Instance()->ShowAsync(user, madeType);
}

void NtfMissionSuccess(const JsonDictionary& json) {
    Debug::LogVerb("NtfMissionSuccess {0}", BodyText());
    Pump().ShutGateDuring(Notices().OpenAsyncMissionSuccessPopup(UserOf(json), json.GetLong("mission_money")));
}

void AskCardFourCard(const JsonDictionary& json) {
    Debug::LogVerb("AskCardFourCard : {0}", BodyText());
    const auto type = json.GetEnum<FOURCARD_TYPE>("four_card_type");
    std::vector<CARD_INDEX> four;
    for (const Gostop::Card& card : Gostop::Card::ParseList(json.RequireList("four_card_list"))) {
        Debug::LogVerb("fourCardJson {0}", card.ToString());
        four.push_back(card.Index);
    }
    // Checked before the type, because the popups below index four[0] to four[3]. With any other
    // count the question ends in the log. For OTHER the bot is asked first, and the notice opens
    // only if ChoiceRandomFourCard returns false.
    if (four.size() != 4)
        Debug::LogError("Four Card Count Error = {0}", four.size());
    else if (type == FOURCARD_TYPE::MY)
        Pump().ShutGateDuring(Notices().OpenAsyncChoiceFourCardPopup(four[0], four[1], four[2], four[3]));
    else if (type != FOURCARD_TYPE::OTHER)
        Debug::LogError("AskCardFourCard Error {0}", type);
    else if (!BotPlayer::Instance()->ChoiceRandomFourCard())
        Pump().ShutGateDuring(Notices().OpenAsyncOtherFourCardPopup(four[0], four[1], four[2], four[3]));
}

// Shows the notice to its end, then has the bot answer through the given member function, so both
// questions below share one sequence. It runs in the game's task scope: if the game is abandoned
// while the notice is up, no answer is sent for it. If the notice fails, the bot is not asked and
// Watch requests a new game.
Host::Task<> LetOpponentDecide(Host::TaskScope&, Host::Task<> thinkingNotice, void (BotPlayer::*decide)()) {
    co_await thinkingNotice;
    std::invoke(decide, BotPlayer::Instance());
}

// The last two questions leave the gate alone: the engine says nothing more until it has its answer.
void AskRaceGostop(const JsonDictionary& json) {
    Debug::LogVerb("AskRaceGostop {0}", BodyText());
    const std::int64_t stopMoney = json.GetLong("stop_money");
    // The popup takes over from here; the handler returns without waiting for the player's choice.
    if (UserOf(json) == USER_PHASE::MY)
        return Notices().OpenGostopPopup(stopMoney, json.GetLong("go_count"), json.GetBool("is_allin"));
    Pump().Watch(
        LetOpponentDecide(Pump().GameTasks(), Notices().OpenAsyncGostopWaitPopup(stopMoney), &BotPlayer::ChoiceGoStop));
}

void AskCardGukjinMove(const JsonDictionary& json) {
    Debug::LogVerb("AskCardGukjinMove");
    if (UserOf(json) == USER_PHASE::MY) {
        const auto& animals = Dealer().AnimationController().myDeck().tenDeck().DeckCardList();
        // Tells the popup whether the player's deck holds exactly seven animals at this moment:
        // six give false, seven true. The count comes from the deck on the table, not from
        // CardData.
        return Notices().OpenGukjinMovePopup(std::cmp_equal(animals.size(), kAnimalsForPenalty));
    }
    Pump().Watch(
        LetOpponentDecide(Pump().GameTasks(), Notices().OpenAsyncGukjinMoveWaitPopup(), &BotPlayer::GukjinSelect));
}

} // namespace

// The three questions are wrapped, so a bot test skips them, while the replies and notices are
// still played out. As with the other registration, a second call would make the receivers run
// twice.
void RegisterPlayReceivers(FromLogic& fromLogic) {
    using enum LOGIC_MSG;
    fromLogic.RegistReceiver(RES_CARD_SELECT, ResCardSelect);
    fromLogic.RegistReceiver(RES_CARD_CHOICE, ResCardChoice);
    fromLogic.RegistReceiver(RES_CARD_SHAKE, ResCardShake);
    fromLogic.RegistReceiver(NTF_CARD_SHUFFLE, NtfCardShuffle);
    fromLogic.RegistReceiver(NTF_CARD_DEAL_FIRST, NtfCardDealFirst);
    fromLogic.RegistReceiver(NTF_CARD_DEAL_SECOND, NtfCardDealSecond);
    fromLogic.RegistReceiver(NTF_CARD_FOURCARD, NtfCardFourCard);
    fromLogic.RegistReceiver(NTF_CARD_ICON, NtfCardIcon);
    fromLogic.RegistReceiver(NTF_RACE_START, NtfRaceStart);
    fromLogic.RegistReceiver(NTF_RACE_SHAKE, NtfRaceShake);
    fromLogic.RegistReceiver(NTF_RACE_GOSTOP, NtfRaceGostop);
    fromLogic.RegistReceiver(NTF_RACE_SERIES_BBUCK, NtfRaceSeriesBbuck);
    fromLogic.RegistReceiver(NTF_RACE_MADE, NtfRaceMade);
    fromLogic.RegistReceiver(NTF_CARD_GUKJIN_MOVE, NtfCardGukjinMove);
    fromLogic.RegistReceiver(NTF_MISSION_SUCCESS, NtfMissionSuccess);
    fromLogic.RegistReceiver(ASK_CARD_FOURCARD, UnlessSimulated(AskCardFourCard));
    fromLogic.RegistReceiver(ASK_RACE_GOSTOP, UnlessSimulated(AskRaceGostop));
    fromLogic.RegistReceiver(ASK_CARD_GUKJIN_MOVE, UnlessSimulated(AskCardGukjinMove));
}
