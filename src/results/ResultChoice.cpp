/*
 * Turns the choice made on the result screen into changes to the player record and a message for
 * the rules engine. After a win it can raise the multiplier series, after a loss it can void the
 * game; both fall back to the plain next game before anything is changed. A watched ad stands in
 * for the payment, so only UsePoint is checked against what the player has. Outside test mode,
 * ResultLayer commits the record after the call.
 */
#include "results/ResultChoice.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/CarriedSeries.h"
#include "engine/Saturating.h"
#include "framework/log/Debug.h"

using enum ResultPopup_Return;

namespace ResultChoice {
namespace {

bool HasFreeUse() {
    // Counts the uses already taken, not those left: with a maximum of 3, the counts 0, 1 and 2
    // still have one.
    return GameData::UserInfo().multipleFreeCount < GameData::ServiceData().MaxMultipleFreeCount;
}

bool IsMultiplierOnOffer() {
    const GameServiceData& service = GameData::ServiceData();
    return service.CheckNextGameMultipleGame() || service.CheckContinueMultipleGame(0) ||
           service.CheckContinueMultipleGame(1);
}

void Spend(std::int64_t points, const std::string& location, const AppTrackingEventPublisher::Text& how = {}) {
    GameData::UserInfo().SetPoint(Gostop::SaturatingSub(GameData::UserInfo().Point(), points));
    GameData::AppTrackingEventPublisher().PublishPoint(-points, location, how);
}

// The counters of the game just played, which the engine keeps for the next unless the answer is a plain game.
CarriedSeries::Series SeriesPlayed() {
    const RoomData& room = GameData::RoomData();
    return {.drawGames = room.DrawGameCount, .nextGame = room.NextGameCount, .continued = room.ContinueNextGameCount};
}

// What the next game carries is kept before it is paid for, and the save that keeps the payment keeps both.
void KeepRaisedSeries(bool isNextStep, ResultPopup_Return choice) {
    CarriedSeries::Series series = SeriesPlayed();
    // Only this copy is raised; the room's own counters stay as they were played.
    ++(isNextStep ? series.nextGame : series.continued);
    if (choice == ViewAD)
        CarriedSeries::Keep(series, CarriedSeries::Payment::Ad);
    else if (HasFreeUse())
        CarriedSeries::Keep(series, CarriedSeries::Payment::FreeUse);
    else
        CarriedSeries::Keep(series, CarriedSeries::Payment::Points, GameData::ServiceData().GetMultiplePoint());
}

void PayForMultiplier() {
    const RoomData& room = GameData::RoomData();
    // Read once, before the count goes up: at 2 of 3 uses, a second look after counting would find
    // none left and charge points. A free use is still published, as a change of 0 points.
    const bool isFree = HasFreeUse();
    if (isFree)
        ++GameData::UserInfo().multipleFreeCount;
    Spend(isFree ? 0 : GameData::ServiceData().GetMultiplePoint(), "win_2x",
          std::to_string(room.NextGameCount + room.ContinueNextGameCount));
}

void CountUp(int& counter) {
    counter = Gostop::SaturatingAdd(counter, 1);
}

} // namespace

bool CanPayForMultiplier() {
    return HasFreeUse() || GameData::UserInfo().Point() >= GameData::ServiceData().GetMultiplePoint();
}

bool CanPayForVoid() {
    return GameData::UserInfo().Point() >= GameData::ServiceData().CancelGamePoint;
}

std::string_view ApplyAfterWin(ResultPopup_Return choice) {
    // An ad needs no funds, but it too counts for nothing when no multiplier is on offer.
    if (choice == None || !IsMultiplierOnOffer() || (choice == UsePoint && !CanPayForMultiplier()))
        return MSG_NextGame;
    const GameServiceData& service = GameData::ServiceData();
    // Decides both which counter goes up and which message is returned; if a continued multiplier
    // is on offer as well, the next-game step wins.
    const bool isNextStep = service.CheckNextGameMultipleGame();
    KeepRaisedSeries(isNextStep, choice);
    if (choice == UsePoint)
        PayForMultiplier();
    Debug::LogDebug("{0}다음판{1}배", choice == ViewAD ? "광고보고 " : "", service.NextGameMultipleValue());
    CountUp(GameData::UserInfo().recordUserInfo.TotalWin_2x);
    return isNextStep ? MSG_NextGame_Multi : MSG_NextGame_Multi_Continue;
}

std::string_view ApplyAfterLoss(ResultPopup_Return choice) {
    // Free uses do not cover a void, so UsePoint here needs the full CancelGamePoint.
    if (choice == None || (choice == UsePoint && !CanPayForVoid()))
        return MSG_NextGame;
    GameData::UserInfo().eventIds.Add(EventIds::Draw());
    RecordUserInfo& record = GameData::UserInfo().recordUserInfo;
    record.NextGameNone(GameData::Result().deltaMoney);
    if (choice == UsePoint)
        Spend(GameData::ServiceData().CancelGamePoint, "lose_invalid");
    // The engine keeps the counters of the voided game for the next; they belong to the record as the void leaves it.
    CarriedSeries::KeepAgain(SeriesPlayed());
    Debug::LogDebug("{0}이번판 무효", choice == ViewAD ? "광고보고 " : "");
    CountUp(record.TotalLoseInvalid);
    return MSG_Backsies;
}

} // namespace ResultChoice
