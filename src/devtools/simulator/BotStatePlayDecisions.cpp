// What the side whose turn it is decides. Each decision is counted, shown and sent to the engine.
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/AnsLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "devtools/simulator/BotStatePlay.h"
#include "framework/log/Debug.h"

using namespace Gostop;

namespace {

constexpr std::string_view kLog = BotInfo::BOT_LOG;

// How long the simulator rests after each kind of decision, in action delays.
constexpr int kAfterHandCard = 1;
constexpr int kAfterAnswer = 2;
constexpr int kAfterGoStop = 5;

std::string TurnText(USER_PHASE turn) {
    return fmt::format("<color={0}>{1}</color>", turn == USER_PHASE::MY ? "blue" : "red", turn);
}

} // namespace

void BotStatePlay::PlayHandSelectCard(Json json) {
    Debug::LogVerb("{0} Race Turn :: {1} - json :{2}", kLog, TurnText(m_turn), json.ToString());
    const auto choice = Player().GetSelectHandCard();
    // Nothing is requested in this case, so the game is closed here with the result noted so far,
    // which is NONE if no result message came.
    if (!choice) {
        Debug::LogVerb("{0} Hand Select Turn : {1}  Not Exist !!", kLog, TurnText(m_turn));
        return EndGame();
    }
    const Card& card = choice->cardInfo;
    m_botPan->SetCardInfo(card);
    m_botPan->SetDebugCardStrategy(m_turn, choice->strategyType);
    Debug::LogVerb("{0} PlayHandSelectCard - Turn : {1}  Card :{2} - Bonus : {3}", kLog, TurnText(m_turn), card.Index,
                   card.Bonus());
    // RES_CARD_SELECT carries the play on in PlayEatSelectCard, once the pause set below has run
    // out.
    ReqLogic::ReqCardSelect(card.Index, m_turn);
    ShowOtherHand();
    Pause(kAfterHandCard);
}

void BotStatePlay::PlayEatSelectCard(Json json) {
    // Only an explicit NONE stalls the run. A message without the field yields an empty text,
    // which differs from that name, and passes.
    m_flagErrorEnd = json.GetStringOrDefault("card_select_result", "") == EnumName(CARD_SELECT_RESULT::NONE);
    if (m_flagErrorEnd)
        return;
    // Shaking is settled before any floor card is chosen; RES_CARD_SHAKE then leads back to this
    // method.
    if (json.GetEnum<CARD_SELECT_RESULT>("deal_card_result") == CARD_SELECT_RESULT::SHAKE)
        return PlayShake();
    const CARD_INDEX deal = ChooseFloorCard(json.RequireList("choice_deal_card_list"));
    const CARD_INDEX reverse = ChooseFloorCard(json.RequireList("choice_reverse_card_list"));
    Pause(kAfterAnswer);
    // With nothing on offer for either card there is no choice to send, but the pause still holds.
    if (deal == CARD_INDEX::NONE && reverse == CARD_INDEX::NONE)
        return;
    ReqLogic::ReqCardChoice(deal, reverse, m_turn);
    Debug::LogVerb("{0} json :{1} PlayEatSelectCard : {2} {3} :: turn : {4}", kLog, json.ToString(), deal, reverse,
                   m_turn);
}

CARD_INDEX BotStatePlay::ChooseFloorCard(const JsonList& offered) {
    // NONE stands for no choice, and the early return also guarantees that cards.front() below
    // exists.
    if (offered.empty())
        return CARD_INDEX::NONE;
    const std::vector<Card> cards = Card::ParseList(offered);
    const Card chosen = Player().GetSelectEatCard(cards).cardInfo;
    m_botPan->SetCardInfo(chosen);
    // Whatever is not the first card counts as the second: of two cards on offer, taking the
    // latter raises eatCardTypeB.
    Run().SetEatGroup(m_turn, chosen == cards.front() ? 0 : 1);
    return chosen.Index;
}

void BotStatePlay::PlayShake() {
    const bool shake = Player().GetFlagShake();
    Run().SetShake(m_turn, shake);
    ReqLogic::ReqCardShake(shake, m_turn);
    Pause(kAfterAnswer);
}

void BotStatePlay::PlayGoStop(Json) {
    // Set once a game, by the side that is first asked, and saved by EndGame as FirstGoStop.
    if (m_firstGoStop == USER_PHASE::NONE)
        m_firstGoStop = m_turn;
    const UserRaceData& adversary = GameData::RoomData().RaceData.UserRaceData[OpponentOf(m_turn)];
    const bool go = Player().GetFlagGoStop(adversary.GoCount, adversary.Score.BasicScore);
    Debug::LogVerb("{0} PlayGoStop !! <color=white>{1}</color> :: flage :{2}", kLog, m_turn, go);
    // Counted with the same score and go count that the decision was based on; one go of the
    // adversary is enough for the last argument.
    Run().SetGoCount(m_turn, go, adversary.Score.BasicScore, adversary.GoCount > 0);
    AnsLogic::AnsRaceGostop(go, m_turn);
    Pause(kAfterGoStop);
}

void BotStatePlay::PlayGukjinSelect(Json json) {
    Debug::LogVerb("{0} 국진판단 - PlayGkujinSelect {1}", kLog, json.ToString());
    // A refusal is counted and sent just as a consent is, so the engine gets its answer either
    // way.
    const bool move = Player().GetFlagGukjin();
    Run().SetGukjin(m_turn, move);
    AnsLogic::AnsCardGukjinMove(move, m_turn);
    Pause(kAfterAnswer);
}

// Only a hand is asked: four of a month on the floor, or in both hands, is a draw without a question.
void BotStatePlay::PlayFourCard(Json json) {
    Debug::LogVerb("{0} ASK_CARD_FOURCARD", kLog);
    const auto type = json.GetEnum<FOURCARD_TYPE>("four_card_type");
    // Any other type stalls the run: nothing is answered, and OnUpdate breaks into the debugger
    // from the next frame on.
    m_flagErrorEnd = type != FOURCARD_TYPE::MY && type != FOURCARD_TYPE::OTHER;
    if (m_flagErrorEnd)
        return Debug::LogError("{0} PlayFourCard Type Error : {1}", kLog, type);
    // The holder comes from the message and need not be the side whose turn it is, so the model is
    // fetched by holder and not through Player().
    const USER_PHASE holder = type == FOURCARD_TYPE::MY ? USER_PHASE::MY : USER_PHASE::OTHER;
    // Counts the question only; whether it led to a stop is added by BotRun::SetResult when the
    // game ends with a four-card win.
    Run().SetFourCard(holder);
    AnsLogic::AnsFourCard(m_botPan->GetBotInfoList(holder).GetFourCard(), holder);
    Pause(kAfterAnswer);
}
