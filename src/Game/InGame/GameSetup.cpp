/*
 * Takes the table from the end of one game to the request for the next. Run restores the carried
 * series, then deals with an empty purse on the opponent's side and after that on the player's,
 * waiting for the effects and dialogs of each. If the table is cleared during either wait, Run
 * ends without a request. Otherwise RequestGame resets the last result, sets up the opponent and
 * asks the engine for a game, with or without a mission.
 */
#include "Game/InGame/GameSetup.h"

#include "Game/Bot/BotPanDefine.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/CarriedSeries.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "Game/InGame/effects/EffectLayer.h"
#include "Game/InGame/effects/InGameSound.h"
#include "Game/InGame/hud/RoomInfoLayer.h"
#include "framework/environment/StorePage.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/sound/GlobalSoundList.h"
#include "host/Memory.h"
#include "online/AppReviewManager.h"
#include "online/games/GooglePlayGameService.h"
#include "results/ResultLayer.h"

using namespace Gostop;

namespace GameSetup {
namespace {

// One row ties a rule's name to the counter it looks at, through a pointer to member. With orMore
// the counter may exceed the rule's value; without it the two must be equal.
struct MissionTrigger {
    std::string_view name;
    int RecordUserInfo::*counter;
    bool orMore;
    std::string_view logLine;
};

// The configuration also knows "score_under", which never makes a mission due.
constexpr MissionTrigger kMissionTriggers[] = {
    {"winning_streak", &RecordUserInfo::WinningStreak, false, "연승 수 일치 / WinningStreak is Same"},
    {"winning_streak_over", &RecordUserInfo::WinningStreak, true, "연승 수 이상 / WinningStreak is Over"},
    {"losing_streak", &RecordUserInfo::LosingStreak, false, "연패 수 일치 / LosingStreak is Same"},
    {"losing_streak_over", &RecordUserInfo::LosingStreak, true, "연패 수 이상 / LosingStreak is Over"},
    {"non_mission_over", &RecordUserInfo::NonMission, true, "미션이 연속으로 나오지 않음 / NonMission is Over"},
};

Host::Task<> ShowReviewPopup(Host::TaskScope&) {
    const ReviewData& review = GameData::ServiceData().ReviewDataInfo;
    const int level = GameData::UserInfo().Level();
    // The basic levels take precedence: a level in both lists never reaches the second question.
    // The store page opens only if that popup is answered with true.
    if (review.Basic.GetExist(level)) {
        if (ZPH_Environment::isRelease())
            AppReviewManager::Instance()->ShowAppReview();
        else
            GlobalPopup::MessageBox("[QA ONLY] 구글인앱리뷰 시점");
    } else if (review.Unwritten.GetExist(level) && co_await InGamePopupList::Instance()->OpenReviewPopup()) {
        OpenStorePage();
    }
}

// Both this and Revive give false when the table was cleared meanwhile: whoever cleared it sets up the next game.
Host::Task<bool> LevelUp(Host::TaskScope& game) {
    try {
        co_await ResultLayer::Instance()->LevelUpEffect();
        // Reached only once the effect has finished; a clear during it throws past this line, and
        // the level stays as it was.
        GameData::LevelUp();
        co_await ShowReviewPopup(game);
        co_return true;
    } catch (const InGameLayerClearException& cleared) {
        Debug::LogDebug("### LevelUpEffect cancel ### : {0}", cleared.what());
        co_return false;
    }
}

Host::Task<bool> Revive(Host::TaskScope&) {
    try {
        InGameSound::Instance()->Play("All_In", USER_PHASE::MY);
        co_await EffectLayer::Instance()->EffectController().ShowAsync(InGameEffectType::Broken, USER_PHASE::MY, {});
        // The popup's answer is awaited first and tells whether the video was watched. From here
        // on the purse is filled, so a clear during the later steps gives false but does not take
        // the money back.
        GrantReviveMoney(co_await ResultLayer::Instance()->OpenRevivePopup());
        InGameSound::Instance()->Play("Revive", USER_PHASE::MY);
        co_await ResultLayer::Instance()->OpenReviveSuccessPopup();
        // Lives until the end of the try block, so it spans the whole commit.
        const PatientNLP loading(PatientNLP::Run::JoinsTheLast);
        co_await InGameScene::Instance()->Commit("ingame_revive");
        co_return true;
    } catch (const InGameLayerClearException& cleared) {
        Debug::LogDebug("### Refill cancel ### : {0}", cleared.what());
        co_return false;
    }
}

// Nobody is there to close the dialogs of a simulated game.
void SettleBankruptcyUnseen() {
    // The two purses are tested separately, so one call can settle both sides. The player gets the
    // amount for no video.
    if (GameData::UserInfo().OtherMoney() == 0)
        GameData::LevelUp();
    if (GameData::UserInfo().Money() <= 0)
        GrantReviveMoney(false);
}

void RequestGame() {
    Host::ReturnFreedMemory();
    const RemoteUserInfo& user = GameData::UserInfo();
    const bool isMissionDue = IsMissionDue(GameData::MissionData().ListMissionActivate, user.recordUserInfo);
    // The result type has to be copied before Clear, which sets it back to NONE.
    BotPanDefine::Instance().resultType = GameData::Result().gameResultType;
    GameData::Result().Clear();
    InGameScene::Instance()->UpdateBotLevel(user.Level(), -1);
    GlobalSoundList::PlayBGM();
    GooglePlayGameService::Instance().UpdateNextGame();
    // A simulated game never asks for a mission, even when one is due.
    ReqLogic::ReqGameInit(isMissionDue && !ZPH_Environment::Instance().BotTest);
}

} // namespace

Host::Task<> Run(Host::TaskScope& game) {
    RoomInfoLayer::Instance()->ClearDebugInfo();
    // Has to come before either purse is changed. Resume compares the kept balances with the live
    // ones, and after a refill they would differ, so a series that still holds would not be
    // carried on.
    CarriedSeries::Resume();
    RemoteUserInfo& user = GameData::UserInfo();
    // Below zero and exactly zero are different cases: at -1 the opponent just gets the money of
    // the bot level, while at 0 the player has beaten the opponent and LevelUp follows.
    if (user.OtherMoney() < 0)
        user.SetOtherMoney(GameData::BotLevelData().GetBotLevel().Money);
    if (ZPH_Environment::Instance().BotTest)
        SettleBankruptcyUnseen();
    // LevelUp is awaited only when the opponent has nothing left, and its false ends the run
    // before the player's purse is looked at.
    if (user.OtherMoney() == 0 && !co_await LevelUp(game))
        co_return;
    if (user.Money() <= 0 && !co_await Revive(game))
        co_return;
    // Outside a release, the result layer's test flag holds the request back.
    if (ZPH_Environment::isRelease() || !ResultLayer::Instance()->isTest)
        RequestGame();
}

// With 5000 for the video and 3000 without, watching gives 5000 and declining 3000. If the video
// amount is 0, both give 3000.
std::int64_t ReviveMoney(bool watchedVideo) {
    const GameServiceData& service = GameData::ServiceData();
    // The video gives the last loss back, which is nothing if payments during play had emptied the purse already.
    const bool refundsLoss = watchedVideo && service.ReviveVideoMoney() > 0;
    return refundsLoss ? service.ReviveVideoMoney() : service.ReviveNormalMoney();
}

void GrantReviveMoney(bool watchedVideo) {
    // A refill without the video follows from the record itself, as at any boot.
    if (watchedVideo)
        GameData::UserInfo().eventIds.Add(EventIds::Draw());
    // The amount replaces the balance and is not added to it, so a purse below zero does not
    // shrink the refill.
    GameData::UserInfo().SetMoney(ReviveMoney(watchedVideo));
    GameData::AppTrackingEventPublisher().PublishRefill(watchedVideo ? "ad_invalid" : "bankrupt");
}

bool IsMissionDue(const std::vector<MissionData::MissionActivate>& rules, const RecordUserInfo& record) {
    bool isDue = false;
    for (const auto& rule : rules) {
        Debug::LogVerb("activte {0}", rule.ToString());
        const auto* trigger = std::ranges::find(kMissionTriggers, rule.Name, &MissionTrigger::name);
        // A rule that is switched off or has a name outside the table is skipped, before the
        // trigger is dereferenced.
        if (!rule.Check || trigger == std::end(kMissionTriggers))
            continue;
        const int count = record.*trigger->counter;
        // One matching value is enough, and a rule with no values never matches. With a winning
        // streak of 4 and the values 3 and 5, "winning_streak" fails, while "winning_streak_over"
        // holds because 4 is at least 3.
        isDue |= std::ranges::any_of(rule.Value, [&](int v) { return trigger->orMore ? count >= v : count == v; });
        if (isDue)
            Debug::LogVerb(trigger->logLine);
    }
    return isDue;
}

} // namespace GameSetup
