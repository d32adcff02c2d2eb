// Two decision models play whole games against the bare rules engine, with no table and no clock.
#pragma once

#include "Game/Bot/BotInfo.h"
#include "Game/Data/table/GameResult.h"
#include "engine/House.h"

#include <deque>

class Duel {
public:
    struct Game {
        BotInfo player;
        BotInfo opponent;
        // At 1 a point, the money of a game is its score.
        int moneyPerPoint = 1;
        std::int64_t myMoney = 1'000'000;
        std::int64_t otherMoney = 1'000'000;
        int level = 1;
        bool hasMission = false;
        // NONE leaves it to the last game.
        Gostop::USER_PHASE leader = Gostop::USER_PHASE::NONE;
        // The cards in dealing order; without any the engine shuffles.
        Gostop::JsonList cards{};
    };

    // The engine has one table, so there is one duel at a time.
    Duel();

    // Throws when the engine refuses a move or the game does not end. The engine's state stays as the game left it
    // until the next one is played.
    GameResult Play(Game game);

    // Whether the last deal put four of a month in a hand or on the floor.
    bool HadFourOfAMonth() const { return m_hadFourOfAMonth; }

    // Decides between go and stop for the opponent in place of its model.
    std::function<bool()> otherGoes;

private:
    BotInfo& ModelOf(Gostop::USER_PHASE user);
    void StartGame();
    void PlayCard();
    void React(Gostop::LOGIC_MSG msg, const std::string& text);
    void FinishTurn(const Gostop::JsonDictionary& turn);
    void Answer(Gostop::LOGIC_MSG question, const Gostop::JsonDictionary& body);
    bool Goes(Gostop::USER_PHASE user);
    void Send(Gostop::LOGIC_MSG request, const Gostop::JsonDictionary& body);

    std::optional<Gostop::House> m_house;
    std::deque<std::pair<Gostop::LOGIC_MSG, std::string>> m_queue;
    std::optional<Game> m_game;
    GameResult m_result;
    bool m_hadFourOfAMonth = false;
};
