#include "Game/InGame/bridge/CarriedSeries.h"

#include "Game/Data/GameData.h"
#include "engine/HouseData.h"
#include "engine/Json.h"
#include "engine/Saturating.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "online/record/LocalRecord.h"
#include "platform/Troubles.h"

#include <utility>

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
    bool isReturned = false;
    if (payment == Payment::Points && kept.GetLong("points") > 0) {
        user.SetPoint(Gostop::SaturatingAdd(user.Point(), kept.GetLong("points")));
        isReturned = true;
    } else if (payment == Payment::FreeUse && user.multipleFreeCount > 0) {
        --user.multipleFreeCount;
        isReturned = true;
    }
    // A record that never used a free step has none to get back, and the player is told only of what came back.
    if (isReturned)
        Platform::Troubles::Get().Tell(Platform::Trouble::PaymentReturned);
}

struct Paid {
    Payment payment = Payment::None;
    std::int64_t points = 0;
};

// What paid for the step of the kept counters; nothing when none is kept or it cannot be read.
Paid KeptPayment() {
    const std::string text = UserDefault::GetString(kKey);
    const std::optional<JsonDictionary> kept = text.empty() ? std::nullopt : JsonDictionary::Parse(text);
    if (!kept)
        return {};
    try {
        return {kept->GetEnum<Payment>("payment"), kept->GetLong("points")};
    } catch (const Gostop::JsonError& failure) {
        Debug::LogWarn("What paid for the kept multiplier cannot be read: {}", failure.what());
        return {};
    }
}

void HandOver(Series series) {
    HouseData::SetDrawGameCount(series.drawGames);
    HouseData::SetNextGameCount(series.nextGame);
    HouseData::SetContinueNextGameCount(series.continued);
}

// The live record that the engine's own counters were last handed over for, in this run of the app.
int engineRecord = 0;

// The step paid for in the game that a void undid, until the void keeps it again.
Paid spentInTheLastGame;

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

void KeepAgain(Series series) {
    const Paid paid = std::exchange(spentInTheLastGame, {});
    Keep(series, paid.payment, paid.points);
}

// The table's balances may lag behind the engine's here; the draw, once booked, leaves the engine's. A draw leaves the
// step unused, so what paid for it stays with it.
void AtResult() {
    const Paid paid = KeptPayment();
    if (HouseData::GameResultType == Gostop::GAME_RESULT_TYPE::DRAW) {
        KeepFor({Gostop::SaturatingAdd(GameData::UserInfo().playCount, 1), HouseData::MyMoney, HouseData::OtherMoney},
                {HouseData::DrawGameCount(), HouseData::NextGameCount(), HouseData::ContinueNextGameCount()},
                paid.payment, paid.points);
        spentInTheLastGame = {};
    } else {
        spentInTheLastGame = paid;
        if (!UserDefault::GetString(kKey).empty())
            UserDefault::SetString(kKey, "");
    }
}

void Resume() {
    const std::string text = UserDefault::GetString(kKey);
    // The engine's own counters, kept nowhere, carry into the next game only on the record they were counted for.
    const int replacements = LocalRecord::Replacements();
    if (text.empty()) {
        if (std::exchange(engineRecord, replacements) != replacements)
            HandOver({});
        return;
    }
    engineRecord = replacements;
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
    HandOver(series);
    if (series.drawGames + series.nextGame + series.continued == 0) {
        UserDefault::SetString(kKey, "");
        LocalRecord::Save();
    }
}

} // namespace CarriedSeries
