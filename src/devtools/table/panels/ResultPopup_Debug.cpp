/*
 * Builds a made-up game result from a form and feeds it through GameData to the result layer.
 * Edits in the fields go into the number members at once, and Show() writes those members back
 * into the fields. Run() abandons the current game, parses the result, changes the statistics and
 * then opens the popup. The parsing has to precede the statistics, because ApplyStatistics() asks
 * the parsed result whether it is a win or a loss.
 */
#include "devtools/table/panels/ResultPopup_Debug.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "devtools/bridge/DebugMenuSummoner.h"
#include "results/ResultLayer.h"

using Gostop::JsonDictionary;

REGISTER_COMPONENT(ResultPopup_Debug);

namespace {

// Figures that nobody could take for a real game's.
constexpr int kFiller = 88;
constexpr std::int64_t kFillerMoney = 88'888'888'888'888;
constexpr int kLoserScore = 5;

// GetScore(12, 1, 2) gives a total_score of 12, a gobak_multi of 1, a nextgame_multi of 2, and 88
// under each other key.
JsonDictionary GetScore(int totalScore, int gobak, int nextMultiple) {
    JsonDictionary score{{"total_score", totalScore}};
    for (const char* key : {"basic_score",    "cap_score",      "godori_score",   "ten_score",     "hongdan_score",
                            "chungdan_score", "chodan_score",   "tee_score",      "pee_score",     "go_score",
                            "go_multi",       "shake_multi",    "capbak_multi",   "tenbak_multi",  "peebak_multi",
                            "gobak_multi",    "drawgame_multi", "nextgame_multi", "mission_multi", "mission_score"})
        score[key] = kFiller;
    // Both keys are in the loop's list as well, so they are set after it, or the filler would
    // replace them.
    score["gobak_multi"] = gobak;
    score["nextgame_multi"] = nextMultiple;
    return score;
}

} // namespace

ResultPopup_Debug::Buttons ResultPopup_Debug::GetMethodEnumerator() {
    return {{{"ResultPopup"}, [this] { Show(); }}};
}

void ResultPopup_Debug::OnStart() {
    DebugMenuMono::OnStart();
    DebugMenuSummoner::HideBeneathPanel(m_root);
}

void ResultPopup_Debug::OnCreate() {
    // In the order of GAME_RESULT_TYPE.
    m_gameTypeDropDown->AddOptions(
        {"선택 금지", "승리", "패배", "총통 승리", "총통 패배", "3연뻑 승리", "3연뻑 패배", "무승부"});
    // Text that does not parse as an int, such as an empty field, leaves the number at its last
    // value. The handler captures the pointer to the member, so it does not depend on the
    // temporary list that Numbers() returned.
    for (const auto& [field, number] : Numbers())
        field->OnValueChanged(
            this, [number](const std::string& text) { *number = Gostop::ParseNumber<int>(text).value_or(*number); });
    m_isFirstWinToggle->SetIsOn(true);
    m_runButton->OnClick(this, [this] { Run(); });
}

// Ties each input field to the member that it edits, for both directions: OnCreate() uses the
// pairs to read the fields and Show() to fill them. A further number needs its pair here, or it is
// neither read nor shown.
std::vector<std::pair<InputField*, int*>> ResultPopup_Debug::Numbers() {
    return {{m_winScoreInputField, &m_winScore},
            {m_gameStreakInputField, &m_gameStreak},
            {m_bestWinScoreInputField, &m_bestScore},
            {m_bestWinningSteakInputField, &m_bestWinngStreak},
            {m_modifyMoneyInputField, &m_modifyMoney},
            {m_bestLoseMoneyInputField, &m_bestLoseMoney},
            {m_todayLoseMoneyInputField, &m_todayLoseMoney},
            {m_nextMultipleInputField, &m_nextMultiple},
            {m_goCountInputField, &m_goCount}};
}

void ResultPopup_Debug::Show() {
    // This also puts the last accepted number back in place of text that did not parse.
    for (const auto& [field, number] : Numbers())
        field->SetText(std::to_string(*number));
    m_root->setVisible(true);
}

void ResultPopup_Debug::Run() {
    m_root->setVisible(false);
    // A game that went on underneath could bring its own result, which the test mode would not save.
    FromLogic::Instance()->AbandonGame();
    GameData::Result().ParseJsonNtfGameResult(MakeResult());
    ApplyStatistics();
    ResultLayer& layer = *ResultLayer::Instance();
    layer.isTest = true;
    layer.SnapshotForUI();
    FromLogic::Instance()->Watch(layer.OpenResultPopup());
}

JsonDictionary ResultPopup_Debug::MakeResult() const {
    // The selected index is taken as the enum's value, which is why the dropdown's options must
    // keep to the enum's order.
    const auto type = static_cast<Gostop::GAME_RESULT_TYPE>(*m_gameTypeDropDown->m_selectedIndex);
    // The form's numbers always go to the winner's score, whichever side won. With the gobak
    // toggle off its multiplier is 1, with it on the filler 88.
    return {{"winner_score", GetScore(m_winScore, m_gobakToggle->IsOn() ? kFiller : 1, m_nextMultiple)},
            {"loser_score", GetScore(kLoserScore, kFiller, 0)},
            {"game_result_type", Gostop::EnumName(type)},
            {"delta_money", m_modifyMoney},
            {"my_money", kFillerMoney},
            {"other_money", kFillerMoney},
            {"is_allin", m_isAllInToggle->IsOn()}};
}

void ResultPopup_Debug::ApplyStatistics() const {
    RecordUserInfo::SetTodayFirstWin(m_isFirstWinToggle->IsOn());
    // The changes are made on a copy that starts from the player's present info, so what the form
    // has no field for is carried over when the copy is written back.
    RemoteUserInfo changed;
    changed.CopyFrom(GameData::UserInfo());
    RecordUserInfo& record = changed.recordUserInfo;
    // One field serves both streaks: it sets the winning streak after a win and the losing streak
    // after a loss. A draw leaves both as they were.
    if (GameData::Result().IsWin())
        record.WinningStreak = m_gameStreak;
    if (GameData::Result().IsLoss())
        record.LosingStreak = m_gameStreak;
    record.TotalWinScore = m_bestScore;
    record.TotalWinningStreak = m_bestWinngStreak;
    record.TotalLoseMoney = m_bestLoseMoney;
    GameData::UserInfo().CopyFrom(changed);
    // The go count lies in the room's data and the day's loss behind a static setter, so neither
    // is part of the copy written back above.
    GameData::RoomData().RaceData.UserRaceData.Other.GoCount = m_goCount;
    RecordUserInfo::SetTodayBestLost(m_todayLoseMoney);
}

JsonDictionary ResultPopup_Debug::GetRoomData(int nextMultiple) {
    JsonDictionary room = GameData::RoomData().ToJson();
    room["next_game_count"] = nextMultiple;
    return room;
}
