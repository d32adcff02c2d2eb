#include "results/ResultLayer.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/AnsLogic.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "Game/InGame/effects/BgCardArea.h"
#include "Game/InGame/effects/InGameSound.h"
#include "Game/InGame/hud/TopLayer.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/popup/BackKeyController.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/store/UserDefault.h"
#include "host/Clock.h"
#include "host/Memory.h"
#include "results/mission/MissionLayer.h"
#include "services/ads/AppTrackingExtensions.h"

REGISTER_COMPONENT(ResultLayer);

namespace {

using Outcome = ResultLayer::GameResult;

constexpr double kAllInSeconds = 0.5;
// From here on an all-in win is a big one, and a loss a heavy one.
constexpr int kHighScore = 100;
constexpr int kHeavyGoCount = 3;
// The pictures of the screens that end a game are drawn ahead once the table has waited this long, and again as long
// as it waits, each time about as much as the light behind a win.
constexpr double kPreparingPause = 0.25;
constexpr qsizetype kPreparedPixels = 200'000;
// Opening a sheet is as much as one frame can draw, so what plays around it joins it a few frames later, within its
// entrance; the pieces that fall start above the screen.
constexpr int kEffectsAfterFrames = 3;
constexpr int kButtonsAfterFrames = 2;

Outcome GetGameResult() {
    const GameResult& result = GameData::Result();
    if (result.IsWin())
        return Outcome::Win;
    if (result.IsLoss())
        return Outcome::Lose;
    if (result.IsDraw())
        return Outcome::Draw;
    Debug::LogError("unkown result error!");
    return Outcome::Unkown;
}

void Announce(std::string_view sound) {
    InGameSound::Instance()->Play(sound);
    TopLayer::Instance()->PlayPointEffect();
}

void ShowToolTip(QQuickItem* toolTip, UserDefault::eKEY_DATE key) {
    if (const int today = UserDefault::CheckToday(key)) {
        UserDefault::SetDate(key, today);
        toolTip->setVisible(true);
    }
}

// Only the dialog holds the source, so the wait is over however the dialog goes away.
Host::Task<Host::TaskStatus> ShowVoidSuccess() {
    const Host::TaskSource<> closed;
    InGamePopupList::Instance()->OpenInvalidSuccessPopup([closed](auto...) {
        closed.Complete();
        return true;
    });
    return Host::Settled(closed.GetTask());
}

} // namespace

// The first result would draw all of its sheet at once, in the frame that opens it. While the player thinks, the
// sheets draw it ahead and keep what any shown picture keeps, so the first result opens as quickly as a later one.
// The garbage of the last result and deal is collected then too, once a game, rather than in a frame of the next.
void ResultLayer::PrepareWhileIdle() {
    if ((m_unprepared.empty() && !m_isCollectingDue) || std::exchange(m_isPreparingDue, true))
        return;
    Host::Clock::After(kPreparingPause, this, [this] {
        m_isPreparingDue = false;
        // Otherwise the table tells again once it waits.
        if (!FromLogic::Instance() || !FromLogic::Instance()->IsIdle())
            return;
        if (std::exchange(m_isCollectingDue, false))
            Host::CollectGarbage();
        for (qsizetype drawn = 0; drawn < kPreparedPixels && !m_unprepared.empty(); m_unprepared.pop_back())
            if (m_unprepared.back())
                drawn += m_unprepared.back()->Prepare();
        PrepareWhileIdle();
    });
}

void ResultLayer::SnapshotForUI() {
    SnapshotRecord = GameData::UserInfo().recordUserInfo;
}

bool ResultLayer::IsTestMode() const {
    return isTest && !ZPH_Environment::isRelease();
}

Host::Task<> ResultLayer::OpenResultPopup() {
    BackKeyController::Instance().RegistBackKey(BackKeyPrefabType::Layer, BackKeyType::OverAppExit, this);
    if (IsTestMode())
        GameData::UserInfo().SetPoint(GameData::UserInfo().Point() + GameData::ServiceData().GamePoint);
    m_currentGameResult = GetGameResult();
    TopLayer::Instance()->SetEnableMenuButton(true);
    setOpacity(1);
    co_await ShowAllIn();
    // The crest, one of the richest pictures, is too large to be kept while hidden. Nothing moves in the frame before
    // the sheet's, so it is drawn in that one rather than in the one that opens the sheet.
    if (auto* crest = ComingPopup() ? ComingPopup()->findChild<Host::Picture*>("crest") : nullptr) {
        crest->Prepare(Host::Picture::Showing::Next);
        co_await Host::NextFrame();
    }
    ShowAfterFrames(m_ornamentsToCome, {m_buttonExit, m_buttonShare}, kButtonsAfterFrames);
    co_await ConfirmResultPopup(co_await AskPlayer());
}

