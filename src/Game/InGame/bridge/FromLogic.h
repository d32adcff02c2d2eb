// Plays the rules engine's messages one after another. They arrive in bursts; one is handed out each frame, and none
// while a sequence keeps the gate shut.
#pragma once

#include "Game/InGame/SceneInstance.h"
#include "engine/Json.h"
#include "engine/Protocol.h"

#include <deque>
#include <map>

class FromLogic : public SceneInstance<FromLogic> {
    Q_OBJECT

public:
    struct HouseMsg {
        Gostop::LOGIC_MSG Msg = Gostop::LOGIC_MSG::NONE;
        std::string Json;
    };
    using LogicRecv = std::function<void(const Gostop::JsonDictionary&)>;

    // The receivers of one id are called in the order in which they were registered.
    void RegistReceiver(Gostop::LOGIC_MSG msg, LogicRecv receiver);
    void MsgQueue(HouseMsg houseMsg);

    // Opens or shuts the gate.
    void EnableMsgQueue(bool enable);
    // Keeps the gate shut for as long as the sequence runs, and watches it.
    Host::Task<> ShutGateDuring(Host::Task<> sequence);
    // For a sequence that works the gate itself. Should it fail, the table no longer shows the engine's game, so the
    // failure is logged and a new game is requested.
    Host::Task<> Watch(Host::Task<> sequence);

    // Owns the tasks that end with the game in progress.
    Host::TaskScope& GameTasks() { return m_gameTasks; }
    // Drops the waiting messages, a result among them, ends the game's tasks, signals `gameAbandoned` and opens the
    // gate.
    void AbandonGame();
    // For a game that is void already but stays on the table: nothing more of it is played until it is abandoned, and
    // its result is never booked.
    void HaltGame();

    // Whether everything that the engine has said has been played out.
    bool IsIdle() const { return m_enableMsgQueue && m_houseMsgQueue.empty(); }
    // The message that was handed out last, and its body.
    const HouseMsg& CurrentHouseMsg() const { return m_currentHouseMsg; }
    const Gostop::JsonDictionary& CurrentJson() const { return m_currentJson; }

Q_SIGNALS:
    void gameAbandoned();
    // When everything that the engine has said has been played out, and the table waits.
    void idle();

private:
    void OnCreate() override;
    void OnPause(bool isPaused) override;
    void OnDestroy() override;

    void WakePump();
    void TellIfIdle();
    void MsgLoop();
    void Dispatch();

    HouseMsg m_currentHouseMsg;
    Gostop::JsonDictionary m_currentJson;
    std::multimap<Gostop::LOGIC_MSG, LogicRecv> m_receiverDic;
    std::deque<HouseMsg> m_houseMsgQueue;
    Host::TaskScope m_gameTasks;
    bool m_pumpIsDue = false;
    bool m_isHalted = false;
    bool m_enableMsgQueue = true;
};
