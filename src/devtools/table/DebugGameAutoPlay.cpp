/*
 * Watches whose turn it is and, after a delay, turns the engine's current message into an action.
 * OnChangedRoomData keeps the phase and restarts the delay when the player's turn comes. OnUpdate
 * counts the delay down, stores the message and calls Act, which picks the handler for it. The
 * handlers ask BotInfo for a decision and pass it to the dealer or to the popup on show.
 */
#include "devtools/table/DebugGameAutoPlay.h"

#include "Game/Bot/BotPlayer.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/decks/MyHandDeck.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "framework/log/Debug.h"
#include "framework/util/FlagText.h"

using Gostop::JsonDictionary;
using Gostop::LOGIC_MSG;
using Gostop::USER_PHASE;

REGISTER_COMPONENT(DebugGameAutoPlay);

namespace {

constexpr std::string_view LOG = "[GameAutoPlay]";

NotiLayer& Notices() {
    return *NotiLayer::Instance();
}

// These two can be put to the player while the turn is the opponent's.
bool IsAskedOutOfTurn() {
    return Notices().FourCardQuestion().isVisible() || Notices().GukjinQuestion().isVisible();
}

} // namespace

void DebugGameAutoPlay::OnEnable() {
    // Enabling again replaces the earlier BotInfo, so it works with the level the user has at that
    // moment.
    m_botInfo.emplace(GameData::UserInfo().Level(), -1);
    m_botInfo->SetPlayerDeck([] { return BotPlayer::ViewOf(USER_PHASE::MY); });
    GameData::RoomData().OnValueChanged(this, &DebugGameAutoPlay::OnChangedRoomData);
    SetUpdating(true);
}

void DebugGameAutoPlay::OnChangedRoomData(const RoomData& room) {
    m_userPhase = room.UserPhase();
    if (m_userPhase == USER_PHASE::MY)
        m_delay = m_delayValue;
}

void DebugGameAutoPlay::OnUpdate(float seconds) {
    // Until a room change has been reported the phase is read from the room data, so that enabling
    // it in the middle of a game works too.
    if (m_userPhase == USER_PHASE::NONE)
        m_userPhase = GameData::RoomData().UserPhase();
    if (m_userPhase == USER_PHASE::OTHER && !IsAskedOutOfTurn())
        return;
    // With an interval of 1 and updates 0.4 seconds apart the delay runs 1, 0.6, 0.2, -0.2, and
    // the update after that acts. The interval is then added and not assigned, so the next wait
    // starts at 0.8 and the overshoot is not lost.
    if (m_delay > 0) {
        m_delay -= seconds;
        return;
    }
    // The exchange stores the new message for Act and yields the old one. The result question thus
    // passes once, to be logged, and is held back from then on, while any other message may be
    // acted on again as long as it stays current.
    const auto& [message, text] = FromLogic::Instance()->CurrentHouseMsg();
    // The result popup waits for a person.
    if (std::exchange(m_message, message) == message && message == LOGIC_MSG::ASK_GAME_RESULT)
        return;
    Debug::LogVerb("{0} :{1} : {2}", LOG, message, text);
    if (message != LOGIC_MSG::ASK_GAME_RESULT)
        m_delay += m_delayValue;
    Act(FromLogic::Instance()->CurrentJson());
}

void DebugGameAutoPlay::Act(const JsonDictionary& body) {
    using enum LOGIC_MSG;
    switch (m_message) {
    case RES_CARD_SELECT: return FinishTurn(body);
    case NTF_ROOM_INFO:
    case NTF_CARD_ICON:
    case NTF_RACE_START: return PlayHandCard();
    // Closing the notice opens the gate.
    case NTF_RACE_SERIES_BBUCK:
    case NTF_MISSION_SUCCESS: return Notices().Clear();
    case ASK_CARD_FOURCARD: return AnswerFourCard();
    case ASK_RACE_GOSTOP: return AnswerGostop();
    case ASK_CARD_GUKJIN_MOVE: return AnswerGukjin();
    default: return;
    }
}

void DebugGameAutoPlay::PlayHandCard() {
    DealerLayer& dealer = *DealerLayer::Instance();
    auto& hand = static_cast<MyHandDeck&>(dealer.AnimationController().myDeck().handDeck());
    if (std::ranges::none_of(hand.Slots(), &CardEvent::Enable))
        return;
    const auto choice = m_botInfo->GetSelectHandCard();
    // The order of the tests matters: the choice is read only if there is one. The turn and the
    // touch state below change only after the dealer has accepted the card.
    if (!choice || !dealer.ReqCardSelect(choice->cardInfo.Index, USER_PHASE::MY))
        return Debug::LogError("{0} Card Select Not Exist !!", LOG);
    dealer.SetTurn(USER_PHASE::NONE);
    hand.HandTouchEnable(false);
}

// The choice for the flipped card opens the moment that for the played card is made.
void DebugGameAutoPlay::FinishTurn(const JsonDictionary& body) {
    // The shake question goes first and ends the call, so a floor question has to wait for a later
    // action.
    if (ShakePopup& shake = Notices().ShakeQuestion(); shake.isVisible())
        return shake.OnShakePopup(true);
    ChoiceEatPopup& question = Notices().FloorQuestion();
    // Visibility is tested again before the second list, because the first answer may have closed
    // the question for good.
    for (const char* key : {"choice_deal_card_list", "choice_reverse_card_list"}) {
        if (!question.isVisible())
            return;
        const std::vector<Gostop::Card> pair = Gostop::Card::ParseList(body.GetList(key).value_or(Gostop::JsonList()));
        // The popup takes the card's place in the pair: 1 if the bot's pick has the index of the
        // front card, otherwise 2. A list that is missing or empty is passed over.
        if (!pair.empty())
            question.SelectCard(m_botInfo->GetSelectEatCard(pair).cardInfo.Index == pair.front().Index ? 1 : 2);
    }
}

void DebugGameAutoPlay::AnswerFourCard() {
    if (!Notices().FourCardQuestion().isVisible())
        return;
    const bool go = m_botInfo->GetFourCard();
    Debug::LogVerb("{0} 총통 판단 {1}", LOG, FlagText(go));
    Notices().FourCardQuestion().OnChoiceFourCard(go);
}

void DebugGameAutoPlay::AnswerGostop() {
    if (!Notices().GostopQuestion().isVisible())
        return;
    const Gostop::UserRaceData& other = GameData::RoomData().RaceData.UserRaceData.Other;
    const bool go = m_botInfo->GetFlagGoStop(other.GoCount, other.Score.TotalScore);
    Debug::LogVerb("{0} 고스톱 판단 {1}", LOG, FlagText(go));
    Notices().GostopQuestion().OnGostopPopup(go);
}

void DebugGameAutoPlay::AnswerGukjin() {
    if (!Notices().GukjinQuestion().isVisible())
        return;
    const bool move = m_botInfo->GetFlagGukjin();
    Notices().GukjinQuestion().OnGukjinMove(move);
    Debug::LogVerb("{0} 국진판단 {1}", LOG, FlagText(move));
}