Host::Task<> ResultLayer::ShowAllIn() {
    const ::GameResult& result = GameData::Result();
    if (!result.isAllin || !(result.IsWin() || result.IsLoss()))
        co_return;
    (result.IsWin() ? m_allInOther : m_allInMine)->setVisible(true);
    co_await Host::Delay(kAllInSeconds);
}

Host::Task<> ResultLayer::ShowAfterFrames(Host::TaskScope&, QList<QQuickItem*> ornaments, int frames) {
    for (; frames > 0; --frames)
        co_await Host::NextFrame();
    for (QQuickItem* ornament : ornaments)
        ornament->setVisible(true);
}

// Each effect builds its pieces in the frame that shows it, up to a hundred of them for a big win, so they come one
// frame after another.
void ResultLayer::ShowEffects(const QList<QQuickItem*>& effects) {
    for (int later = 0; later < effects.size(); ++later)
        ShowAfterFrames(m_ornamentsToCome, {effects[later]}, kEffectsAfterFrames + later);
}

Host::Task<ResultPopup_Return> ResultLayer::AskPlayer() {
    switch (m_currentGameResult) {
    case Outcome::Win: return ShowWin();
    case Outcome::Lose: return ShowLoss();
    case Outcome::Draw: return ShowDraw();
    case Outcome::Unkown: break;
    }
    Debug::LogError("Unkown error");
    return Host::Ready(ResultPopup_Return::None);
}

bool ResultLayer::IsBigWin() {
    return GameData::Result().isAllin && GameData::Result().winnerScore.TotalScore >= kHighScore;
}

QQuickItem* ResultLayer::ComingPopup() const {
    switch (m_currentGameResult) {
    case Outcome::Win: return IsBigWin() ? m_resultPopupBigWin : m_resultPopupWin;
    case Outcome::Lose: return m_resultPopupLose;
    case Outcome::Draw: return m_resultPopupDraw;
    case Outcome::Unkown: break;
    }
    return nullptr;
}

Host::Task<ResultPopup_Return> ResultLayer::ShowWin() {
    Announce("Win");
    if (!IsBigWin()) {
        ShowEffects({m_commonWinEffect});
        return ReportingClear("ResultPopupWin", m_resultPopupWin->Open());
    }
    ShowEffects(QList{m_commonWinEffect} + m_bigWinEffects);
    return ReportingClear("ResultPopupBigWin", m_resultPopupBigWin->Open());
}

Host::Task<ResultPopup_Return> ResultLayer::ShowLoss() {
    Announce("Lose");
    QList<QQuickItem*> effects;
    if (GameData::RoomData().RaceData.UserRaceData.Other.GoCount >= kHeavyGoCount)
        effects.append(m_bigLoseBackgroundEffect_1);
    if (GameData::Result().winnerScore.TotalScore >= kHighScore)
        effects.append(m_bigLoseBackgroundEffect_2);
    ShowEffects(effects);
    return ReportingClear("ResultPopupLose", m_resultPopupLose->Open());
}

Host::Task<ResultPopup_Return> ResultLayer::ShowDraw() {
    Announce("Draw");
    co_await ReportingClear("ResultPopupDraw", m_resultPopupDraw->Open());
    co_return ResultPopup_Return::None;
}

void ResultLayer::SetTipPoint() {
    if (m_currentGameResult == Outcome::Win && !GameData::Result().isAllin)
        ShowToolTip(m_winToolTip, UserDefault::eKEY_DATE::SHOW_TIP_POINT_DATE);
    else if (m_currentGameResult == Outcome::Lose)
        ShowToolTip(m_loseToolTip, UserDefault::eKEY_DATE::SHOW_RESULT_LOSE_TOOL_TIP);
}

void ResultLayer::ResultPopupChangePoint() {
    for (ResultPopup_Base* popup :
         std::array<ResultPopup_Base*, 3>{m_resultPopupBigWin, m_resultPopupWin, m_resultPopupLose})
        if (popup->isVisible())
            popup->SetPoint();
}

