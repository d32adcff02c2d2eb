// Plays both sides of the engine with random legal moves, and checks what must hold after every message.
//     EngineTable table(seed);
//     RandomPlayer player(seed);
//     while (...) player.Hear(table.Send(player.NextMove()));
#pragma once

#include "engine/EngineTable.h"

#include <random>

namespace Gostop::Testing {

// Missions of both kinds with both rewards, some of them on junk cards, which can change hands.
inline MissionData SampleMissions() {
    // The level window of 1 to 99 includes the level 5 that GameInitBody sends. Card 49 in the
    // last mission is a bonus card, so not all of the missions consist of month cards only.
    return {.ListMissionTwo = {{"brights", 0, 8}, {"junk", 2, 6}, {"doubles", 41, 47}},
            .ListMissionThree = {{{"birds", 4, 12}, 29}, {{"mixed", 32, 34}, 49}},
            .ListMissionSelect = {{.MaxLevel = 99,
                                   .MinLevel = 1,
                                   .ListSuccess = {{60, "multi", 3}, {40, "score", 2}},
                                   .ListSelectType = {{50, "two"}, {30, "three"}}}},
            .ListMissionActivate = {{"score_under", {3, 5}}}};
}

// Without missions the two mission switches are still on, so it is the empty data alone that keeps
// a game from having one. At 100 a point, an amount in a test is easy to turn back into points.
inline JsonDictionary GameInitBody(std::int64_t myMoney, std::int64_t otherMoney, const MissionData& missions = {}) {
    return {{"my_level", 5},
            {"my_money", myMoney},
            {"other_money", otherMoney},
            {"money_per_point", 100},
            {"mission_data", missions.ToJson()},
            {"is_mission_option_activated", true},
            {"is_mission_check", true}};
}

// The indexes are not checked, so tests can also build orders with double or impossible cards.
inline Message ArrangedDeal(const std::vector<int>& order) {
    JsonList cards;
    for (const int index : order)
        cards.emplace_back(Card(index).ToJsonIndex());
    return MakeMessage(LOGIC_MSG::REQ_CARD_TAN, {{"card_list", cards}});
}

// Works as the counterpart of the engine: Hear keeps the last message as the prompt, and NextMove
// turns the prompt into an answer that fits it. Hands and the side to move are read straight from
// HouseData, so the player has to be used with the table that is currently in play. All choices go
// through one Pick, so the same numbers replay the same game.
class RandomPlayer {
public:
    // Gives a number from 0 to count - 1.
    using Pick = std::function<std::size_t(std::size_t count)>;

    // Any source of numbers will do, as long as each result is below count. Count is never meant
    // to be 0.
    explicit RandomPlayer(Pick pick) : m_pick(std::move(pick)) {}
    // The lambda owns the generator and advances it, hence mutable. The sequence of mt19937_64 is
    // fixed by the C++ standard and the remainder adds nothing that varies, so a seed gives the
    // same choices everywhere.
    explicit RandomPlayer(std::uint64_t seed)
        : m_pick([random = std::mt19937_64(seed)](std::size_t count) mutable { return random() % count; }) {}

    // The last message of a call tells what the engine awaits, unless the call was refused.
    void Hear(const Messages& emitted) {
        // After a refusal or an empty answer the old prompt stays, and the next move tries that
        // prompt again.
        if (!emitted.empty() && !IsRefusal(emitted.back()))
            m_prompt = emitted.back();
    }

    static bool IsRefusal(const Message& message) {
        // A refused card begins with card_select_result, and an accepted one does not. The test
        // looks at the start of the text, so it depends on the order in which the keys are
        // written.
        return (message.Id == LOGIC_MSG::RES_CARD_SELECT && message.Text.starts_with(R"({"card_select_result")")) ||
               (message.Id == LOGIC_MSG::RES_CARD_TAN && !message.Body().GetBool("result"));
    }

    Message NextMove() {
        using enum LOGIC_MSG;
        switch (m_prompt.Id) {
        // The set-up ends with this message. One time in eight an arranged order is sent first;
        // its RES_CARD_TAN then leads to the start.
        case NTF_UPDATE_SCORE: return m_pick(8) == 1 ? ArrangedDeal(RandomOrder()) : Message{REQ_GAME_START};
        case RES_CARD_TAN: return {REQ_GAME_START};
        case NTF_RACE_START:
        case NTF_CARD_ICON: return OnTurn(REQ_CARD_SELECT, {{"card_index", EnumName(RandomHandCard())}});
        case RES_CARD_SELECT: return ShakeOrChoose(m_prompt.Body());
        case ASK_CARD_GUKJIN_MOVE: return OnTurn(ANS_CARD_GUKJIN_MOVE, {{"gukjin_move", Toss()}});
        // Goes on two times out of three, so that games with several go calls come up often
        // enough.
        case ASK_RACE_GOSTOP: return OnTurn(ANS_RACE_GOSTOP, {{"go", m_pick(3) != 0}});
        case ASK_CARD_FOURCARD:
            // The type names the side that holds the four cards, and that is the side that has to
            // answer.
            return MakeMessage(ANS_CARD_FOURCARD, {{"user_phase", m_prompt.Body()["four_card_type"]}, {"go", Toss()}});
        case ASK_GAME_RESULT: return TakeAnOption(m_prompt.Body());
        // Reached with the empty prompt of a new player and with messages not listed above, so a
        // run begins with a set-up and returns to one when nothing else is awaited.
        default: return NewStakes();
        }
    }

private:
    bool Toss() { return m_pick(2) == 1; }

