/*
 * Drives the rules engine by messages: requests and answers go in, and what the engine says comes
 * back through three actions into m_queue. Play starts a game, then by turns empties the queue and
 * plays a card for the user whose turn it is, until a message has brought the result. React passes
 * on the messages that need a decision to FinishTurn or Answer, which ask the model of the user
 * concerned and send its choice back. The models see the table through a callback that reads the
 * state in HouseData.
 */
#include "deals/Duel.h"

#include "Game/Data/GameData.h"
#include "engine/HouseData.h"

using namespace Gostop;
using enum LOGIC_MSG;

namespace {

// Play throws after this many cards without a result, so a game that goes round in circles cannot
// hang the tool.
constexpr int kMaxMoves = 100;

void Append(std::vector<Card>& cards, const Deck& deck) {
    for (const Card* card : deck.CardList())
        cards.push_back(*card);
}

// Only the hand depends on the user: the captured cards are MY's and OTHER's whichever of them is
// asking. The cards are copies, so the view does not change as the game goes on.
BotView ViewOf(USER_PHASE user) {
    BotView view;
    Append(view.hand, HouseData::GetHand(user));
    Append(view.floor, HouseData::GetFloor());
    for (const auto type : {CARD_TYPE::CAP, CARD_TYPE::TEN, CARD_TYPE::TEE, CARD_TYPE::PEE}) {
        Append(view.myCaptured, HouseData::GetEatDeck(USER_PHASE::MY, type));
        Append(view.otherCaptured, HouseData::GetEatDeck(USER_PHASE::OTHER, type));
    }
    return view;
}

} // namespace

Duel::Duel() {
    // The house is an optional so that it can be built here, after the reset, and not before the
    // constructor's body runs.
    HouseData::Reset();
    m_house.emplace();
    // The handler only queues, so that no move is made from inside the engine's call that raised
    // the message. It captures this, so a Duel must stay where it was made.
    for (House::Action* action : {&m_house->NtfAction, &m_house->ResAction, &m_house->AskAction})
        action->Add([this](LOGIC_MSG msg, const std::string& body) { m_queue.emplace_back(msg, body); });
}

GameResult Duel::Play(Game game) {
    m_game = std::move(game);
    StartGame();
    for (int move = 0; move < kMaxMoves; ++move) {
        // React gets the text by reference, so the message is popped only afterwards. It may cause
        // new messages meanwhile: adding to the end of a deque leaves references to its elements
        // valid.
        for (; !m_queue.empty(); m_queue.pop_front())
            React(m_queue.front().first, m_queue.front().second);
        if (m_result.gameResultType != GAME_RESULT_TYPE::NONE)
            return m_result;
        // An empty queue without a result means that the engine waits for a card.
        PlayCard();
    }
    throw std::runtime_error("The game does not end");
}

BotInfo& Duel::ModelOf(USER_PHASE user) {
    return user == USER_PHASE::MY ? m_game->player : m_game->opponent;
}

void Duel::StartGame() {
    // After a finished game the engine stands at its result step and must be told to go on before
    // a new game is set up.
    if (m_house->Step() == STEP::RESULT)
        m_house->Ans(ANS_GAME_RESULT, R"({"result": "next_game"})");
    m_result.Clear();
    m_hadFourOfAMonth = false;
    // Play has replaced both models along with m_game, so each needs its view of the table again.
    for (const USER_PHASE user : kBothUsers)
        ModelOf(user).SetPlayerDeck([user] { return ViewOf(user); });
    if (m_game->leader != USER_PHASE::NONE)
        HouseData::FirstUserPhase = HouseData::UserPhase = m_game->leader;

    const MissionData noMissions;
    Send(REQ_GAME_INIT, {{"my_level", m_game->level},
                         {"my_money", m_game->myMoney},
                         {"other_money", m_game->otherMoney},
                         {"money_per_point", m_game->moneyPerPoint},
                         {"mission_data", (m_game->hasMission ? GameData::MissionData() : noMissions).ToJson()},
                         {"is_mission_option_activated", true},
                         {"is_mission_check", m_game->hasMission}});
    // Arranged cards have to reach the engine after the setup and before the start.
    if (!m_game->cards.empty())
        Send(REQ_CARD_TAN, {{"card_list", m_game->cards}});
    Send(REQ_GAME_START, {});
}

