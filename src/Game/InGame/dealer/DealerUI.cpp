/*
 * Mirrors the game data onto the two players' panels and shows whose turn it is. After OnStart,
 * changes in user info refresh names and money, while changes in room data refresh the leader, the
 * counters and the score. Turns do not come from that data: they are set from outside through
 * SetTurn, and ShowTurn passes them to the animators and the capture buttons. Initalize and Clear
 * reset the panels around games.
 */
#include "Game/InGame/dealer/DealerUI.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "Game/InGame/effects/InGameSound.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"

using Gostop::kBothUsers;
using Gostop::Score;
using Gostop::USER_PHASE;

REGISTER_COMPONENT(PlayerPanel);
REGISTER_COMPONENT(DealerUI);

namespace {

// The label and the value, unless the value is the one that says nothing.
std::string Entry(std::string_view label, int value, int neutral) {
    // The trailing space separates entries when they are joined: ("고", 3, 0) gives "고:3 ", while
    // ("고", 0, 0) gives nothing.
    return value == neutral ? "" : fmt::format("{}:{} ", label, value);
}

std::string RaceReadout(const Gostop::UserRaceData& race) {
    std::string text = "박: ";
    for (const auto& [name, applies] :
         {std::pair{"고박 ", race.GoBak}, {"광박 ", race.CapBak}, {"멍박 ", race.TenBak}, {"피박 ", race.PeeBak}})
        text += applies ? name : "";
    // The neutral value is read from a freshly made UserRaceData, so the entry stays hidden while
    // the score still has its default, even if that default is changed.
    return text + " / " + Entry("마지막고점수", race.LastGoScore, Gostop::UserRaceData().LastGoScore) +
           Entry("마지막뻑턴", race.LastBbuckTurn, 0);
}

std::string ScoreReadout(const Score& score) {
    using Column = std::pair<std::string_view, int Score::*>;
    // Pointers to members keep label and field side by side; the order of the rows is the order in
    // the text.
    static constexpr Column kPoints[] = {
        {"광", &Score::CapScore},     {"새", &Score::GodoriScore},   {"끗", &Score::TenScore},
        {"홍", &Score::HongDanScore}, {"청", &Score::ChungDanScore}, {"초", &Score::ChoDanScore},
        {"띠", &Score::TeeScore},     {"피", &Score::PeeScore},      {"고", &Score::GoScore},
        {"미", &Score::MissionScore},
    };
    static constexpr Column kMultipliers[] = {
        {"고", &Score::GoMulti},           {"흔", &Score::ShakeMulti},           {"광박", &Score::CapBakMulti},
        {"멍박", &Score::TenBakMulti},     {"피박", &Score::PeeBakMulti},        {"고박", &Score::GoBakMulti},
        {"나가리", &Score::DrawGameMulti}, {"다음판2배", &Score::NextGameMulti}, {"미", &Score::MissionMulti},
    };
    std::string text = fmt::format("점수 총:{0} 본:{1} ", score.TotalScore, score.BasicScore);
    for (const auto& [label, points] : kPoints)
        text += Entry(label, score.*points, 0);
    text += " / 배수 ";
    // Points are left out at 0 but multipliers at 1, the value that changes nothing. A TenScore of
    // 5 with a GoMulti of 2 therefore puts 끗:5 before the slash and 고:2 after it.
    for (const auto& [label, multiplier] : kMultipliers)
        text += Entry(label, score.*multiplier, 1);
    return text;
}

} // namespace

void DealerUI::OnCreate() {
    // The handler captures the user by value, since it runs long after the loop variable is gone.
    for (const USER_PHASE user : kBothUsers)
        Panel(user).m_eatDeckDetailBtn->OnClick(
            this, [user] { InGamePopupList::Instance()->OpenEatDeckDetailPopup(user == USER_PHASE::MY); });
}

