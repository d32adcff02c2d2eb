#include "engine/RandomPlay.h"

#include "engine/LogCapture.h"

#include <boost/crc.hpp>
#include <gmock/gmock.h>

namespace Gostop::Testing {
namespace {

using enum LOGIC_MSG;

// Twenty turns of at most five messages, two bonus cards, and the set-up and the result.
constexpr int kMaxMovesPerGame = 110;

// Watches one game and checks what must hold after every call.
class Referee {
public:
    void Check(const Message& move, const Messages& emitted) {
        ASSERT_FALSE(emitted.empty() || RandomPlayer::IsRefusal(emitted.back())) << move.Text;
        ASSERT_LT(++m_moves, kMaxMovesPerGame);
        ASSERT_EQ(FindMisplacedCard(), "");
        CheckMoney(move);
        CheckMission();
        CheckStop(move, emitted);
    }

private:
    void CheckMoney(const Message& move) {
        if (move.Id == REQ_GAME_INIT)
            m_money = HouseData::MyMoney + HouseData::OtherMoney;
        EXPECT_EQ(HouseData::MyMoney + HouseData::OtherMoney, m_money);
        EXPECT_GE(std::min(HouseData::MyMoney, HouseData::OtherMoney), 0);
    }

    void CheckMission() {
        const Mission& mission = HouseData::RaceData.Mission;
        if (!mission.IsDecided())
            return;
        m_missionWinner = m_missionWinner.value_or(mission.MissionSuccessUser);
        EXPECT_EQ(mission.MissionSuccessUser, m_missionWinner);
        EXPECT_EQ(mission.IsMissionFail, m_missionWinner == USER_PHASE::NONE);
    }

    // A stop pays what the question quoted, and the go penalty shows nowhere before the result.
    void CheckStop(const Message& move, const Messages& emitted) {
        if (emitted.back().Id == ASK_RACE_GOSTOP) {
            m_quote = emitted.back().Body();
            const UserRaceData& asked = HouseData::RaceOf(HouseData::UserPhase);
            EXPECT_TRUE(!asked.GoBak && asked.Score.GoBakMulti == 1);
        } else if (move.Id == ANS_RACE_GOSTOP && !move.Body().GetBool("go")) {
            const auto body = [&](LOGIC_MSG id) { return std::ranges::find(emitted, id, &Message::Id)->Body(); };
            EXPECT_EQ(body(NTF_GAME_RESULT).GetLong("delta_money"), m_quote.GetLong("stop_money"));
            EXPECT_EQ(body(NTF_GAME_RESULT).GetBool("is_allin"), m_quote.GetBool("is_allin"));
            EXPECT_EQ(body(NTF_RACE_GOSTOP).GetBool("is_allin"), m_quote.GetBool("is_allin"));
        }
    }

    int m_moves = 0;
    std::int64_t m_money = 0;
    std::optional<USER_PHASE> m_missionWinner;
    JsonDictionary m_quote;
};

// Returns a checksum of every message.
std::uint32_t PlayGames(std::uint64_t seed, int count) {
    LogCapture log;
    EngineTable table(seed);
    RandomPlayer player(seed);
    boost::crc_32_type checksum;
    for (int game = 0; game < count && !testing::Test::HasFailure(); ++game) {
        SCOPED_TRACE(fmt::format("game {}", game));
        Referee referee;
        for (Message move; move.Id != ANS_GAME_RESULT && !testing::Test::HasFailure();) {
            move = player.NextMove();
            const Messages emitted = table.Send(move);
            referee.Check(move, emitted);
            player.Hear(emitted);
            for (const auto& [id, text] : emitted) {
                checksum.process_byte(static_cast<unsigned char>(id));
                checksum.process_bytes(text.data(), text.size());
            }
        }
    }
    EXPECT_THAT(log.Take(), testing::IsEmpty());
    return checksum.checksum();
}

// The number changes with any change to what the engine sends. A refactoring must leave it as it is.
TEST(RandomPlay, KeepsTheInvariantsAndItsFingerprint) {
    EXPECT_EQ(PlayGames(2024, 150), 2989823602u);
}

// GOSTOP_RANDOM_GAMES sets the length of the run.
TEST(RandomPlay, KeepsTheInvariantsFromAnotherSeed) {
    const char* games = std::getenv("GOSTOP_RANDOM_GAMES");
    PlayGames(7, games ? std::stoi(games) : 20);
}

} // namespace
} // namespace Gostop::Testing
