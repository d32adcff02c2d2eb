#include "Game/InGame/bridge/UnbookedResult.h"

#include "Game/Data/GameData.h"
#include "Game/Data/player/EventIds.h"
#include "Game/InGame/hud/TopLayer.h"
#include "engine/Enum.h"
#include "engine/HouseData.h"
#include "engine/Saturating.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "host/App.h"
#include "host/PerApp.h"
#include "host/Text.h"
#include "host/store/DamagedFile.h"
#include "host/store/KeyValueStore.h"
#include "online/record/LocalRecord.h"
#include "results/ResultLayer.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>

namespace UnbookedResult {
namespace {

using Gostop::HouseData;
using Gostop::JsonDictionary;
using Gostop::USER_PHASE;

constexpr auto kKey = UserDefault::eKEY_ENCRYPTED_STRING::UNBOOKED_RESULT;
constexpr std::string_view kEventIdKey = "eventId";

struct Kept {
    std::string json;     // This run's, which the table has yet to come to.
    std::string storeKey; // Under whichever user it was kept, since a link may change the user before it is dropped.
    bool isBookedAhead = false;
    std::uint64_t eventId = 0; // drawn as the game ended, and kept with it
};

Kept& Current() {
    return Host::PerApp<Kept>();
}

void Book(std::uint64_t eventId) {
    BookInRecord(eventId, [] {
        if (ResultLayer* layer = ResultLayer::Instance())
            layer->SnapshotForUI();
    });
    // A draw ends the winning streak and changes neither money nor totals, so the labels are told of it here.
    GameData::UserInfo().NotifyChanged();
}

JsonDictionary HistoryToJson(const HistroyRecordInfo& history) {
    JsonDictionary json;
    boost::mp11::mp_for_each<boost::describe::describe_members<HistroyRecordInfo, boost::describe::mod_public>>(
        [&](auto member) { json[member.name] = history.*member.pointer; });
    return json;
}

// A kept result that lacks a value it needs is of another shape: booked, it would book nothing in its place.
const JsonDictionary& Holding(const JsonDictionary& json, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (!json.HasKey(key))
            throw Gostop::JsonError(fmt::format("The kept result lacks {}", key));
    return json;
}

std::optional<std::uint64_t> EventIdIn(const JsonDictionary& json) {
    const boost::json::value* text = json.if_contains(kEventIdKey);
    return text ? EventIds::FromText(*text) : std::nullopt;
}

HistroyRecordInfo HistoryFromJson(const JsonDictionary& json) {
    HistroyRecordInfo history;
    boost::mp11::mp_for_each<boost::describe::describe_members<HistroyRecordInfo, boost::describe::mod_public>>(
        [&](auto member) { history.*member.pointer = Holding(json, {member.name}).GetInt(member.name); });
    return history;
}

// A result as the device keeps it: the engine's, with what the game changed in the record and what the statistics
// take of it, which a later launch no longer has. Earlier builds kept the engine's result alone.
struct KeptGame {
    GameResult result;
    std::uint64_t eventId = 0;
    std::optional<std::pair<std::int64_t, std::int64_t>> change; // of both balances
    int score = 0;
    int goCount = 0;
    Gostop::MISSION_TYPE mission = Gostop::MISSION_TYPE::NOT_SELECTED;
    HistroyRecordInfo history;

