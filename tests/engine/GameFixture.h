// Puts the engine into a chosen position and plays from there. Cards are given by index: month * 4 + 0 to 3.
#pragma once

#include "engine/LogCapture.h"
#include "engine/RandomPlay.h"
#include "engine/rules/CardUtil.h"
#include "engine/rules/DeckLogic.h"

#include <gmock/gmock.h>

namespace Gostop::Testing {

using Indexes = std::vector<int>;
using Texts = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr USER_PHASE kMe = USER_PHASE::MY;
inline constexpr USER_PHASE kOther = USER_PHASE::OTHER;
inline constexpr std::int64_t kPurse = 100'000;

// Cards that it does not name lie at the bottom of the draw pile.
struct Position {
    // Tests also fill this by place, so the order of the members matters: {{20}, {0, 36}, {4}} is
    // floor, hand and flips.
    Indexes floor;
    Indexes hand;
    // Drawn in the order listed: with {4, 47} the first play turns up 4 and the second 47.
    Indexes flips;
    Indexes captured;
    Indexes otherCaptured;
    // Two cards of the same month, so that the other side has something to play. A position that
    // uses 45 or 46 elsewhere has to give its own otherHand, because Place throws on a card named
    // twice.
    Indexes otherHand = {45, 46};
};

inline Indexes IndexesOf(const JsonDictionary& body, std::string_view key) {
    Indexes indexes;
    for (const JsonDictionary& card : body.RequireList(key).Items())
        indexes.push_back(card.GetInt("index"));
    return indexes;
}

inline Indexes IndexesOf(const CardRefs& cards) {
    Indexes indexes;
    for (const Card* card : cards)
        indexes.push_back(ToNumber(card->Index));
    return indexes;
}

inline Indexes Pile(DECK_INDEX deck) {
    return IndexesOf(HouseData::GetDeck(deck).CardList());
}

// The reference is to the card in the game itself, so assigning to it or to its fields changes the
// position.
inline Card& CardAt(int index) {
    return CardUtil::FindCard(CARD_INDEX(index));
}

// A deal with four of a month nowhere and the bonus cards last: one card of each month, then the next of each.
inline Indexes QuietOrder() {
    // Position 13 gives 13 % 12 * 4 + 13 / 12 = 5, the second card of the second month. A deal
    // uses 28 cards, positions 0 to 27, which hold at most three of any month, so neither the
    // floor nor a hand can get four.
    Indexes order;
    for (int position = 0; position < kMonthCardCount; ++position)
        order.push_back(position % 12 * 4 + position / 12);
    return order;
}

class GameFixture : public testing::Test {
protected:
    using enum LOGIC_MSG;

    // Overwrites m_emitted, so Sequence, All and Body speak of the latest message only. Helpers
    // that send several messages leave just the answers to their last one.
    void Send(const Message& message) { m_emitted = m_table.Send(message); }
    void Send(LOGIC_MSG id, const JsonDictionary& body) { Send(MakeMessage(id, body)); }
    // Fills in the side whose turn it is, so Play, Choose and Go serve both players and a test
    // simply lists the plays in turn order.
    void SendOnTurn(LOGIC_MSG id, JsonDictionary body) {
        body["user_phase"] = EnumName(HouseData::UserPhase);
        Send(id, body);
    }

    void Init(const JsonDictionary& body) {
        Send({REQ_NEW_GAME});
        Send(REQ_GAME_INIT, body);
    }

    // The order has to be sent after the set-up and before the start, which is what deals it.
    void Deal(const Indexes& order, const JsonDictionary& init = GameInitBody(kPurse, kPurse)) {
        Init(init);
        Send(ArrangedDeal(order));
        Send({REQ_GAME_START});
    }

