#include "Game/InGame/bridge/FromLogic.h"

#include "Game/Data/player/EventIds.h"
#include "Game/InGame/bridge/CarriedSeries.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/bridge/UnbookedResult.h"
#include "framework/log/Debug.h"
#include "host/App.h"
#include "host/Clock.h"

using namespace Gostop;

REGISTER_COMPONENT(FromLogic);

namespace {

enum class Gate { Leave, Open };

Host::Task<> Follow(Host::TaskScope&, Host::Task<> sequence, Gate afterwards) {
    try {
        if (co_await Host::Settled(sequence) == Host::TaskStatus::Failed)
            sequence.Result();
        if (afterwards == Gate::Open)
            FromLogic::Instance()->EnableMsgQueue(true);
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
        ReqLogic::ReqNewGame();
    }
}

} // namespace

void FromLogic::RegistReceiver(LOGIC_MSG msg, LogicRecv receiver) {
    m_receiverDic.emplace(msg, std::move(receiver));
}

// A game whose result has come is finished, whatever becomes of the app before its turn.
void FromLogic::OnCreate() {
    connect(&Host::App::Instance(), &Host::App::quitting, this, [] { UnbookedResult::BookNow(); });
}

void FromLogic::OnPause(bool isPaused) {
    if (isPaused)
        UnbookedResult::BookNow();
}

void FromLogic::MsgQueue(HouseMsg houseMsg) {
    Debug::LogDebug("<color=yellow>MsgQueue. {0} {1}</color>", houseMsg.Msg, houseMsg.Json);
    // A void game's result is never booked: it was played for a record that is no longer the player's.
    // What the next game carries is settled with this one's result, and saved in the same step.
    if (houseMsg.Msg == LOGIC_MSG::NTF_GAME_RESULT && !m_isHalted) {
        // The game's id is drawn as it ends, for the result and for the step that it used.
        const std::uint64_t game = EventIds::Draw();
        CarriedSeries::AtResult(game);
        UnbookedResult::Keep(houseMsg.Json, game);
    }
    m_houseMsgQueue.push_back(std::move(houseMsg));
    WakePump();
}

void FromLogic::EnableMsgQueue(bool enable) {
    Debug::LogVerb("EnableMsgQueue enable: {0}", enable);
    m_enableMsgQueue = enable;
    WakePump();
    TellIfIdle();
}

Host::Task<> FromLogic::ShutGateDuring(Host::Task<> sequence) {
    EnableMsgQueue(false);
    return Follow(m_gameTasks, std::move(sequence), Gate::Open);
}

Host::Task<> FromLogic::Watch(Host::Task<> sequence) {
    return Follow(m_gameTasks, std::move(sequence), Gate::Leave);
}

void FromLogic::AbandonGame() {
    m_gameTasks.End();
    Q_EMIT gameAbandoned();
    m_houseMsgQueue.clear();
    UnbookedResult::Drop();
    m_isHalted = false;
    EnableMsgQueue(true);
}

void FromLogic::HaltGame() {
    m_isHalted = true;
    m_gameTasks.End();
    UnbookedResult::Drop();
}

void FromLogic::OnDestroy() {
    m_gameTasks.Close();
    m_houseMsgQueue.clear();
    m_receiverDic.clear();
}

// The pump sleeps behind a shut gate, so a table that waits for the player draws no frames.
void FromLogic::WakePump() {
    if (m_enableMsgQueue && !m_houseMsgQueue.empty() && !std::exchange(m_pumpIsDue, true))
        Host::Clock::OnNextFrame(this, [this] { MsgLoop(); });
}

void FromLogic::MsgLoop() {
    m_pumpIsDue = false;
    if (m_isHalted || !m_enableMsgQueue || m_houseMsgQueue.empty())
        return;
    m_currentHouseMsg = std::move(m_houseMsgQueue.front());
    m_houseMsgQueue.pop_front();
    try {
        Dispatch();
    } catch (const std::exception& failure) {
        Debug::LogWarn(failure.what());
    }
    WakePump();
    TellIfIdle();
}

void FromLogic::TellIfIdle() {
    if (IsIdle() && !m_isHalted)
        Q_EMIT idle();
}

void FromLogic::Dispatch() {
    const auto& [msg, text] = m_currentHouseMsg;
    Debug::LogVerb("MsgLoop {0} {1}", msg, text);
    const auto [first, last] = m_receiverDic.equal_range(msg);
    if (first == last)
        return Debug::LogWarn("MsgLoop No receiver. {0} {1}", msg, text);
    auto json = JsonDictionary::Parse(text);
    if (!json)
        return;
    m_currentJson = std::move(*json);
    std::for_each(first, last, [this](const auto& entry) { entry.second(m_currentJson); });
}
