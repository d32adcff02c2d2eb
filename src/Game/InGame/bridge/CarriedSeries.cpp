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
#include <vector>

namespace CarriedSeries {
namespace {

using Gostop::HouseData;
using Gostop::JsonDictionary;

constexpr auto kKey = UserDefault::eKEY_ENCRYPTED_STRING::CARRIED_SERIES;

// Every field of the kept counters, each a number but the payment.
constexpr std::array kNumbers{"drawGames", "nextGame", "continued", "points", "playCount", "money", "otherMoney"};

constexpr std::string_view kUsedKey = "used";

bool IsWhole(const std::string& text) {
    const std::optional<JsonDictionary> kept = JsonDictionary::Parse(text);
    if (const boost::json::value* used = kept ? kept->if_contains(kUsedKey) : nullptr; used && !used->is_array())
        return false;
    // The steps used by games not yet safe may be all that is kept.
    if (kept && kept->size() == 1 && kept->contains(kUsedKey))
        return true;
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

struct Paid {
    Payment payment = Payment::None;
    std::int64_t points = 0;
    std::uint64_t id = 0;
};

// The record holds the payment, but has moved on without using what it bought.
void GiveBack(const Paid& paid) {
    RemoteUserInfo& user = GameData::UserInfo();
    Debug::LogInfo("The multiplier bought for this record before it moved on is dropped, and its {} {} come back",
                   paid.points, Gostop::EnumName(paid.payment));
    // Paid back, the record holds the payment no more: a copy of the device's folder that still keeps the
    // multiplier, put back from a backup or moved to another machine, finds it dropped, not owed again.
    user.payments.GiveUp(paid.id);
    bool isReturned = false;
    if (paid.payment == Payment::Points && paid.points > 0) {
        user.AddPoint(paid.points);
        isReturned = true;
    } else if (paid.payment == Payment::FreeUse && user.multipleFreeCount > 0) {
        --user.multipleFreeCount;
        isReturned = true;
    }
    // A record that never used a free step has none to get back, and the player is told only of what came back.
    if (isReturned)
        Platform::Troubles::Get().Tell(Platform::Trouble::PaymentReturned);
}

// The live record never paid for the multiplier: it was bought on a record that gave way. Nothing was taken from
// this one, so nothing comes back to it.
void Drop(const Paid& paid) {
    Debug::LogInfo("The multiplier bought with {} on a record that gave way is dropped",
                   Gostop::EnumName(paid.payment));
    Platform::Troubles::Get().Tell(Platform::Trouble::MultiplierDropped);
}

Paid PaidIn(const JsonDictionary& json) {
    return {json.GetEnum<Payment>("payment"), json.GetLong("points"), PaymentIdOf(json).value_or(0)};
}

// A step that a decided game used, kept until that game is safe: in the cloud's record, or in one that the player
// chose. Until then the game may yet give way to a record that holds the payment and not the game.
struct Used {
    Paid paid;
    std::uint64_t game = 0;
};

// Enough for the games that one device plays while its writes cannot reach the cloud.
constexpr std::size_t kMostUsed = 8;

std::optional<JsonDictionary> KeptEntry() {
    const std::string text = KeptText();
    return text.empty() ? std::nullopt : JsonDictionary::Parse(text);
}

// Whatever of it cannot be read is left out.
std::vector<Used> UsedIn(const std::optional<JsonDictionary>& kept) {
    std::vector<Used> used;
    const boost::json::value* list = kept ? kept->if_contains(kUsedKey) : nullptr;
    if (!list || !list->is_array())
        return used;
    for (const boost::json::value& entry : list->as_array())
        try {
            const JsonDictionary item = entry.is_object() ? JsonDictionary(entry.as_object()) : JsonDictionary();
            const std::optional<std::uint64_t> game =
                item.if_contains("game") ? EventIds::FromText(item.at("game")) : std::nullopt;
            if (const Paid paid = PaidIn(item); paid.id && game)
                used.push_back({paid, *game});
        } catch (const Gostop::JsonError& failure) {
            Debug::LogWarn("A used step of the kept multiplier cannot be read: {}", failure.what());
        }
    return used;
}

// The counters of the next game, where the player paid for any, and the steps used by games not yet safe.
void Store(JsonDictionary pending, const std::vector<Used>& used) {
    boost::json::array list;
    for (const Used& step : used)
        list.push_back(JsonDictionary{{"payment", Gostop::EnumName(step.paid.payment)},
                                      {"points", step.paid.points},
                                      {"paymentId", EventIds::Text(step.paid.id)},
                                      {"game", EventIds::Text(step.game)}});
    pending.erase(kUsedKey);
    if (!list.empty())
        pending[kUsedKey] = std::move(list);
    UserDefault::SetString(kKey, pending.empty() ? "" : pending.ToString());
}

// What paid for the step of the kept counters; nothing when none is kept or it cannot be read.
Paid KeptPayment() {
    const std::string text = KeptText();
    const std::optional<JsonDictionary> kept = text.empty() ? std::nullopt : JsonDictionary::Parse(text);
    if (!kept)
        return {};
    try {
        return kept->HasKey("payment") ? PaidIn(*kept) : Paid{};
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

void KeepFor(Version version, Series series, const Paid& paid, const std::vector<Used>& used) {
    JsonDictionary kept{{"drawGames", series.drawGames}, {"nextGame", series.nextGame},
                        {"continued", series.continued}, {"payment", Gostop::EnumName(paid.payment)},
                        {"points", paid.points},         {"playCount", version.playCount},
                        {"money", version.money},        {"otherMoney", version.otherMoney}};
    if (paid.id)
        kept["paymentId"] = EventIds::Text(paid.id);
    Store(std::move(kept), used);
}

void KeepForTheLiveRecord(Series series, const Paid& paid, const std::vector<Used>& used) {
    const RemoteUserInfo& user = GameData::UserInfo();
    KeepFor({user.playCount, user.Money(), user.OtherMoney()}, series, paid, used);
}

} // namespace

void Keep(Series series, Payment payment, std::int64_t points) {
    const Paid paid{payment, points, EventIds::Draw()};
    GameData::UserInfo().payments.Add(paid.id);
    KeepForTheLiveRecord(series, paid, UsedIn(KeptEntry()));
}

// The voided game used nothing.
void KeepAgain(Series series) {
    const Paid paid = std::exchange(Run().spentInTheLastGame, {});
    std::vector<Used> used = UsedIn(KeptEntry());
    std::erase_if(used, [&paid](const Used& step) { return paid.id && step.paid.id == paid.id; });
    KeepForTheLiveRecord(series, paid, used);
}

// The table's balances may lag behind the engine's here; the draw, once booked, leaves the engine's. A draw leaves the
// step unused, so what paid for it stays with it.
void AtResult(std::uint64_t game) {
    const Paid paid = KeptPayment();
    std::vector<Used> used = UsedIn(KeptEntry());
    if (HouseData::GameResultType == Gostop::GAME_RESULT_TYPE::DRAW) {
        KeepFor({Gostop::SaturatingAdd(GameData::UserInfo().playCount, 1), HouseData::MyMoney, HouseData::OtherMoney},
                {HouseData::DrawGameCount(), HouseData::NextGameCount(), HouseData::ContinueNextGameCount()}, paid,
                used);
        Run().spentInTheLastGame = {};
        return;
    }
    Run().spentInTheLastGame = paid;
    if (paid.id) {
        used.push_back({paid, game});
        if (used.size() > kMostUsed)
            used.erase(used.begin());
    }
    if (!UserDefault::GetString(kKey).empty() || !used.empty())
        Store({}, used);
}

void Settled(const RemoteUserInfo& record) {
    const std::optional<JsonDictionary> kept = KeptEntry();
    std::vector<Used> used = UsedIn(kept);
    if (std::erase_if(used, [&record](const Used& step) { return record.eventIds.Holds(step.game); }) == 0)
        return;
    Store(kept.value_or(JsonDictionary()), used);
    UserDefault::Save();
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
    const RemoteUserInfo& user = GameData::UserInfo();
    const std::optional<JsonDictionary> kept = JsonDictionary::Parse(text);
    // A game that used a paid step and that the record lacks is gone: the record that paid gets the payment back.
    std::vector<Used> used = UsedIn(kept);
    std::erase_if(used, [&user](const Used& step) {
        if (user.eventIds.Holds(step.game))
            return false;
        if (user.payments.Holds(step.paid.id))
            GiveBack(step.paid);
        return true;
    });
    Series series;
    try {
        const bool isPending = kept && kept->HasKey("drawGames");
        const Paid paid = isPending ? PaidIn(*kept) : Paid{};
        if (isPending && paid.id && !user.payments.Holds(paid.id))
            Drop(paid);
        else if (isPending && IsAsItWasBought(*kept))
            series = {kept->GetInt("drawGames"), kept->GetInt("nextGame"), kept->GetInt("continued")};
        else if (isPending)
            GiveBack(paid);
    } catch (const Gostop::JsonError& failure) {
        Debug::LogWarn("The kept multiplier cannot be read, and is dropped: {}", failure.what());
    }
    // The engine's own counters belong to the record they were kept with.
    HandOver(series);
    const bool isCarried = series.drawGames + series.nextGame + series.continued > 0;
    Store(isCarried ? *kept : JsonDictionary(), used);
    if (UserDefault::GetString(kKey) != text)
        LocalRecord::Save();
}

} // namespace CarriedSeries
