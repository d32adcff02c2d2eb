/*
 * Plays one game by working through the board's inbox. OnUpdate takes the front message, looks up
 * its row in kReactions, waits until IsDue lets it through and calls the method named there. Apart
 * from the four-card answer, decisions are made for m_turn, which follows the user_phase of the
 * messages, and they set the next wait with Pause. Meanwhile the deal is noted in m_saveTan, which
 * EndGame completes and adds to the run before it moves on to END. Each game has its own object,
 * so the members start out fresh.
 */
#include "devtools/simulator/BotStatePlay.h"

#include "Game/Bot/BotPlayer.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "framework/log/Debug.h"
#include "results/ResultLayer.h"

using namespace Gostop;
using enum LOGIC_MSG;

namespace {

const UserRaceData& RaceOf(USER_PHASE user) {
    return GameData::RoomData().RaceData.UserRaceData[user];
}

// The field of an arranged deal that a dealt card belongs in.
std::string_view FieldOf(DECK_INDEX pile, USER_PHASE leader) {
    if (pile == DECK_INDEX::MAIN || pile == DECK_INDEX::SUB)
        return pile == DECK_INDEX::MAIN ? "MAIN" : "SUB";
    // With MY leading, a card in MY's hand deck goes to SUN and one in OTHER's to MISUN.
    return pile == HandDeckOf(leader) ? "SUN" : "MISUN";
}

} // namespace

// A game ends at the result question however it came to that, so that none of its messages reaches the next one.
const BotStatePlay::Reaction BotStatePlay::kReactions[] = {
    {RES_GAME_INIT, &BotStatePlay::StartGame, true},
    {RES_GAME_START, &BotStatePlay::CountGame},
    {NTF_CARD_SHUFFLE, &BotStatePlay::NoteShuffle},
    {NTF_CARD_DEAL_FIRST, &BotStatePlay::RecordDeal},
    {NTF_CARD_DEAL_SECOND, &BotStatePlay::ShowOtherHand},
    {ASK_CARD_FOURCARD, &BotStatePlay::PlayFourCard},
    {NTF_RACE_START, &BotStatePlay::PlayHandSelectCard, true},
    {RES_CARD_SELECT, &BotStatePlay::PlayEatSelectCard, true},
    {RES_CARD_SHAKE, &BotStatePlay::PlayEatSelectCard, true},
    {NTF_UPDATE_SCORE, &BotStatePlay::ShowScores},
    {NTF_RACE_SERIES_BBUCK, &BotStatePlay::SkipNotice},
    {NTF_MISSION_SUCCESS, &BotStatePlay::SkipNotice},
    {ASK_RACE_GOSTOP, &BotStatePlay::PlayGoStop},
    {ASK_CARD_GUKJIN_MOVE, &BotStatePlay::PlayGukjinSelect, true},
    {NTF_GAME_RESULT, &BotStatePlay::NoteResult},
    {ASK_GAME_RESULT, &BotStatePlay::OnResultQuestion},
};

// Derived from kReactions, so JoinTable registers a receiver for each row there. OnUpdate in turn
// counts on finding a row for whatever is in the inbox.
std::vector<LOGIC_MSG> BotStatePlay::HandledMessages() {
    std::vector<LOGIC_MSG> messages;
    std::ranges::transform(kReactions, std::back_inserter(messages), &Reaction::msg);
    return messages;
}

void BotStatePlay::OnEnter(BotPan& botPan) {
    m_botPan = &botPan;
    // Drops what the last game left behind; an old message would otherwise be played as part of
    // this one.
    botPan.inbox.clear();
    DealerLayer::Instance()->Clear();
    NotiLayer::Instance()->Clear();
    ResultLayer::Instance()->Clear();
    // Hands over a function instead of the cards, so the view can be taken anew as the hands
    // change.
    for (const USER_PHASE user : kBothUsers)
        botPan.GetBotInfoList(user).SetPlayerDeck([user] { return BotPlayer::ViewOf(user); });
    Pause(1);
}

void BotStatePlay::OnExit() {
    Debug::LogVerb("{0} BotStatePlay Exit", BotInfo::BOT_LOG);
}

void BotStatePlay::OnUpdate(float seconds) {
    // A run that went wrong stalls here, for a debugger to look at.
    if (m_flagErrorEnd)
        return Debug::Break();
    auto& inbox = m_botPan->inbox;
    // The flags are tested again after each message, because its reaction may have ended the game
    // or stalled the run; what is still queued must not be played then.
    while (!inbox.empty() && !m_flagErrorEnd && !m_flagResult) {
        const Reaction& reaction = *std::ranges::find(kReactions, inbox.front().msg, &Reaction::msg);
        // Only the first message looked at gets the frame's time. The next ones get 0, or one
        // frame would be subtracted from the wait several times.
        if (!IsDue(inbox.front(), reaction, std::exchange(seconds, 0)))
            return;
        // Taken out before the reaction runs, since that may leave this state and alter the inbox.
        const BotPan::Message message = std::move(inbox.front());
        inbox.pop_front();
        if (m_turn != USER_PHASE::MY || Run().playType != BOT_AUTO_TYPE::OTHER_AUTO)
            std::invoke(reaction.act, this, message.json);
    }
}

