#include "Game/InGame/bridge/CarriedSeries.h"

#include "Game/Data/GameData.h"
#include "Game/Data/player/EventIds.h"
#include "engine/HouseData.h"
#include "engine/Json.h"
#include "engine/Saturating.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "host/PerApp.h"
#include "online/record/LocalRecord.h"
#include "platform/Troubles.h"

#include <boost/json/serialize.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace CarriedSeries {
namespace {

using Gostop::HouseData;
using Gostop::JsonDictionary;

constexpr auto kKey = UserDefault::eKEY_ENCRYPTED_STRING::CARRIED_SERIES;

// Every field of the kept counters, each a number but the payment.
constexpr std::array kNumbers{"drawGames", "nextGame", "continued", "points", "playCount", "money", "otherMoney"};

bool IsWhole(const std::string& text) {
    const std::optional<JsonDictionary> kept = JsonDictionary::Parse(text);
    if (!kept || !kept->HasKey("payment") ||
        !std::ranges::all_of(kNumbers, [&](std::string_view field) { return kept->HasKey(field); }))
        return false;
    try {
        for (const std::string_view field : kNumbers)
            kept->GetLong(field);
        kept->GetEnum<Payment>("payment");
        return true;
    } catch (const Gostop::JsonError&) {
        return false;
    }
}

// The counters kept on the device. Where the newer file's copy is damaged, the other file's is taken, if the save
// that wrote the newer one wrote it: an older copy may hold a step that has been used since.
std::string KeptText() {
    return UserDefault::GetString(kKey, IsWhole);
}

// Nothing but play moves these between the answer and the next game's result, so a record that moved on since shows
// in them.
bool IsAsItWasBought(const JsonDictionary& kept) {
    const RemoteUserInfo& user = GameData::UserInfo();
    return kept.GetInt("playCount") == user.playCount && kept.GetLong("money") == user.Money() &&
           kept.GetLong("otherMoney") == user.OtherMoney();
}

// The payment's id; none for a draw's stake, which nobody paid for, and for what an earlier build kept.
std::optional<std::uint64_t> PaymentIdOf(const JsonDictionary& kept) {
    const boost::json::value* text = kept.if_contains("paymentId");
    if (!text)
        return std::nullopt;
    const std::optional<std::uint64_t> id = EventIds::FromText(*text);
    if (!id)
        throw Gostop::JsonError(
            fmt::format("The kept multiplier's payment is no id: {}", boost::json::serialize(*text)));
    return id;
}

// The record holds the payment, but has moved on without using what it bought.
void GiveBack(const JsonDictionary& kept) {
    RemoteUserInfo& user = GameData::UserInfo();
    const auto payment = kept.GetEnum<Payment>("payment");
    Debug::LogInfo("The multiplier bought for this record before it moved on is dropped, and its {} {} come back",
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

// The live record never paid for the multiplier: it was bought on a record that gave way. Nothing was taken from
// this one, so nothing comes back to it.
void Drop(const JsonDictionary& kept) {
    Debug::LogInfo("The multiplier bought with {} on a record that gave way is dropped",
                   Gostop::EnumName(kept.GetEnum<Payment>("payment")));
    Platform::Troubles::Get().Tell(Platform::Trouble::MultiplierDropped);
}

struct Paid {
    Payment payment = Payment::None;
    std::int64_t points = 0;
    std::uint64_t id = 0;
};

// What paid for the step of the kept counters; nothing when none is kept or it cannot be read.
Paid KeptPayment() {
    const std::string text = KeptText();
    const std::optional<JsonDictionary> kept = text.empty() ? std::nullopt : JsonDictionary::Parse(text);
    if (!kept)
        return {};
    try {
        return {kept->GetEnum<Payment>("payment"), kept->GetLong("points"), PaymentIdOf(*kept).value_or(0)};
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

// What one run of the app knows besides the kept entry.
struct RunState {
    // The live record that the engine's own counters were last handed over for.
    int engineRecord = 0;
    // The step paid for in the game that a void undid, until the void keeps it again.
    Paid spentInTheLastGame;
};

RunState& Run() {
    return Host::PerApp<RunState>();
}

// The record as the counters find it at the next game.
struct Version {
    int playCount = 0;
    std::int64_t money = 0;
    std::int64_t otherMoney = 0;
};

void KeepFor(Version version, Series series, const Paid& paid) {
    JsonDictionary kept{{"drawGames", series.drawGames}, {"nextGame", series.nextGame},
                        {"continued", series.continued}, {"payment", Gostop::EnumName(paid.payment)},
                        {"points", paid.points},         {"playCount", version.playCount},
                        {"money", version.money},        {"otherMoney", version.otherMoney}};
    if (paid.id)
        kept["paymentId"] = EventIds::Text(paid.id);
    UserDefault::SetString(kKey, kept.ToString());
}

void KeepForTheLiveRecord(Series series, const Paid& paid) {
    const RemoteUserInfo& user = GameData::UserInfo();
    KeepFor({user.playCount, user.Money(), user.OtherMoney()}, series, paid);
}

} // namespace

void Keep(Series series, Payment payment, std::int64_t points) {
    const Paid paid{payment, points, EventIds::Draw()};
    GameData::UserInfo().payments.Add(paid.id);
    KeepForTheLiveRecord(series, paid);
}

void KeepAgain(Series series) {
    KeepForTheLiveRecord(series, std::exchange(Run().spentInTheLastGame, {}));
}

// The table's balances may lag behind the engine's here; the draw, once booked, leaves the engine's. A draw leaves the
// step unused, so what paid for it stays with it.
void AtResult() {
    const Paid paid = KeptPayment();
    if (HouseData::GameResultType == Gostop::GAME_RESULT_TYPE::DRAW) {
        KeepFor({Gostop::SaturatingAdd(GameData::UserInfo().playCount, 1), HouseData::MyMoney, HouseData::OtherMoney},
                {HouseData::DrawGameCount(), HouseData::NextGameCount(), HouseData::ContinueNextGameCount()}, paid);
        Run().spentInTheLastGame = {};
    } else {
        Run().spentInTheLastGame = paid;
        if (!UserDefault::GetString(kKey).empty())
            UserDefault::SetString(kKey, "");
    }
}

void Resume() {
    const std::string text = KeptText();
    // The engine's own counters, kept nowhere, carry into the next game only on the record they were counted for.
    const int replacements = LocalRecord::Replacements();
    if (text.empty()) {
        if (std::exchange(Run().engineRecord, replacements) != replacements)
            HandOver({});
        return;
    }
    Run().engineRecord = replacements;
    const std::optional<JsonDictionary> kept = JsonDictionary::Parse(text);
    Series series;
    try {
        const std::optional<std::uint64_t> paymentId = kept ? PaymentIdOf(*kept) : std::nullopt;
        if (kept && paymentId && !GameData::UserInfo().payments.Holds(*paymentId))
            Drop(*kept);
        else if (kept && IsAsItWasBought(*kept))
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
