// One simulated game. It acts once on each message that the table has dispatched, as a player on either side would,
// and waits between its actions so that a developer can follow them.
#pragma once

#include "devtools/simulator/BotPan.h"

class BotStatePlay : public IBotStateBase {
public:
    static std::vector<Gostop::LOGIC_MSG> HandledMessages();

    void OnEnter(BotPan& botPan) override;
    void OnUpdate(float seconds) override;
    void OnExit() override;

private:
    using Json = const Gostop::JsonDictionary&;

    struct Reaction {
        Gostop::LOGIC_MSG msg;
        void (BotStatePlay::*act)(Json);
        bool awaitsDelay = false;
    };
    static const Reaction kReactions[];

    BotRun& Run() const { return m_botPan->Run(); }
    BotInfo& Player() const { return m_botPan->GetBotInfoList(m_turn); }
    bool IsDue(const BotPan::Message& message, const Reaction& reaction, float seconds);
    void Pause(int actionDelays);
    void SetTurn(Gostop::USER_PHASE turn);
    void ShowOtherHand(Json = {});
    void ShowScores(Json);
    void SkipNotice(Json);

    void StartGame(Json);
    void CountGame(Json json);
    void NoteShuffle(Json json);
    void RecordDeal(Json json);
    void NoteResult(Json json);
    void OnResultQuestion(Json);
    void EndGame();

    // The decisions, in BotStatePlayDecisions.cpp.
    void PlayHandSelectCard(Json json);
    void PlayEatSelectCard(Json json);
    Gostop::CARD_INDEX ChooseFloorCard(const Gostop::JsonList& offered);
    void PlayShake();
    void PlayGoStop(Json json);
    void PlayGukjinSelect(Json json);
    void PlayFourCard(Json json);

    BotPan* m_botPan = nullptr;
    Gostop::USER_PHASE m_turn = Gostop::USER_PHASE::NONE;
    // The seconds until the next action may be taken.
    float m_playActionDelay = 0;
    // The run stalls where it went wrong, for a developer to look at.
    bool m_flagErrorEnd = false;
    bool m_flagResult = false;

    std::vector<Gostop::Card> m_cardList;
    Gostop::JsonDictionary m_saveTan;
    Gostop::USER_PHASE m_firstGoStop = Gostop::USER_PHASE::NONE;
    Gostop::GAME_RESULT_TYPE m_gameResult = Gostop::GAME_RESULT_TYPE::NONE;
};