// The board shows whose move is awaited, and for how much longer.
bool BotStatePlay::IsDue(const BotPan::Message& message, const Reaction& reaction, float seconds) {
    // Done before the wait, so the overlay names the awaited side meanwhile. A message without a
    // readable user_phase keeps the turn as it was.
    if (const auto user = ParseEnum<USER_PHASE>(message.json.GetStringOrDefault("user_phase", "")))
        SetTurn(*user);
    if (!reaction.awaitsDelay)
        return true;
    // The wait runs down only while a message that needs it is at the front, not from the moment
    // of the last action. The clamp lets the exact comparison with 0 below succeed: 0.01 s left
    // and a frame of 0.016 s give 0, not -0.006.
    m_playActionDelay = std::max(m_playActionDelay - seconds, 0.0F);
    m_botPan->SetDebugDelayView(m_playActionDelay / Run().playActionDelay);
    // The stake's banner must be over before the game starts.
    return m_playActionDelay == 0 && (message.msg != RES_GAME_INIT || FromLogic::Instance()->IsIdle());
}

void BotStatePlay::Pause(int actionDelays) {
    // Replaces a wait that is still left and does not add to it: 5 delays at 0.5 s make 2.5 s.
    m_playActionDelay = Run().playActionDelay * static_cast<float>(actionDelays);
}

void BotStatePlay::SetTurn(USER_PHASE turn) {
    // IsDue comes here in each frame that a message waits, so an unchanged turn must not be logged
    // again.
    if (turn == m_turn)
        return;
    Debug::LogVerb("{0} Change Trun -Prev :{1} -Next :{2}", BotInfo::BOT_LOG, m_turn, turn);
    m_turn = turn;
    m_botPan->SetDebugTrun(turn);
}

void BotStatePlay::ShowOtherHand(Json) {
    m_botPan->SetOtherCard(BotPlayer::ViewOf(USER_PHASE::OTHER).hand);
}

void BotStatePlay::ShowScores(Json) {
    for (const USER_PHASE user : kBothUsers)
        m_botPan->SetDebugScore(user, RaceOf(user).GoCount, RaceOf(user).Score.BasicScore);
}

// Closing the notice opens the gate that it had shut.
void BotStatePlay::SkipNotice(Json) {
    NotiLayer::Instance()->Clear();
}

void BotStatePlay::StartGame(Json) {
    Debug::LogVerb("{0} ReqLogic.ReqGameStart !!", BotInfo::BOT_LOG);
    ReqLogic::ReqGameStart();
    CardConst::SetSpeed(Run().cardActionDelay);
    ShowOtherHand();
}

void BotStatePlay::CountGame(Json) {
    ++Run().playGameCount;
    m_botPan->SetDebugLoop();
}

void BotStatePlay::NoteShuffle(Json json) {
    // Keeps the order of the shuffle, which RecordDeal passes on for the cards that are not dealt.
    for (const JsonDictionary& deck : json.RequireList("deck_list").Items())
        std::ranges::copy(Gostop::Card::ParseList(deck.RequireList("card_list")), std::back_inserter(m_cardList));
}

// The record is that of an arranged deal, so a game of note can be dealt again.
void BotStatePlay::RecordDeal(Json json) {
    // Dealt cards are struck from the shuffled ones, and the remainder joins MAIN. If 7 goes to
    // the leader, 12 to the other hand, and 3 and 9 remain, the record has SUN 7, MISUN 12 and
    // MAIN 3,9. The leader is whoever m_turn names at this moment.
    std::map<std::string_view, std::vector<int>> piles;
    for (const Gostop::Card& dealt : Gostop::Card::ParseList(json.RequireList("changed_card_list"))) {
        std::erase_if(m_cardList, [&](const Gostop::Card& card) { return card.Index == dealt.Index; });
        piles[FieldOf(dealt.DeckIndex, m_turn)].push_back(ToNumber(dealt.Index));
    }
    for (const Gostop::Card& card : m_cardList)
        piles["MAIN"].push_back(ToNumber(card.Index));
    // A field without cards is still written, as an empty text, because piles[field] creates its
    // list.
    for (const std::string_view field : {"MAIN", "SUB", "SUN", "MISUN"})
        m_saveTan[field] = fmt::to_string(fmt::join(piles[field], ","));
    m_saveTan["IS_PLAYER_SUN"] = m_turn == USER_PHASE::MY ? "1" : "0";
    Debug::LogVerb("{0} NTF_CARD_SHUFFLE -1 : <color=white>{1}</color>", BotInfo::BOT_LOG, json.ToString());
    Debug::LogVerb("{0} NTF_CARD_SHUFFLE -2 : <color=white>{1}</color>", BotInfo::BOT_LOG, m_saveTan.ToString());
}

void BotStatePlay::NoteResult(Json json) {
    // Kept for EndGame; without this message it stays NONE.
    m_gameResult = json.GetEnum<GAME_RESULT_TYPE>("game_result_type");
}

void BotStatePlay::OnResultQuestion(Json) {
    Debug::LogVerb("{0} ASK_GAME_RESULT", BotInfo::BOT_LOG);
    EndGame();
}

void BotStatePlay::EndGame() {
    // Stops the loop in OnUpdate once the reaction returns.
    m_flagResult = true;
    Run().SetResult(m_gameResult);
    m_saveTan["Result"] = EnumName(m_gameResult);
    m_saveTan["FirstGoStop"] = EnumName(m_firstGoStop);
    m_saveTan["My Score"] = RaceOf(USER_PHASE::MY).Score.BasicScore;
    m_saveTan["Other Score"] = RaceOf(USER_PHASE::OTHER).Score.BasicScore;
    Run().tanList.emplace_back(boost::json::array_kind).get_array().push_back(m_saveTan);
    Debug::LogVerb("{0} Result : <color=white>{1}</color>", BotInfo::BOT_LOG, m_saveTan.ToString());
    --Run().playLoopCount;
    // Comes last: END's OnEnter runs inside this call and finds the run up to date. Afterwards
    // this state is no longer the current one and lives on only through the pointer that
    // BotStateController::OnUpdate holds.
    m_botPan->SetState(BotPan::eSTATE::END);
}
