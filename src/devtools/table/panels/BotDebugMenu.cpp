/*
 * Shows the opponent's level, strategy, deal and cards, and lets a developer start a game with
 * chosen settings. OnCreate ties each engine message to the method that refreshes its part of the
 * panel. Apply checks the input, writes it to the user's level and the shared BotPanDefine and
 * asks for a game, and the answer to that request comes back through the receivers.
 */
#include "devtools/table/panels/BotDebugMenu.h"

#include "Game/Bot/BotPanDefine.h"
#include "Game/Bot/BotPlayer.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "devtools/table/PictureNumber.h"
#include "framework/log/Debug.h"
#include "framework/popup/global/GlobalPopup.h"

using namespace Gostop;

REGISTER_COMPONENT(BotDebugMenu);

namespace {

template <class Number>
Number NumberIn(const Host::Label& input) {
    // Empty or unreadable text gives 0. Apply therefore tests the deal's field for emptiness
    // itself, to tell no index from index 0.
    return ParseNumber<Number>(input.Text()).value_or(0);
}

std::string DescribeBalancing(const BotPanDefine& balance) {
    // Both random kinds are shown as Normal, without the type of the previous result.
    if (balance.tanType == BOT_TAN_TYPE::Random || balance.tanType == BOT_TAN_TYPE::CheatRandom)
        return "TanType : <color=red>Normal</color>";
    return fmt::format("TanType : <color=blue>{0}</color> \n Prev Game Result Type :{1}", balance.tanType,
                       balance.resultType);
}

} // namespace

// The panel follows the game while it is closed too, and opens by itself with each deal.
void BotDebugMenu::OnCreate() {
    using enum LOGIC_MSG;
    m_applyButton->OnClick(this, [this] { Apply(); });
    FromLogic& messages = *FromLogic::Instance();
    messages.RegistReceiver(RES_GAME_START, [this](const auto&) { ShowOpponent(); });
    messages.RegistReceiver(RES_CARD_SELECT, [this](const auto& turn) { SetSelectCard(turn); });
    messages.RegistReceiver(RES_NEW_GAME, [this](const auto&) { m_tanType.SetText(""); });
    messages.RegistReceiver(RES_CARD_TAN, [this](const auto&) { ShowDeal(); });
    for (const LOGIC_MSG message : {NTF_CARD_ICON, NTF_RACE_START})
        messages.RegistReceiver(message, [this](const auto&) { SetOtherCard(); });
    // An abandoned game's cards have left the table, as a made-up result does it.
    connect(&messages, &FromLogic::gameAbandoned, this, [this] {
        m_otherCardList = {};
        m_selectCard = {};
    });
}

void BotDebugMenu::Open() {
    // OpenDebug hides the settings, so they have to be shown after it. The level starts at 1,
    // which Apply accepts as it is.
    OpenDebug(false);
    m_rootSettingInfo->setVisible(true);
    m_level.SetText("1");
    for (const Host::Label& input : {m_strategy, m_normalTanIndex, m_lowTanIndex})
        input.SetText("");
}

void BotDebugMenu::OpenDebug(bool active) {
    setVisible(true);
    m_rootBotInfo->setVisible(active);
    m_botInfoDetails->setVisible(active);
    m_rootSettingInfo->setVisible(false);
}

// Each deal brings back the opponent's hand, and leaves the details as they were.
void BotDebugMenu::ShowBotInfo() {
    setVisible(true);
    m_rootBotInfo->setVisible(true);
    m_rootSettingInfo->setVisible(false);
}

// The level goes into the cloud with the next commit, so one that no play could reach is refused here.
void BotDebugMenu::Apply() {
    const std::optional<int> level = ParseNumber<int>(m_level.Text());
    // Both ends of the range are allowed. A refused level returns before anything is written, so
    // the user and the balancing stay as they were.
    if (!level || *level < 1 || *level > RemoteUserInfo::kMostLevel) {
        GlobalPopup::MessageBox(fmt::format("Level must be a whole number from 1 to {0}", RemoteUserInfo::kMostLevel));
        return;
    }
    const auto strategy = NumberIn<float>(m_strategy);
    // The low index wins when both fields are filled: 5 in the normal and 3 in the low one give
    // index 3 with LowLevel. With both empty the index is -1 with NormalLevel.
    const bool isLow = !m_lowTanIndex.Text().empty();
    const Host::Label& dealIndex = isLow ? m_lowTanIndex : m_normalTanIndex;

    GameData::UserInfo().SetLevel(*level);
    BotPanDefine& balance = BotPanDefine::Instance();
    balance.forceOtherStrategyPercent = strategy;
    balance.constSeedValue = dealIndex.Text().empty() ? -1 : NumberIn<int>(dealIndex);
    balance.cheatTanType = isLow ? BALANCE_TAN_TYPE::LowLevel : BALANCE_TAN_TYPE::NormalLevel;
    balance.debugSetting = true;
    InGameScene::Instance()->UpdateBotLevel(*level, strategy);
    // The game is asked for last, when the level and the balancing values are already in place.
    ReqLogic::ReqGameStart();
    Debug::LogVerb("[Bot] Change Level :{0} / ForceStrategy : {1} /  자동 게임시작", *level, strategy);
    ShowBotInfo();
}

void BotDebugMenu::ShowOpponent() {
    ShowBotInfo();
    const BotInfo& mind = BotPlayer::Instance()->GetBotInfo();
    m_botInfoValue.SetText(fmt::format("Level[{0}] strategy :{1}%", mind.GetAiLevel(), mind.GetStrategyPercent()));
    m_botInfoStrategy.SetText(mind.GetDebugStrategy());
}

void BotDebugMenu::ShowDeal() {
    const BotPanDefine& balance = BotPanDefine::Instance();
    // An index of -1 means that no deal was picked from the list, and the text then comes from the
    // balancing.
    if (const int picked = GameData::Tan().SelectTanIndex; picked != -1) {
        const TanData& deal = GameData::Tan().TanList.at(picked);
        m_botInfoTan.SetText(deal.ToString());
        m_tanType.SetText(fmt::format("TanType : <color=blue> Tan \n {0} </color> \n Prev Game Result Type :{1}",
                                      deal.Name, balance.resultType));
    } else {
        // Under Random a deal that is still set is not shown. Under CheatRandom its cards are
        // shown, though the type line reads Normal.
        const bool isArranged = balance.tanType != BOT_TAN_TYPE::Random && balance.tanData;
        m_botInfoTan.SetText(isArranged ? balance.tanData->ToString() : "");
        m_tanType.SetText(DescribeBalancing(balance));
    }
}

void BotDebugMenu::SetOtherCard() {
    QList<int> hand;
    for (const Gostop::Card& card : BotPlayer::ViewOf(USER_PHASE::OTHER).hand)
        hand.append(PictureNumber(card));
    // The list is replaced as a whole, so cards that have left the hand drop out of the panel.
    m_otherCardList = hand;
}

void BotDebugMenu::SetSelectCard(const JsonDictionary& turn) {
    // The message carries the phase by name, hence the comparison as text. A turn of the player
    // changes nothing, so the opponent's last card stays on show. Only the first card of the list
    // is used.
    if (turn.GetString("user_phase") == EnumName(USER_PHASE::OTHER))
        m_selectCard = {PictureNumber(Gostop::Card::ParseList(turn.RequireList("deal_card_list")).at(0))};
}