    // Goes through a real deal first, so the engine is waiting for a card to be played, and then
    // moves the cards to where the test wants them.
    void Lay(const Position& position, const JsonDictionary& init = GameInitBody(kPurse, kPurse)) {
        Deal(QuietOrder(), init);
        // The captured piles are not cleared, since a quiet deal puts no bonus card on the floor
        // and so leaves them empty.
        for (const DECK_INDEX deck : {DECK_INDEX::MAIN, DECK_INDEX::SUB, DECK_INDEX::MY_HAND, DECK_INDEX::OTHER_HAND})
            HouseData::GetDeck(deck).ClearCardList();
        // A fresh Card has DeckIndex NONE. Place needs that to notice a card named twice, and the
        // last loop needs it to find the cards that nobody named.
        for (int index = 0; index < kPlayingCardCount; ++index)
            CardAt(index) = Card(index);
        // The flips go into the draw pile before the unnamed cards do, because the pile is drawn
        // from the front.
        Place(position.flips, DECK_INDEX::MAIN);
        Place(position.floor, DECK_INDEX::SUB);
        Place(position.hand, DECK_INDEX::MY_HAND);
        Place(position.otherHand, DECK_INDEX::OTHER_HAND);
        // Captured cards are placed one at a time, as the pile depends on the type of the card.
        for (const int index : position.captured)
            Place({index}, EatDeckOf(kMe, CardAt(index).Type()));
        for (const int index : position.otherCaptured)
            Place({index}, EatDeckOf(kOther, CardAt(index).Type()));
        for (int index = 0; index < kPlayingCardCount; ++index)
            if (CardAt(index).DeckIndex == DECK_INDEX::NONE)
                Place({index}, DECK_INDEX::MAIN);
    }

    void Play(int index) { SendOnTurn(REQ_CARD_SELECT, {{"card_index", EnumName(CARD_INDEX(index))}}); }
    void Choose(std::string_view forDeal, std::string_view forReverse) {
        SendOnTurn(REQ_CARD_CHOICE, {{"card_index_deal", forDeal}, {"card_index_reverse", forReverse}});
    }
    void Go(bool go) { SendOnTurn(ANS_RACE_GOSTOP, {{"go", go}}); }

    // The names of the messages that the last call caused, separated by spaces.
    std::string Sequence() const {
        Texts names;
        for (const Message& message : m_emitted)
            names.push_back(EnumName(message.Id));
        return fmt::to_string(fmt::join(names, " "));
    }

    // The texts of the last call's messages of one kind, and the body of the last of them.
    Texts All(LOGIC_MSG id) const {
        Texts texts;
        for (const Message& message : m_emitted)
            if (message.Id == id)
                texts.push_back(message.Text);
        return texts;
    }
    // Takes the last message of that kind. When there is none it throws with the sequence that did
    // come, which tells more than a failed parse would.
    JsonDictionary Body(LOGIC_MSG id) const {
        const Texts texts = All(id);
        if (texts.empty())
            throw std::logic_error(fmt::format("no {} in: {}", id, Sequence()));
        return JsonDictionary::Parse(texts.back()).value();
    }

    // Refused means three things: only the expected reply is sent, the state text is unchanged and
    // at least one line is logged. Earlier log lines are dropped first so that they cannot stand
    // in for the new one. The default sequence expects no reply at all; a refused REQ_CARD_TAN
    // does get one.
    void ExpectRefused(const Message& message, std::string_view sequence = "") {
        SCOPED_TRACE(EnumName(message.Id) + " " + message.Text);
        const std::string before = m_table.State();
        m_log.Take();
        Send(message);
        EXPECT_EQ(Sequence(), sequence);
        // EXPECT_TRUE keeps the two long state texts out of the failure message.
        EXPECT_TRUE(m_table.State() == before);
        EXPECT_FALSE(m_log.Take().empty());
    }

    // Declared before the table, so it is built first and also collects what the engine logs while
    // the table is being set up.
    LogCapture m_log;
    EngineTable m_table;
    Messages m_emitted;

private:
    static void Place(const Indexes& indexes, DECK_INDEX deck) {
        for (const int index : indexes) {
            if (CardAt(index).DeckIndex != DECK_INDEX::NONE)
                throw std::logic_error(fmt::format("card {} is named twice", index));
            // Floor, own hand and captured cards lie face up; the draw pile and the other hand
            // stay face down.
            CardAt(index).SetOpen(deck != DECK_INDEX::MAIN && deck != DECK_INDEX::OTHER_HAND);
            DeckLogic::MoveToDeck(CardAt(index), deck);
        }
    }
};

} // namespace Gostop::Testing
