/*
 * Connects the table to the simulator's states and mirrors both on the overlay. Messages that the
 * table dispatches land in the inbox through the receivers of JoinTable, and the playing state
 * takes them out during OnUpdate. SetState builds a new state object for each change, and only
 * PLAY gets frame updates. The run must be set before the loop and delay texts are asked for,
 * since they read it.
 */
#include "devtools/simulator/BotPan.h"

#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "devtools/simulator/BotStatePlay.h"
#include "devtools/simulator/BotStates.h"
#include "devtools/table/PictureNumber.h"
#include "framework/log/Debug.h"

using namespace Gostop;

REGISTER_COMPONENT(BotPan);

namespace {

std::shared_ptr<IBotStateBase> MakeState(BotPan::eSTATE state) {
    using enum BotPan::eSTATE;
    switch (state) {
    case INIT: return std::make_shared<BotStateInit>();
    case PLAY: return std::make_shared<BotStatePlay>();
    case RETRY: return std::make_shared<BotStateRetry>();
    case END: return std::make_shared<BotStateEnd>();
    case NONE: break;
    }
    // NONE has no state object; SetState then leaves the machine with the state it had.
    return nullptr;
}

QString PictureOf(const Card& card) {
    return QString("Cards/card_%1").arg(PictureNumber(card));
}

} // namespace

void BotPan::Initalize(BotCheatController& cheatController) {
    m_cheatController = &cheatController;
    SetState(eSTATE::INIT);
}

void BotPan::JoinTable() {
    // Scaling from the top left corner keeps the table in that corner, so the room it frees lies
    // to the right and below. The clip keeps what the table draws outside its bounds off the
    // overlay.
    InGameScene::Instance()->setTransformOrigin(TopLeft);
    InGameScene::Instance()->setScale(m_tableScale);
    InGameScene::Instance()->setClip(true);
    for (const LOGIC_MSG msg : BotStatePlay::HandledMessages()) {
        // The receiver only queues the message, so the state acts in its own update and not in the
        // middle of the table's dispatch. QPointer turns null when the board is destroyed, so a
        // receiver that outlives it does nothing.
        FromLogic::Instance()->RegistReceiver(msg, [self = QPointer(this), msg](const JsonDictionary& json) {
            if (self)
                self->inbox.push_back({msg, json});
        });
    }
}

void BotPan::SetState(eSTATE state) {
    m_state = state;
    SetDebugState(fmt::format("{0} State :{1}", BotInfo::BOT_LOG, state));
    // Comes before the change of state: an OnEnter may call SetState itself, and the inner call's
    // setting must be the one that lasts.
    SetUpdating(state == eSTATE::PLAY);
    if (auto next = MakeState(state))
        m_fsmController.SetStateChange(*this, std::move(next));
}

void BotPan::OnUpdate(float seconds) {
    m_fsmController.OnUpdate(seconds);
    if (const FromLogic* table = FromLogic::Instance())
        SetDebugMsg(table->CurrentHouseMsg().Msg);
}

const BotDebugInfo& BotPan::DebugInfoOf(USER_PHASE user) const {
    // Every user but MY, NONE included, maps to the second plate.
    return *m_debugInfoList.at(user == USER_PHASE::MY ? 0 : 1);
}

void BotPan::SetDebugMsg(LOGIC_MSG msg) const {
    m_debugMsg.SetText(fmt::format("Msg :{0}", msg));
}

void BotPan::SetDebugState(const std::string& text) const {
    m_debugState.SetText(text);
    Debug::LogVerb(text);
}

void BotPan::SetDebugTrun(USER_PHASE turn) {
    m_turn = turn;
    m_debugTrun.SetText(fmt::format("Play Turn :<color={0}>{1}</color>", DebugInfoOf(turn).Color(), turn));
}

void BotPan::SetDebugLoop() {
    m_debugLoop.SetText(fmt::format("Loop Count : {0}/{1}", Run().playGameCount, Run().playInitCount));
}

void BotPan::SetDebugInfo(USER_PHASE user, const BotInfo& botInfo) const {
    DebugInfoOf(user).DebugInfo(user, botInfo);
}

void BotPan::SetDebugScore(USER_PHASE user, std::int64_t go, int score) const {
    DebugInfoOf(user).DebugScore(user, go, score);
}

void BotPan::SetDebugCardStrategy(USER_PHASE user, STRATEGY_BOT strategy) const {
    m_debugPriority.SetText(fmt::format("{0} :{1}", user, strategy));
}

void BotPan::SetDebugDelayView(float ratio) {
    m_sliderDelayView = ratio;
    // The ratio counts action delays and is turned back into seconds here: 2.5 of them at 2 s each
    // read as 5.00.
    m_sliderDelayInfo.SetText(fmt::format("<color={0}>[{1}] </color>:{2:.2f}", DebugInfoOf(m_turn).Color(), m_turn,
                                          Run().playActionDelay * ratio));
}

void BotPan::SetDebugSeedValue(std::string_view name) const {
    m_debugSeed.SetText(fmt::format("Tan-Seed : <color=white>{0}</color>", name));
}

void BotPan::SetCardInfo(const Card& card) {
    // Has to run before the new picture overwrites the old one.
    m_prevCard = *m_selectCard;
    m_selectCard = PictureOf(card);
}

void BotPan::SetOtherCard(const std::vector<Card>& hand) {
    QStringList pictures;
    std::ranges::transform(hand, std::back_inserter(pictures), PictureOf);
    m_otherCardList = pictures;
}