void Duel::PlayCard() {
    const USER_PHASE user = HouseData::UserPhase;
    // Throws when the model names no card, so nothing empty is sent.
    const Card card = ModelOf(user).GetSelectHandCard().value().cardInfo;
    Send(REQ_CARD_SELECT, {{"user_phase", EnumName(user)}, {"card_index", EnumName(card.Index)}});
}

void Duel::React(LOGIC_MSG msg, const std::string& text) {
    // Parsing waits until a branch needs the body, as many messages are only passed over.
    const auto body = [&] { return JsonDictionary::Parse(text).value(); };
    // Once set, this holds until StartGame clears it, whatever messages follow.
    m_hadFourOfAMonth |= msg == NTF_CARD_FOURCARD;
    if (msg == RES_CARD_SELECT || msg == RES_CARD_SHAKE)
        FinishTurn(body());
    else if (msg == ASK_CARD_FOURCARD || msg == ASK_RACE_GOSTOP || msg == ASK_CARD_GUKJIN_MOVE)
        Answer(msg, body());
    else if (msg == NTF_GAME_RESULT)
        m_result.ParseJsonNtfGameResult(body());
}

void Duel::FinishTurn(const JsonDictionary& turn) {
    if (turn.HasKey("error_message"))
        throw std::runtime_error(turn.GetString("error_message"));
    const std::string user = turn.GetString("user_phase");
    BotInfo& bot = ModelOf(turn.GetEnum<USER_PHASE>("user_phase"));
    // Both fields go out in one request even if only one card has a choice: when the played card
    // offers two and the turned one nothing, the first gets the model's pick and the second NONE.
    const auto choose = [&](std::string_view key) {
        const auto offered = Card::ParseList(turn.RequireList(key));
        return EnumName(offered.empty() ? CARD_INDEX::NONE : bot.GetSelectEatCard(offered).cardInfo.Index);
    };
    const std::string played = turn.GetString("deal_card_result");
    if (played == "SHAKE")
        Send(REQ_CARD_SHAKE, {{"user_phase", user}, {"shake", bot.GetFlagShake()}});
    else if (played == "CARD_CHOICE" || turn.GetString("reverse_card_result") == "CARD_CHOICE")
        Send(REQ_CARD_CHOICE, {{"user_phase", user},
                               {"card_index_deal", choose("choice_deal_card_list")},
                               {"card_index_reverse", choose("choice_reverse_card_list")}});
}

void Duel::Answer(LOGIC_MSG question, const JsonDictionary& body) {
    // The question about four of a month names its user under a key of its own.
    const auto user = body.GetEnum<USER_PHASE>(question == ASK_CARD_FOURCARD ? "four_card_type" : "user_phase");
    const auto answer = [&](LOGIC_MSG msg, std::string_view key, bool flag) {
        m_house->Ans(msg, JsonDictionary{{"user_phase", EnumName(user)}, {key, flag}}.ToString());
    };
    if (question == ASK_CARD_FOURCARD)
        answer(ANS_CARD_FOURCARD, "go", ModelOf(user).GetFourCard());
    else if (question == ASK_RACE_GOSTOP)
        answer(ANS_RACE_GOSTOP, "go", Goes(user));
    else
        answer(ANS_CARD_GUKJIN_MOVE, "gukjin_move", ModelOf(user).GetFlagGukjin());
}

bool Duel::Goes(USER_PHASE user) {
    // The override speaks for OTHER alone; MY's decision comes from its model even when otherGoes
    // is set.
    if (user == USER_PHASE::OTHER && otherGoes)
        return otherGoes();
    const UserRaceData& adversary = HouseData::RaceOf(OpponentOf(user));
    return ModelOf(user).GetFlagGoStop(adversary.GoCount, adversary.Score.TotalScore);
}

void Duel::Send(LOGIC_MSG request, const JsonDictionary& body) {
    m_house->Req(request, body.ToString());
}
