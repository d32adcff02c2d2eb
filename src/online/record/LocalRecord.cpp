#include "online/record/LocalRecord.h"

#include "Game/Data/GameData.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "host/App.h"
#include "host/PerApp.h"
#include "host/store/KeyValueStore.h"

#include <boost/json.hpp>

#include <algorithm>
#include <random>

namespace LocalRecord {
namespace {

using Key = UserDefault::eKEY_ENCRYPTED_STRING;

constexpr auto kCacheKey = Key::USER_LOCAL_CACHE;
constexpr auto kEarlierKey = Key::USER_LOCAL_CACHE_BEFORE_MERGE;
// Where earlier versions kept the unconfirmed writes, whole, beside the record.
constexpr auto kFormerWritesKey = Key::USER_LOCAL_WRITES;
constexpr auto kFormerEarlierWritesKey = Key::USER_LOCAL_WRITES_BEFORE_MERGE;
constexpr auto kMergeKey = UserDefault::eKEY_BOOL::MERGE_PENDING;
constexpr auto kDeviceIdKey = UserDefault::eKEY_STRING::DEVICE_ID;
// Writes that stall are sent again at each commit, and at most one of those replacing the same version can arrive: the
// first sent, unless it failed. So the first is kept, with the latest.
constexpr std::size_t kMostWrites = 16;
constexpr auto kLeavingUserKey = UserDefault::eKEY_STRING::LEAVING_USER;
// Where earlier versions kept it, under its bare name.
constexpr std::string_view kEarlierLeavingUserKey = "LEAVING_USER";
// Beside the record's own fields in the cache.
constexpr std::string_view kOwnWritesField = "ownWrites";
constexpr std::string_view kWrittenField = "writtenContent";
constexpr std::string_view kLandedField = "landedContent";
constexpr std::string_view kLastWriteField = "lastWrite";

// A write is known by its version and a fingerprint of its content, which is all that telling it again takes.
struct OwnWrite {
    static OwnWrite Of(const RemoteUserInfo& record) {
        return {record.commitCounter, record.commitTimestamp, record.ContentHash()};
    }
    bool operator==(const OwnWrite&) const = default;