    // Throws Gostop::JsonError when the text is of another shape.
    static KeptGame Parse(std::string_view text) {
        const std::optional<JsonDictionary> json = JsonDictionary::Parse(text);
        if (!json)
            throw Gostop::JsonError("The kept result is NOT a JSON object");
        KeptGame kept;
        // An earlier build kept none: the game has its id from its booking on.
        kept.eventId = EventIdIn(*json).value_or(EventIds::Draw());
        if (!json->HasKey("result")) {
            kept.result.ParseJsonNtfGameResult(*json);
            return kept;
        }
        kept.result.ParseJsonNtfGameResult(json->RequireDictionary("result"));
        const JsonDictionary change = Holding(json->RequireDictionary("change"), {"money", "otherMoney"});
        kept.change.emplace(change.GetLong("money"), change.GetLong("otherMoney"));
        const JsonDictionary game = Holding(json->RequireDictionary("game"), {"score", "goCount", "mission"});
        kept.score = game.GetInt("score");
        kept.goCount = game.GetInt("goCount");
        kept.mission = game.GetEnum<Gostop::MISSION_TYPE>("mission");
        kept.history = HistoryFromJson(game.RequireDictionary("history"));
        return kept;
    }
};

// The result kept on the device. Where the newer file's copy is damaged, the other file's is taken, if the save that
// wrote the newer one wrote it: an older copy may hold a game that has been booked since.
std::string KeptText() {
    return UserDefault::GetString(kKey, [](const std::string& text) {
        try {
            KeptGame::Parse(text);
            return true;
        } catch (const Gostop::JsonError&) {
            return false;
        }
    });
}

// What the game changed is booked, so that a record that has moved on since keeps what moved it.
void BookKept(const KeptGame& kept) {
    RemoteUserInfo& user = GameData::UserInfo();
    const std::int64_t money = user.Money();
    const std::int64_t otherMoney = user.OtherMoney();
    GameData::Result() = kept.result;
    Gostop::RaceData& race = GameData::RoomData().RaceData;
    race.UserRaceData[USER_PHASE::MY].Score.TotalScore = kept.score;
    race.UserRaceData[USER_PHASE::MY].GoCount = kept.goCount;
    race.Mission.MissionType = kept.mission;
    user.historyRecordInfo = kept.history;
    Book(kept.eventId);
    if (kept.change) {
        user.SetMoney(std::max<std::int64_t>(Gostop::SaturatingAdd(money, kept.change->first), 0));
        user.SetOtherMoney(std::max<std::int64_t>(Gostop::SaturatingAdd(otherMoney, kept.change->second), 0));
    }
    GameData::Result().Clear();
    race.Reset();
    user.historyRecordInfo.Clear();
}

} // namespace

void BookInRecord(std::uint64_t eventId, const std::function<void()>& beforeTotals) {
    RemoteUserInfo& user = GameData::UserInfo();
    const GameResult& result = GameData::Result();
    user.eventIds.Add(eventId);
    user.AddPoint(GameData::ServiceData().GamePoint);
    user.SetMoney(result.myMoney);
    user.SetOtherMoney(result.otherMoney);
    user.playCount = Gostop::SaturatingAdd(user.playCount, 1);
    user.recordUserInfo.UpdateTodayRecord();
    if (beforeTotals)
        beforeTotals();
    user.recordUserInfo.UpdateTotalRecord();
}

// The record is kept with it, so that what the game changed in it can be told after a kill. The engine's own race is
// final by now, while the table's tallies lag behind the cards that are still to land.
void Keep(std::string json, std::uint64_t eventId) {
    const RemoteUserInfo& user = GameData::UserInfo();
    const std::optional<JsonDictionary> result = JsonDictionary::Parse(json);
    if (!result || user.IsEmpty()) {
        Current() = {.json = std::move(json), .eventId = eventId};
        return;
    }
    const Gostop::UserRaceData& race = HouseData::RaceOf(USER_PHASE::MY);
    const JsonDictionary kept{
        {"result", *result},
        {"change",
         {{"money", Gostop::SaturatingSub(result->GetLongOrDefault("my_money", user.Money()), user.Money())},
          {"otherMoney",
           Gostop::SaturatingSub(result->GetLongOrDefault("other_money", user.OtherMoney()), user.OtherMoney())}}},
        {"game",
         {{"score", race.Score.TotalScore},
          {"goCount", race.GoCount},
          {"mission", Gostop::EnumName(GameData::RoomData().RaceData.Mission.MissionType)},
          {"history", HistoryToJson(user.historyRecordInfo)}}},
        {kEventIdKey, EventIds::Text(eventId)}};
    UserDefault::SetString(kKey, kept.ToString());
    LocalRecord::Save();
    Current() = {.json = std::move(json), .storeKey = UserDefault::KeyOf(kKey), .eventId = eventId};
}

void SetAside(std::string_view why) {
    const std::string json = Current().json.empty() ? UserDefault::GetString(kKey) : Current().json;
    if (json.empty())
        return;
    Debug::LogWarn("The unbooked result cannot be booked, and is set aside: {}", why);
    Host::KeepDamagedCopy(Host::ToQString((Host::App::Instance().DataDir() / "unbooked-result").string()),
                          QByteArray::fromStdString(json));
    Drop();
}

void Drop() {
    const std::string storeKey = std::exchange(Current(), {}).storeKey;
    Host::KeyValueStore& store = Host::KeyValueStore::Instance();
    const std::string key = storeKey.empty() ? UserDefault::KeyOf(kKey) : storeKey;
    if (store.GetString(key).empty())
        return;
    store.SetString(key, "");
    UserDefault::Save();
}

bool BookNow(bool isAtBoot) {
    Kept& kept = Current();
    const bool isAtTable = !kept.json.empty();
    const std::string json = isAtTable ? kept.json : KeptText();
    if (kept.isBookedAhead || json.empty())
        return false;
    // Before the cloud is asked: the game counts as play of the record that it was played from.
    if (!isAtTable && GameData::UserInfo().IsEmpty())
        LocalRecord::Load();
    if (GameData::UserInfo().IsEmpty())
        return false;
    Debug::LogDebug("Booking the result ahead of the table: {}", json);
    try {
        if (isAtTable) {
            GameResult result;
            result.ParseJsonNtfGameResult(JsonDictionary::Parse(json).value_or(JsonDictionary()));
            if (TopLayer::Instance())
                TopLayer::Instance()->BlockUpdatePointBeforePointEffect();
            GameData::Result() = result;
            Book(kept.eventId);
        } else {
            BookKept(KeptGame::Parse(json));
        }
    } catch (const Gostop::JsonError& failure) {
        if (isAtBoot)
            throw;
        SetAside(failure.what());
        return false;
    }
    UserDefault::SetString(kKey, "");
    LocalRecord::Save();
    kept = {.isBookedAhead = isAtTable, .eventId = kept.eventId};
    return true;
}

void BookAtTable() {
    if (!std::exchange(Current().isBookedAhead, false))
        Book(Current().eventId);
    Drop();
}

} // namespace UnbookedResult