Host::Task<> ResultLayer::ConfirmResultPopup(ResultPopup_Return choice) {
    // Each of these is a frame's work by itself: the table's cards go while the sheet still covers them, then the
    // sheet goes, and the next game starts in the frame after.
    DealerLayer::Instance()->Clear();
    co_await Host::NextFrame();
    ClearResultPopup();
    NotiLayer::Instance()->Clear();
    MissionLayer::Instance()->Clear();
    co_await Host::NextFrame();
    if (!co_await GameStands(m_pendingCommit))
        co_return;
    const std::string_view answer = Apply(choice);
    if (!co_await CommitChoice())
        co_return;
    if (answer == ResultChoice::MSG_Backsies)
        co_await ShowVoidSuccess();
    if (answer == ResultChoice::MSG_NextGame && GameData::ServiceData().IsInterstitialDue())
        co_await Host::Settled(PlayAD("ingame"));
    co_await Answer(answer);
}

std::string_view ResultLayer::Apply(ResultPopup_Return choice) const {
    if (m_currentGameResult == Outcome::Win)
        return ResultChoice::ApplyAfterWin(choice);
    return m_currentGameResult == Outcome::Lose ? ResultChoice::ApplyAfterLoss(choice) : ResultChoice::MSG_NextGame;
}

// A commit that fails leaves the game standing: the record is safe on the device, and the next commit takes it along.
Host::Task<bool> ResultLayer::GameStands(Host::Task<RecordResult> commit) {
    {
        const PatientNLP loading(PatientNLP::Run::JoinsTheLast);
        co_await Host::Settled(commit);
    }
    co_return !commit.IsDone() || commit.Result().resolve != ResolveConflict::UseRemote;
}

Host::Task<bool> ResultLayer::CommitChoice() {
    if (IsTestMode()) {
        Debug::LogWarn("##skip save test");
        return Host::Ready(true);
    }
    Debug::LogDebug("#Result - CommitIfUserInfo");
    return GameStands(InGameScene::Instance()->Commit("ingame_result_1"));
}

Host::Task<bool> ResultLayer::PlayAD(std::string trackLocation) {
    const Host::TaskSource<bool> shown;
    Vosk::Utill::AppTrackingExtensions::Play_Interstitial(
        InterstitialModule::INTERSTITIAL_UNIT, trackLocation,
        [shown](AdResult result) { shown.Complete(result == AdResult::SUCCESS); });
    return shown.GetTask();
}

Host::Task<> ResultLayer::Answer(std::string_view answer) {
    if (IsTestMode()) {
        Debug::LogDebug("## is test");
        if (GameData::Result().isAllin && m_currentGameResult == Outcome::Win)
            GameData::UserInfo().SetOtherMoney(0);
        if (GameData::Result().isAllin && m_currentGameResult == Outcome::Lose)
            GameData::UserInfo().SetMoney(0);
        co_await InGameScene::Instance()->GameInit();
        // In test mode that asks the engine for nothing, and the table is bare by now.
        ReqLogic::ReqNewGame();
    } else {
        AnsLogic::AnsGameResult(answer);
    }
    isTest = false;
    m_currentGameResult = Outcome::Unkown;
    SnapshotRecord.reset();
    // Not before: the sheet's petals fall while the table waits for the player's choice.
    m_isCollectingDue = true;
}

void ResultLayer::ClearResultPopup() {
    LeaveScreen();
    for (ResultPanel* popup : Popups())
        popup->Close();
    BgCardArea::Instance()->Clear();
}

void ResultLayer::Clear() {
    Tasks().End();
    m_pendingCommit = Host::Ready(RecordResult{});
    // Left on, it would keep the next game from starting.
    isTest = false;
    LeaveScreen();
    for (ResultPanel* popup : Popups())
        popup->Clear();
    m_effectLevelUp->Clear();
    m_effectEnemyNameChange->Clear();
}

// Hides all but the popups, and gives the back key up.
void ResultLayer::LeaveScreen() {
    m_capture.End();
    m_ornamentsToCome.End();
    const QList ornaments{m_buttonExit,
                          m_buttonShare,
                          m_commonWinEffect,
                          m_bigLoseBackgroundEffect_1,
                          m_bigLoseBackgroundEffect_2,
                          m_allInMine,
                          m_allInOther,
                          m_winToolTip,
                          m_loseToolTip};
    for (QQuickItem* ornament : ornaments + m_bigWinEffects)
        ornament->setVisible(false);
    BackKeyController::Instance().UnRegistBackKey(this);
}

std::array<ResultPanel*, 7> ResultLayer::Popups() const {
    return {m_resultPopupWin,    m_resultPopupBigWin,  m_resultPopupLose,         m_resultPopupDraw,
            m_resultPopupRevive, m_resultPopupLevelUp, m_resultPopupReviveSuccess};
}

void ResultLayer::OnExit() {
    BackKeyController::OpenAppExitPopup();
}
