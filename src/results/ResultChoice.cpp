#include "results/ResultChoice.h"

#include "Game/Data/GameData.h"
#include "engine/Saturating.h"
#include "framework/log/Debug.h"

using enum ResultPopup_Return;

namespace ResultChoice {
namespace {

bool HasFreeUse() {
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

void PayForMultiplier() {
    const RoomData& room = GameData::RoomData();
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
    if (choice == None || !IsMultiplierOnOffer() || (choice == UsePoint && !CanPayForMultiplier()))
        return MSG_NextGame;
    if (choice == UsePoint)
        PayForMultiplier();
    const GameServiceData& service = GameData::ServiceData();
    Debug::LogDebug("{0}다음판{1}배", choice == ViewAD ? "광고보고 " : "", service.NextGameMultipleValue());
    CountUp(GameData::UserInfo().recordUserInfo.TotalWin_2x);
    return service.CheckNextGameMultipleGame() ? MSG_NextGame_Multi : MSG_NextGame_Multi_Continue;
}

std::string_view ApplyAfterLoss(ResultPopup_Return choice) {
    if (choice == None || (choice == UsePoint && !CanPayForVoid()))
        return MSG_NextGame;
    RecordUserInfo& record = GameData::UserInfo().recordUserInfo;
    record.NextGameNone(GameData::Result().deltaMoney);
    if (choice == UsePoint)
        Spend(GameData::ServiceData().CancelGamePoint, "lose_invalid");
    Debug::LogDebug("{0}이번판 무효", choice == ViewAD ? "광고보고 " : "");
    CountUp(record.TotalLoseInvalid);
    return MSG_Backsies;
}

} // namespace ResultChoice