    std::int64_t counter = 0;
    std::int64_t timestamp = 0;
    std::uint64_t content = 0;
};

struct Notes {
    std::vector<OwnWrite> writes;
    // The content of the last write sent, or of the record last taken; none when that is not known.
    std::optional<std::uint64_t> written;
    // The content of the last write seen in the cloud, or of the record last taken. A cloud's copy that holds it holds
    // no game that the device lacks, whichever devices wrote it since.
    std::optional<std::uint64_t> landed;
    // The number of this device's last write of the record. A record of an earlier build carries none.
    std::int64_t lastWrite = 0;
};

// The notes of the user whose cache they came from.
struct Current {
    std::optional<std::string> owner;
    Notes notes;
};

RemoteUserInfo& Live() {
    return GameData::UserInfo();
}

std::optional<boost::json::object> ParseObject(std::string_view text) {
    boost::system::error_code error;
    boost::json::value parsed = boost::json::parse(text, error);
    return !error && parsed.is_object() ? std::optional(std::move(parsed.as_object())) : std::nullopt;
}

// An earlier version's list held whole records, as texts.
std::vector<OwnWrite> FormerWrites(Key key) {
    std::vector<OwnWrite> writes;
    const std::string text = UserDefault::GetString(key);
    boost::system::error_code error;
    const boost::json::value list = text.empty() ? boost::json::array() : boost::json::parse(text, error);
    if (error || !list.is_array()) {
        Debug::LogWarn("The list of unconfirmed writes is damaged: {}", text);
        return writes;
    }
    for (const boost::json::value& entry : list.as_array()) {
        RemoteUserInfo written;
        try {
            written.FromJson(entry.is_string() ? std::string_view(entry.as_string()) : "", true);
        } catch (const Gostop::JsonError&) {
            continue;
        }
        if (!written.IsEmpty())
            writes.push_back(OwnWrite::Of(written));
    }
    return writes;
}

bool IsKept(Key key) {
    return !UserDefault::GetStoredCopies(key).empty();
}

bool ReadsAsRecord(const std::string& text) {
    RemoteUserInfo record;
    try {
        record.FromJson(text, true);
        return true;
    } catch (const Gostop::JsonError&) {
        return false;
    }
}

// The newest copy of the cached record that can be read. Each newer one that cannot is kept aside, and the one that
// can is put in their place.
std::string ReadableText(Key key) {
    std::optional<std::string> readable;
    bool isDamaged = false;
    for (const std::string& stored : UserDefault::GetStoredCopies(key)) {
        if (std::optional<std::string> text = UserDefault::Decrypt(stored); text && ReadsAsRecord(*text)) {
            readable = std::move(text);
            break;
        }
        UserDefault::KeepAside(key, stored);
        isDamaged = true;
    }
    if (isDamaged) {
        UserDefault::SetString(key, readable.value_or(""));
        UserDefault::Save();
    }
    return readable.value_or("");
}

Notes NotesIn(Key key, Key formerWritesKey) {
    Notes notes;
    const auto cached = ParseObject(ReadableText(key));
    if (!cached)
        return notes;
    const auto* writes = cached->if_contains(kOwnWritesField);
    if (!writes)
        notes.writes = FormerWrites(formerWritesKey);
    else if (const auto* list = writes->if_array())
        for (const boost::json::value& entry : *list) {
            const auto* fields = entry.if_array();
            boost::system::error_code error;
            if (fields && fields->size() == 3)
                notes.writes.push_back({fields->at(0).to_number<std::int64_t>(error),
                                        fields->at(1).to_number<std::int64_t>(error),
                                        fields->at(2).to_number<std::uint64_t>(error)});
            if (error)
                notes.writes.pop_back();
        }
    if (const auto* last = cached->if_contains(kLastWriteField))
        notes.lastWrite = last->is_int64() ? last->get_int64() : 0;
    for (const auto& [field, content] :
         {std::pair(kWrittenField, &notes.written), std::pair(kLandedField, &notes.landed)})
        if (const auto* stored = cached->if_contains(field)) {
            boost::system::error_code error;
            const auto number = stored->to_number<std::uint64_t>(error);
            if (!error)
                *content = number;
        }
    return notes;
}

Notes& CurrentNotes() {
    auto& current = Host::PerApp<Current>();
    if (const std::string owner = UserDefault::KeyOf(kCacheKey); current.owner != owner) {
        current.owner = owner;
        current.notes = NotesIn(kCacheKey, kFormerWritesKey);
    }
    return current.notes;
}

void ReadInto(RemoteUserInfo& record, Key key = kCacheKey) {
    const std::string text = ReadableText(key);
    Debug::LogVerb("Load LocalCache : {}", text);
    try {
        record.FromJson(text, true);
    } catch (const Gostop::JsonError& error) {
        Debug::LogWarn("The cached record is damaged: {}", error.what());
        record.SetAsEmpty();
    }
}

bool IsAmong(const RemoteUserInfo& node, const Notes& notes) {
    return !node.IsEmpty() && std::ranges::count(notes.writes, OwnWrite::Of(node)) > 0;
}

std::string NewDeviceId() {
    // Devices started alike, as in a test, draw the same numbers, but they never share a folder.
    const auto& options = Host::App::Instance().GetOptions();
    std::mt19937_64 random(options.seed ? *options.seed : std::random_device()());
    const std::uint64_t place = std::hash<std::string>()(std::filesystem::absolute(options.dataDir).string());
    return fmt::format("{:016x}", random() ^ place);
}

} // namespace

void Save() {
    const RemoteUserInfo& live = Live();
    std::string text;
    if (!live.IsEmpty()) {
        const Notes& notes = CurrentNotes();
        Gostop::JsonDictionary json = live.ToTransactionData();
        boost::json::array writes;
        for (const OwnWrite& write : notes.writes)
            writes.push_back(boost::json::array{write.counter, write.timestamp, write.content});
        json[kOwnWritesField] = std::move(writes);
        if (notes.written)
            json[kWrittenField] = *notes.written;
        if (notes.landed)
            json[kLandedField] = *notes.landed;
        json[kLastWriteField] = notes.lastWrite;
        text = json.ToString();
    }
    Debug::LogVerb("Save LocalCache : {}", text);
    UserDefault::SetString(kCacheKey, text);
    // The notes have come over into the cache.
    if (IsKept(kFormerWritesKey))
        UserDefault::SetString(kFormerWritesKey, "");
    UserDefault::Save();
}

void Load() {
    Debug::LogDebug("#LoadLocalCachedUserInfo");
    ReadInto(Live());
    Host::PerApp<Current>().owner.reset();
}

bool Exists() {
    RemoteUserInfo cached;
    ReadInto(cached);
    return !cached.IsEmpty();
}

std::string DeviceId() {
    std::string id = UserDefault::GetString(kDeviceIdKey);
    if (id.empty()) {
        id = NewDeviceId();
        UserDefault::SetString(kDeviceIdKey, id);
        UserDefault::Save();
    }
    return id;
}

bool IsMergePending() {
    return UserDefault::GetBool(kMergeKey);
}

void SetMergePending(bool isPending) {
    if (isPending == IsMergePending())
        return;
    UserDefault::SetBool(kMergeKey, isPending);
    if (isPending)
        CurrentNotes() = {};
    UserDefault::Save();
}

std::int64_t NextWriteNumber() {
    return std::max(CurrentNotes().lastWrite, Live().deviceWrites.Of(DeviceId())) + 1;
}

void RememberWrite(const RemoteUserInfo& written) {
    Notes& notes = CurrentNotes();
    notes.lastWrite = std::max(notes.lastWrite, written.deviceWrites.Of(DeviceId()));
    notes.writes.push_back(OwnWrite::Of(written));
    if (notes.writes.size() > kMostWrites)
        notes.writes.erase(notes.writes.begin() + 1);
    notes.written = written.ContentHash();
    Save();
}

void ForgetWrite(const RemoteUserInfo& written) {
    Notes& notes = CurrentNotes();
    std::erase(notes.writes, OwnWrite::Of(written));
    // Its games have yet to leave the device.
    notes.written.reset();
    Save();
}

bool IsOwnWrite(const RemoteUserInfo& node) {
    return IsAmong(node, CurrentNotes());
}

void TakeVersion(const RemoteUserInfo& ownWrite) {
    Live().commitCounter = ownWrite.commitCounter;
    Live().commitTimestamp = ownWrite.commitTimestamp;
    CurrentNotes().writes.clear();
    CurrentNotes().landed = ownWrite.ContentHash();
    Save();
}

void Taken() {
    Notes& notes = CurrentNotes();
    notes.writes.clear();
    notes.written = Live().ContentHash();
    notes.landed = notes.written;
    Save();
}

namespace {
int replacements = 0;
} // namespace

void Replaced() {
    ++replacements;
}

int Replacements() {
    return replacements;
}

bool HasChangesSinceWrite() {
    const Notes& notes = CurrentNotes();
    return !notes.written || *notes.written != Live().ContentHash();
}

bool IsLandedContent(const RemoteUserInfo& node) {
    const Notes& notes = CurrentNotes();
    return notes.landed && *notes.landed == node.ContentHash();
}

void KeepEarlier() {
    const std::string cached = ReadableText(kCacheKey);
    if (cached.empty() || IsMergePending() || IsKept(kEarlierKey))
        return;
    UserDefault::SetString(kEarlierKey, cached);
    UserDefault::SetString(kFormerEarlierWritesKey, UserDefault::GetString(kFormerWritesKey));
    UserDefault::SetString(kFormerWritesKey, "");
    CurrentNotes() = {};
    UserDefault::Save();
}

RemoteUserInfo ReadEarlier() {
    RemoteUserInfo earlier;
    if (IsKept(kEarlierKey))
        ReadInto(earlier, kEarlierKey);
    return earlier;
}

bool IsEarliersOwnWrite(const RemoteUserInfo& node) {
    return IsAmong(node, NotesIn(kEarlierKey, kFormerEarlierWritesKey));
}

bool HasEarlierUnconfirmedWrites() {
    return !NotesIn(kEarlierKey, kFormerEarlierWritesKey).writes.empty();
}

bool HasEarlierChangesSinceWrite(const RemoteUserInfo& earlier) {
    const Notes notes = NotesIn(kEarlierKey, kFormerEarlierWritesKey);
    return !notes.written || *notes.written != earlier.ContentHash();
}

bool IsEarliersLandedContent(const RemoteUserInfo& node) {
    const Notes notes = NotesIn(kEarlierKey, kFormerEarlierWritesKey);
    return notes.landed && *notes.landed == node.ContentHash();
}

void DropEarlier() {
    if (!IsKept(kEarlierKey) && !IsKept(kFormerEarlierWritesKey))
        return;
    UserDefault::SetString(kEarlierKey, "");
    UserDefault::SetString(kFormerEarlierWritesKey, "");
    UserDefault::Save();
}

std::string KeptForTheNextGame() {
    return UserDefault::GetString(Key::CARRIED_SERIES);
}

// Whatever the multiplier was bought on, the record that stands decides at the next game whether it carries it.
void KeepForTheNextGame(const std::string& kept) {
    if (kept.empty())
        return;
    UserDefault::SetString(Key::CARRIED_SERIES, kept);
    UserDefault::Save();
}

std::string LeavingUser() {
    const std::string userId = UserDefault::GetString(kLeavingUserKey);
    return userId.empty() ? Host::KeyValueStore::Instance().GetString(kEarlierLeavingUserKey) : userId;
}

void SetLeavingUser(const std::string& userId) {
    UserDefault::SetString(kLeavingUserKey, userId);
    if (!Host::KeyValueStore::Instance().GetString(kEarlierLeavingUserKey).empty())
        Host::KeyValueStore::Instance().SetString(kEarlierLeavingUserKey, "");
    UserDefault::Save();
}

} // namespace LocalRecord
