#include "Game/InGame/bridge/UnbookedResult.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/hud/TopLayer.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "host/PerApp.h"
#include "online/record/LocalRecord.h"
#include "results/ResultLayer.h"

namespace UnbookedResult {
namespace {

constexpr auto kKey = UserDefault::eKEY_ENCRYPTED_STRING::UNBOOKED_RESULT;

struct Kept {
    std::string json; // This run's, which the table has yet to come to.
    bool isBookedAhead = false;
};

Kept& Current() {
    return Host::PerApp<Kept>();
}

void Book() {
    BookInRecord([] {
        if (ResultLayer* layer = ResultLayer::Instance())
            layer->SnapshotForUI();
    });
    // A draw ends the winning streak and changes neither money nor totals, so the labels are told of it here.
    GameData::UserInfo().NotifyChanged();
}

} // namespace

void BookInRecord(const std::function<void()>& beforeTotals) {
    RemoteUserInfo& user = GameData::UserInfo();
    const GameResult& result = GameData::Result();
    user.SetPoint(user.Point() + GameData::ServiceData().GamePoint);
    user.SetMoney(result.myMoney);
    user.SetOtherMoney(result.otherMoney);
    ++user.playCount;
    user.recordUserInfo.UpdateTodayRecord();
    if (beforeTotals)
        beforeTotals();
    user.recordUserInfo.UpdateTotalRecord();
}

void Keep(std::string json) {
    UserDefault::SetString(kKey, json);
    UserDefault::Save();
    Current() = {.json = std::move(json)};
}

void Drop() {
    Current() = {};
    if (!UserDefault::GetString(kKey).empty())
        UserDefault::SetString(kKey, "");
}

bool BookNow() {
    Kept& kept = Current();
    const std::string json = kept.json.empty() ? UserDefault::GetString(kKey) : kept.json;
    if (kept.isBookedAhead || json.empty() || GameData::UserInfo().IsEmpty())
        return false;
    const auto body = Gostop::JsonDictionary::Parse(json);
    if (!body) {
        Debug::LogError("The unbooked result cannot be read: {}", json);
        Drop();
        return false;
    }
    Debug::LogDebug("Booking the result ahead of the table: {}", json);
    const bool isAtTable = !kept.json.empty();
    if (isAtTable && TopLayer::Instance())
        TopLayer::Instance()->BlockUpdatePointBeforePointEffect();
    GameData::Result().ParseJsonNtfGameResult(*body);
    Book();
    if (!isAtTable)
        GameData::Result().Clear();
    UserDefault::SetString(kKey, "");
    LocalRecord::Save();
    kept = {.isBookedAhead = isAtTable};
    return true;
}

void BookAtTable() {
    if (!std::exchange(Current().isBookedAhead, false))
        Book();
    Drop();
}

} // namespace UnbookedResult