    static Message OnTurn(LOGIC_MSG id, JsonDictionary body) {
        body["user_phase"] = EnumName(HouseData::UserPhase);
        return MakeMessage(id, body);
    }

    CARD_INDEX RandomHandCard() {
        // The hand must not be empty, because a number below 0 cards cannot be picked.
        const CardRefs& hand = HouseData::GetHand(HouseData::UserPhase).CardList();
        return hand.at(m_pick(hand.size()))->Index;
    }

    // Unlike a shuffle, this can put the bonus cards anywhere.
    std::vector<int> RandomOrder() {
        std::vector<int> order;
        // Inserts each card at a random place among those already there. With n cards there are n
        // + 1 places, including both ends, so every order is possible.
        for (int index = 0; index < kPlayingCardCount; ++index)
            order.insert(order.end() - m_pick(order.size() + 1), index);
        return order;
    }

    Message ShakeOrChoose(const JsonDictionary& turn) {
        // A shake is asked about before any choice of floor cards, and the answer to it may bring
        // a choice as the next prompt.
        if (turn.GetString("deal_card_result") == "SHAKE")
            return OnTurn(LOGIC_MSG::REQ_CARD_SHAKE, {{"shake", Toss()}});
        // A side with nothing to choose is answered with NONE. Entries in braces are evaluated
        // from left to right, so the pick for the deal comes before the pick for the reverse.
        const auto choose = [&](std::string_view key) {
            const std::vector<Card> offered = Card::ParseList(turn.RequireList(key));
            return EnumName(offered.empty() ? CARD_INDEX::NONE : offered[m_pick(offered.size())].Index);
        };
        return OnTurn(LOGIC_MSG::REQ_CARD_CHOICE, {{"card_index_deal", choose("choice_deal_card_list")},
                                                   {"card_index_reverse", choose("choice_reverse_card_list")}});
    }

    Message TakeAnOption(const JsonDictionary& options) {
        // The options are the keys of the body, as in {"next_game":true,"next_game_none":true}, so
        // a random key is the answer and its value is ignored.
        return MakeMessage(LOGIC_MSG::ANS_GAME_RESULT, {{"result", options.begin()[m_pick(options.size())].key()}});
    }

    // Small enough for some games to end all-in.
    Message NewStakes() {
        // Gives 100 to 20,000 in steps of 100.
        const auto purse = [&] { return static_cast<std::int64_t>(1 + m_pick(200)) * 100; };
        // Drawn in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed and the two purses could change places.
        const std::int64_t myMoney = purse();
        return MakeMessage(LOGIC_MSG::REQ_GAME_INIT, GameInitBody(myMoney, purse(), SampleMissions()));
    }

    Pick m_pick;
    Message m_prompt;
};

// What is wrong with the piles, or nothing: each card lies in exactly one pile, knows which, and belongs there.
inline std::string FindMisplacedCard() {
    // Counts how often each card was met. The first fault found is returned as text, so a test can
    // compare with "" and show the reason.
    std::array<int, kCardCount> places{};
    for (const Deck& deck : HouseData::DeckList) {
        const USER_PHASE captor = CaptorOf(deck.DeckIndex());
        for (const Card* card : deck.CardList()) {
            ++places.at(ToNumber(card->Index));
            // Piles that belong to no captor take any card; a captured pile takes only the type
            // that EatDeckOf sends there.
            const bool fits = captor == USER_PHASE::NONE || deck.DeckIndex() == EatDeckOf(captor, card->Type());
            if (card->DeckIndex != deck.DeckIndex() || !fits || deck.DeckIndex() == DECK_INDEX::NONE)
                return fmt::format("{} lies in {}", *card, deck.DeckIndex());
        }
    }
    // Finds what the walk over the piles cannot see: a card that lies nowhere counts 0, and one
    // listed twice in the same pile counts 2.
    for (int index = 0; index < kCardCount; ++index)
        if (places[index] != 1)
            return fmt::format("{} lies in {} piles", CARD_INDEX(index), places[index]);
    return {};
}

} // namespace Gostop::Testing
