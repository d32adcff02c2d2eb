/*
 * Creates the engine when the scene starts, passes requests and answers into it, and puts its
 * notices, replies and questions into FromLogic's queue.
 */
#include "Game/InGame/bridge/GostopLogic.h"

#include "Game/InGame/bridge/FromLogic.h"
#include "engine/HouseData.h"
#include "framework/log/Debug.h"

using namespace Gostop;

REGISTER_COMPONENT(GostopLogic);

namespace {

// The engine's state outlives a table, but not the app.
struct FreshEngineState {
    FreshEngineState() { HouseData::Reset(); }
};

// The callback keeps only a view of the family name, so pass a literal, which outlives the engine.
House::Action::Callback QueueAs(std::string_view family) {
    return [family](LOGIC_MSG msg, const std::string& json) {
        Debug::LogInfo("{0}. {1} {2}", family, msg, json);
        // Without a FromLogic the message is logged and dropped.
        if (FromLogic* fromLogic = FromLogic::Instance())
            fromLogic->MsgQueue({msg, json});
    };
}

} // namespace

void GostopLogic::OnStart() {
    // Resets the engine's data once per app, before the first engine is built.
    Host::PerApp<FreshEngineState>();
    m_house.emplace();
    m_house->NtfAction.Add(QueueAs("HouseNtf"));
    m_house->ResAction.Add(QueueAs("HouseRes"));
    m_house->AskAction.Add(QueueAs("HouseAsk"));
}

void GostopLogic::HouseReq(LOGIC_MSG msg, std::string_view json) {
    Debug::LogInfo("HouseReq. {0} {1}", msg, json);
    if (m_house)
        m_house->Req(msg, json);
}

void GostopLogic::HouseAns(LOGIC_MSG msg, std::string_view json) {
    Debug::LogInfo("HouseAns. {0} {1}", msg, json);
    if (m_house)
        m_house->Ans(msg, json);
}
