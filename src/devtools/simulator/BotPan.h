// The simulator's board: it holds the run, steps the state that plays it, and shows on its overlay what is going on.
#pragma once

#include "devtools/simulator/BotDebugInfo.h"
#include "devtools/simulator/BotRun.h"
#include "devtools/simulator/BotStateController.h"

#include <deque>

class BotCheatController;

class BotPan : public Host::Component {
    Q_OBJECT
    // Side MY's, then side OTHER's.
    BINDING_LIST(BotDebugInfo, debugInfoList)
    LABEL(debugMsg)
    LABEL(debugState)
    LABEL(debugTrun)
    LABEL(debugLoop)
    LABEL(debugSeed)
    LABEL(debugPriority)
    LABEL(sliderDelayInfo)
    // The table is drawn this much smaller, so that the overlay lies beside it and hides no card.
    BINDING(qreal, tableScale)

public:
    SHOWN(float, sliderDelayView)
    // Pictures: of the last card played, of the one before it, and of the opponent's hand.
    SHOWN(QString, selectCard)
    SHOWN(QString, prevCard)
    SHOWN(QStringList, otherCardList)

    enum class eSTATE { NONE, INIT, PLAY, RETRY, END };
    BOOST_DESCRIBE_NESTED_ENUM(eSTATE, NONE, INIT, PLAY, RETRY, END)

    struct Message {
        Gostop::LOGIC_MSG msg;
        Gostop::JsonDictionary json;
    };
    // What the table has dispatched and the simulator has still to act on.
    std::deque<Message> inbox;

    // A run comes before anything else.
    void SetRun(BotRun run) { m_run = std::move(run); }
    BotRun& Run() { return m_run.value(); }
    BotInfo& GetBotInfoList(Gostop::USER_PHASE user) { return Run().GetDefineUser(user).botInfo; }

    void Initalize(BotCheatController& cheatController);
    BotCheatController& GetCheatController() const { return *m_cheatController; }
    // Makes room beside the table that has just been loaded, and listens to it.
    void JoinTable();

    eSTATE GetState() const { return m_state; }
    void SetState(eSTATE state);

    void SetDebugTrun(Gostop::USER_PHASE turn);
    void SetDebugLoop();
    void SetDebugInfo(Gostop::USER_PHASE user, const BotInfo& botInfo) const;
    void SetDebugScore(Gostop::USER_PHASE user, std::int64_t go, int score) const;
    void SetDebugCardStrategy(Gostop::USER_PHASE user, STRATEGY_BOT strategy) const;
    // The wait before the next action, in action delays.
    void SetDebugDelayView(float ratio);
    void SetDebugSeedValue(std::string_view name) const;
    void SetCardInfo(const Gostop::Card& card);
    void SetOtherCard(const std::vector<Gostop::Card>& hand);

private:
    void OnUpdate(float seconds) override;

    void SetDebugMsg(Gostop::LOGIC_MSG msg) const;
    void SetDebugState(const std::string& text) const;
    const BotDebugInfo& DebugInfoOf(Gostop::USER_PHASE user) const;

    std::optional<BotRun> m_run;
    eSTATE m_state = eSTATE::NONE;
    BotStateController m_fsmController;
    BotCheatController* m_cheatController = nullptr;
    Gostop::USER_PHASE m_turn = Gostop::USER_PHASE::NONE;
};