void DealerUI::OnStart() {
    // The panels are filled once directly from the present user info; the subscription below
    // serves later changes.
    OnChangedUserInfo(GameData::UserInfo());
    GameData::UserInfo().OnValueChanged(this, &DealerUI::OnChangedUserInfo);
    GameData::RoomData().OnValueChanged(this, &DealerUI::OnChangedRoomData);
}

void DealerUI::OnChangedUserInfo(const RemoteUserInfo& info) {
    MoneyScore(USER_PHASE::MY).SetMoney(info.Money());
    MoneyScore(USER_PHASE::OTHER).SetMoney(info.OtherMoney());
    Name(USER_PHASE::MY).SetName(info.nickName);
    // The opponent's name comes from the bot level data, looked up by the player's level, and not
    // from the user info.
    Name(USER_PHASE::OTHER).SetName(GameData::BotLevelData().GetBotLevel(info.Level()).Name);
}

void DealerUI::OnChangedRoomData(const RoomData& data) {
    ShowLeader(data.FirstUserPhase);
    for (const USER_PHASE user : kBothUsers) {
        const Gostop::UserRaceData& race = data.RaceData.UserRaceData[user];
        PlayerMoneyScore& shown = MoneyScore(user);
        shown.SetGo(race.GoCount);
        shown.SetBbuck(race.BbuckCount);
        shown.SetShake(race.ShakeCount);
        // Players see BasicScore; TotalScore appears just in the debug readout, which release
        // builds skip.
        shown.SetScore(race.Score.BasicScore);
        if (!ZPH_Environment::isRelease()) {
            shown.SetDebugUserRaceData(RaceReadout(race));
            shown.SetDebugScore(ScoreReadout(race.Score));
        }
    }
}

void DealerUI::SetTurn(USER_PHASE userPhase) {
    Debug::LogVerb("DealerUI SetTurn {0}", userPhase);
    // There is no check for a repeated turn, so a second call with MY plays the sound again.
    if (userPhase == USER_PHASE::MY)
        InGameSound::Instance()->Play("MyTurn");
    ShowTurn(userPhase);
}

void DealerUI::Initalize() {
    ShowLeader(USER_PHASE::MY);
    for (const USER_PHASE user : kBothUsers)
        MoneyScore(user).Clear();
    // An OtherMoney of -1 is treated as no amount, and the opponent's money and name are then
    // taken from the bot level data. With other values both stay as OnChangedUserInfo set them.
    if (GameData::UserInfo().OtherMoney() == -1) {
        const BotLevelData::BotLevel opponent = GameData::BotLevelData().GetBotLevel();
        MoneyScore(USER_PHASE::OTHER).SetMoney(opponent.Money);
        Name(USER_PHASE::OTHER).SetName(opponent.Name);
    }
}

void DealerUI::Clear() {
    Debug::LogVerb("DealerUI Clear");
    // NONE matches neither player, so both animators get "None" and both capture buttons are
    // disabled.
    ShowTurn(USER_PHASE::NONE);
    for (const USER_PHASE user : kBothUsers)
        MoneyScore(user).Clear();
}

// The captures can be studied only while the table waits for the player.
void DealerUI::ShowTurn(USER_PHASE userPhase) {
    for (const USER_PHASE user : kBothUsers) {
        // The trigger depends on the panel's own user, but the button on whose turn it is. With
        // OTHER, the opponent's panel gets "TurnOn", mine gets "None", and both buttons are
        // disabled.
        Panel(user).m_phaseAnimator->SetTrigger(user == userPhase ? "TurnOn" : "None");
        Panel(user).m_eatDeckDetailBtn->SetInteractable(userPhase == USER_PHASE::MY);
    }
}

void DealerUI::ShowLeader(USER_PHASE leader) {
    Name(USER_PHASE::MY).SetSun(leader == USER_PHASE::MY);
    // Any leader but MY, NONE included, puts the sun on the opponent, so one side always has it.
    Name(USER_PHASE::OTHER).SetSun(leader != USER_PHASE::MY);
}
