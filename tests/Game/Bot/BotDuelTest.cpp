// Two decision models play whole games against the bare rules engine. GOSTOP_DUEL_GAMES sets how many.
#include "Game/Bot/BotInfo.h"
#include "Game/Data/GameData.h"
#include "engine/GostopRandom.h"
#include "engine/House.h"
#include "engine/HouseData.h"
#include "engine/LogCapture.h"
#include "support/AppTest.h"

#include <deque>

using namespace Gostop;
using enum LOGIC_MSG;

namespace {

void Append(std::vector<Card>& cards, const Deck& deck) {
    for (const Card* card : deck.CardList())
        cards.push_back(*card);
}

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

struct Opponent {
    const char* name;
    int level;
    float skill;
    bool tossesForGo;
};

class Duel {
public:
    Duel(BotInfo mine, const Opponent& other)
        : m_bots{std::move(mine), BotInfo(other.level, other.skill)}, m_otherTossesForGo(other.tossesForGo) {
        for (const USER_PHASE user : kBothUsers)
            m_bots[user].SetPlayerDeck([user] { return ViewOf(user); });
        for (House::Action* action : {&m_house.NtfAction, &m_house.ResAction, &m_house.AskAction})
            action->Add([this](LOGIC_MSG msg, const std::string& body) { m_queue.emplace_back(msg, body); });
    }

    // Throws when the engine refuses a move or the game does not end.
    GameResult PlayGame() {
        constexpr int kMaxMoves = 100;
        m_result.Clear();
        for (int move = 0; move < kMaxMoves; ++move) {
            m_house.Step() == STEP::READY ? StartGame() : PlayCard();
            for (; !m_queue.empty(); m_queue.pop_front())
                React(m_queue.front().first, m_queue.front().second);
            if (m_result.gameResultType != GAME_RESULT_TYPE::NONE)
                return m_result;
        }
        throw std::runtime_error("The game does not end");
    }

private:
    // At 1 a point, the money of a game is its score.
    void StartGame() {
        Send(REQ_GAME_INIT, {{"my_level", 30},
                             {"my_money", 1'000'000},
                             {"other_money", 1'000'000},
                             {"money_per_point", 1},
                             {"mission_data", GameData::MissionData().ToJson()},
                             {"is_mission_option_activated", true},
                             {"is_mission_check", ++m_gameCount % 3 == 0}});
        Send(REQ_GAME_START, {});
    }

    void PlayCard() {
        const USER_PHASE user = HouseData::UserPhase;
        const Card card = m_bots[user].GetSelectHandCard().value().cardInfo;
        Send(REQ_CARD_SELECT, {{"user_phase", EnumName(user)}, {"card_index", EnumName(card.Index)}});
    }

    void React(LOGIC_MSG msg, const std::string& text) {
        const auto body = [&] { return JsonDictionary::Parse(text).value(); };
        switch (msg) {
        case RES_CARD_SELECT:
        case RES_CARD_SHAKE: return FinishTurn(body());
        case ASK_CARD_FOURCARD:
        case ASK_RACE_GOSTOP:
        case ASK_CARD_GUKJIN_MOVE: return Answer(msg, body());
        case NTF_GAME_RESULT: return m_result.ParseJsonNtfGameResult(body());
        case ASK_GAME_RESULT: return m_house.Ans(ANS_GAME_RESULT, R"({"result": "next_game"})");
        default: return;
        }
    }

    void FinishTurn(const JsonDictionary& turn) {
        if (turn.HasKey("error_message"))
            throw std::runtime_error(turn.GetString("error_message"));
        const std::string user = turn.GetString("user_phase");
        BotInfo& bot = m_bots[turn.GetEnum<USER_PHASE>("user_phase")];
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

    void Answer(LOGIC_MSG question, const JsonDictionary& body) {
        const auto user = body.GetEnum<USER_PHASE>(question == ASK_CARD_FOURCARD ? "four_card_type" : "user_phase");
        const auto answer = [&](LOGIC_MSG msg, std::string_view key, bool flag) {
            m_house.Ans(msg, JsonDictionary{{"user_phase", EnumName(user)}, {key, flag}}.ToString());
        };
        if (question == ASK_CARD_FOURCARD)
            answer(ANS_CARD_FOURCARD, "go", m_bots[user].GetFourCard());
        else if (question == ASK_RACE_GOSTOP)
            answer(ANS_RACE_GOSTOP, "go", Goes(user));
        else
            answer(ANS_CARD_GUKJIN_MOVE, "gukjin_move", m_bots[user].GetFlagGukjin());
    }

    bool Goes(USER_PHASE user) {
        if (user == USER_PHASE::OTHER && m_otherTossesForGo)
            return std::bernoulli_distribution()(Host::App::Instance().Random());
        const UserRaceData& adversary = HouseData::RaceOf(OpponentOf(user));
        return m_bots[user].GetFlagGoStop(adversary.GoCount, adversary.Score.TotalScore);
    }

    void Send(LOGIC_MSG request, const JsonDictionary& body) { m_house.Req(request, body.ToString()); }

    PerUser<BotInfo> m_bots;
    bool m_otherTossesForGo;
    House m_house;
    std::deque<std::pair<LOGIC_MSG, std::string>> m_queue;
    GameResult m_result;
    int m_gameCount = 0;
};

class BotDuelTest : public AppTest, public testing::WithParamInterface<Opponent> {};

INSTANTIATE_TEST_SUITE_P(, BotDuelTest,
                         testing::Values(Opponent{"LevelOne", 1, -1, false}, Opponent{"RandomPlay", 30, 0, true}),
                         [](const auto& info) { return info.param.name; });

TEST_P(BotDuelTest, LevelThirtyBeatsItWithoutARefusedMove) {
    GameData::Init();
    HouseData::Reset();
    GostopRandom::Instance().SetSeed(1);
    Gostop::Testing::LogCapture log;
    std::mt19937 random(1);
    Duel duel(BotInfo(30, -1, random), GetParam());

    const int games = CountFromEnvironment("GOSTOP_DUEL_GAMES", 150);
    int wins = 0;
    int losses = 0;
    std::int64_t points = 0;
    for (int game = 0; game < games; ++game) {
        const GameResult result = duel.PlayGame();
        wins += result.IsWin();
        losses += result.IsLoss();
        points += result.IsLoss() ? -result.deltaMoney : result.deltaMoney;
    }
    fmt::print("{} games: {} won, {} lost, {:+.1f} points a game\n", games, wins, losses, 1.0 * points / games);
    EXPECT_GT(wins, losses);
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

} // namespace
