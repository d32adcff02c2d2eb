#include "Game/InGame/bridge/CarriedSeries.h"

#include "Game/Data/GameData.h"
#include "engine/HouseData.h"
#include "engine/Json.h"
#include "engine/Saturating.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "online/record/LocalRecord.h"
#include "platform/Troubles.h"

#include <algorithm>

namespace CarriedSeries {
namespace {

using Gostop::HouseData;
using Gostop::JsonDictionary;

constexpr auto kKey = UserDefault::eKEY_ENCRYPTED_STRING::CARRIED_SERIES;

// Nothing but play moves these between the answer and the next game's result, so another record shows in them.
bool IsOfTheLiveRecord(const JsonDictionary& kept) {
    const RemoteUserInfo& user = GameData::UserInfo();
    return kept.GetInt("playCount") == user.playCount && kept.GetLong("money") == user.Money() &&
           kept.GetLong("otherMoney") == user.OtherMoney();
}

void GiveBack(const JsonDictionary& kept) {
    RemoteUserInfo& user = GameData::UserInfo();
    const auto payment = kept.GetEnum<Payment>("payment");
    Debug::LogInfo("The multiplier bought for another record is dropped, and its {} {} come back",
                   kept.GetLong("points"), Gostop::EnumName(payment));
    if (payment == Payment::Points)
        user.SetPoint(Gostop::SaturatingAdd(user.Point(), kept.GetLong("points")));
    else if (payment == Payment::FreeUse)
        user.multipleFreeCount = std::max(user.multipleFreeCount - 1, 0);
    if (payment == Payment::Points || payment == Payment::FreeUse)
        Platform::Troubles::Get().Tell(Platform::Trouble::PaymentReturned);
}

// The record as the counters find it at the next game.
struct Version {
    int playCount = 0;
    std::int64_t money = 0;
    std::int64_t otherMoney = 0;
};

void KeepFor(Version version, Series series, Payment payment, std::int64_t points) {
    const JsonDictionary kept{{"drawGames", series.drawGames},
                              {"nextGame", series.nextGame},
                              {"continued", series.continued},
                              {"payment", Gostop::EnumName(payment)},
                              {"points", points},
                              {"playCount", version.playCount},
                              {"money", version.money},
                              {"otherMoney", version.otherMoney}};
    UserDefault::SetString(kKey, kept.ToString());
}

} // namespace

void Keep(Series series, Payment payment, std::int64_t points) {
    const RemoteUserInfo& user = GameData::UserInfo();
    KeepFor({user.playCount, user.Money(), user.OtherMoney()}, series, payment, points);
}

// The table's balances may lag behind the engine's here; the draw, once booked, leaves the engine's.
void AtResult() {
    if (HouseData::GameResultType == Gostop::GAME_RESULT_TYPE::DRAW)
        KeepFor({Gostop::SaturatingAdd(GameData::UserInfo().playCount, 1), HouseData::MyMoney, HouseData::OtherMoney},
                {HouseData::DrawGameCount(), HouseData::NextGameCount(), HouseData::ContinueNextGameCount()},
                Payment::None, 0);
    else if (!UserDefault::GetString(kKey).empty())
        UserDefault::SetString(kKey, "");
}

void Resume() {
    const std::string text = UserDefault::GetString(kKey);
    if (text.empty())
        return;
    const std::optional<JsonDictionary> kept = JsonDictionary::Parse(text);
    Series series;
    try {
        if (kept && IsOfTheLiveRecord(*kept))
            series = {kept->GetInt("drawGames"), kept->GetInt("nextGame"), kept->GetInt("continued")};
        else if (kept)
            GiveBack(*kept);
    } catch (const Gostop::JsonError& failure) {
        Debug::LogWarn("The kept multiplier cannot be read, and is dropped: {}", failure.what());
    }
    // The engine's own counters belong to the record they were kept with.
    HouseData::SetDrawGameCount(series.drawGames);
    HouseData::SetNextGameCount(series.nextGame);
    HouseData::SetContinueNextGameCount(series.continued);
    if (series.drawGames + series.nextGame + series.continued == 0) {
        UserDefault::SetString(kKey, "");
        LocalRecord::Save();
    }
}

} // namespace CarriedSeries
