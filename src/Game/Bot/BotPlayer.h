// The table's computer player. It is called at the moment it must act, and tells the engine what its model decides.
#pragma once

#include "Game/Bot/BotInfo.h"
#include "Game/InGame/SceneInstance.h"

class BotPlayer : public SceneInstance<BotPlayer> {
    Q_OBJECT

public:
    // What one side sees of the cards on the table.
    static BotView ViewOf(Gostop::USER_PHASE side);

    // A negative strategy stands for the level's own skill.
    void Initalize(int level, float strategy);
    BotInfo& GetBotInfo() { return m_botInfo; }

    void ChoiceSelectCard();
    void ShakeSelect();
    void GukjinSelect();
    void ChoiceGoStop();
    // The only choice that the caller sends, since a turn may hold two of them.
    Gostop::CARD_INDEX ChoiceRandomEatCard(const Gostop::Card& card1, const Gostop::Card& card2);
    // True when it plays on, false when it takes the win.
    bool ChoiceRandomFourCard();

private:
    std::optional<BotPriority> PickHandCard(const std::vector<Gostop::Card>& hand);

    BotInfo m_botInfo{1, -1};
};
