/*
 * Keeps the device's copy of the player record, with notes on which of its writes to the cloud are
 * unconfirmed and which content was last sent and last landed. Load fills the live record and has
 * the notes read anew. RememberWrite notes a write; ForgetWrite, TakeVersion or Taken settles it,
 * and each of the four ends in Save, which stores record and notes as one text. KeepEarlier moves
 * a cached record to a second key, where ReadEarlier finds it until DropEarlier. The device's id
 * and the numbering of its writes are kept here too.
 */
#include "online/record/LocalRecord.h"

#include "Game/Data/GameData.h"
#include "Game/Data/player/EventIds.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "host/App.h"
#include "host/PerApp.h"
#include "host/store/KeyValueStore.h"

#include <boost/json.hpp>

#include <algorithm>
#include <limits>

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
// Under the names of earlier versions, which kept the same fingerprints.
constexpr std::string_view kSentField = "writtenContent";
constexpr std::string_view kLandedField = "landedContent";
constexpr std::string_view kLastWriteField = "lastWrite";

// The notes of the user whose cache they came from.
struct Current {
    // The storage key the notes were read from, which CurrentState compares with the present one.
    // Unset, it forces a new read.
    std::optional<std::string> owner;
    WriteNotes notes;
    // Of the last write, until it is known to have left the device or not: what was before it.
    std::optional<std::uint64_t> sentBefore;
    // This and sentBefore allow one step back: the next RememberWrite overwrites them.
    std::int64_t numberBefore = 0;
};

// Counted in this run of the app.
struct ReplacementCount {
    int count = 0;
};

RemoteUserInfo& Live() {
    return GameData::UserInfo();
}

// Gives nothing for text that is not JSON and also for JSON that is no object, such as a list.
// With the error code a damaged text is reported instead of thrown.
std::optional<boost::json::object> ParseObject(std::string_view text) {
    boost::system::error_code error;
    boost::json::value parsed = boost::json::parse(text, error);
    return !error && parsed.is_object() ? std::optional(std::move(parsed.as_object())) : std::nullopt;
}

// An earlier version's list held whole records, as texts.
std::vector<SentWrite> FormerWrites(Key key) {
    std::vector<SentWrite> writes;
    const std::string text = UserDefault::GetString(key);
    boost::system::error_code error;
    // An empty text means that there is no list, which is no damage; the parser would report an
    // error for it.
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
            // A damaged entry costs that entry alone; the rest of the list is still read.
            continue;
        }
        if (!written.IsEmpty())
            writes.push_back(SentWrite::Of(written));
    }
    return writes;
}

// Looks at the stored copies and not at their text, so that a record which cannot be read still
// counts as kept, and KeepEarlier does not write over it.
bool IsKept(Key key) {
    return !UserDefault::GetStoredCopies(key).empty();
}

// Parses into a record of its own, so that a text which fails halfway leaves the live one
// untouched.
bool ReadsAsRecord(const std::string& text) {
    RemoteUserInfo record;
    try {
        record.FromJson(text, true);
        return true;
    } catch (const Gostop::JsonError&) {
        return false;
    }
}

// The newest copy of the cached record that can be read.
std::string ReadableText(Key key) {
    // Relies on the copies coming newest first. A copy has to pass both decryption and parsing; if
    // it fails either, the next older one is tried.
    for (const std::string& stored : UserDefault::GetStoredCopies(key))
        if (std::optional<std::string> text = UserDefault::Decrypt(stored); text && ReadsAsRecord(*text))
            return *text;
    return "";
}

// Each copy newer than the newest that can be read is kept aside, and the one that can is put in their place.
void SetAsideDamaged(Key key) {
    // Say the copies are A, B and C from new to old and C is the first that reads: A and B are
    // kept aside and C's text is stored again. If none reads, all are kept aside and the empty
    // text is stored. If A reads, nothing is written.
    bool isDamaged = false;
    std::string readable;
    for (const std::string& stored : UserDefault::GetStoredCopies(key)) {
        if (std::optional<std::string> text = UserDefault::Decrypt(stored); text && ReadsAsRecord(*text)) {
            readable = std::move(*text);
            break;
        }
        // Comes before the SetString below, so that the damaged copy is put by before its place is
        // written over.
        UserDefault::KeepAside(key, stored);
        isDamaged = true;
    }
    if (isDamaged) {
        UserDefault::SetString(key, readable);
        UserDefault::Save();
    }
}

// The list's field tells the formats apart. Without it the cache is an earlier version's, and the
// writes are looked up under their own key. With it, even an empty list is the full answer and the
// former key is not read.
WriteNotes NotesIn(const boost::json::object& cached, Key formerWritesKey) {
    WriteNotes notes;
    const auto* writes = cached.if_contains(kOwnWritesField);
    if (!writes)
        notes.unconfirmed = FormerWrites(formerWritesKey);
    else if (const auto* list = writes->if_array())
        for (const boost::json::value& entry : *list) {
            // The order is the one in which Save writes an entry: counter, timestamp, fingerprint.
            const auto* fields = entry.if_array();
            boost::system::error_code error;
            if (fields && fields->size() == 3)
                notes.unconfirmed.push_back({fields->at(0).to_number<std::int64_t>(error),
                                             fields->at(1).to_number<std::int64_t>(error),
                                             fields->at(2).to_number<std::uint64_t>(error)});
            if (error)
                notes.unconfirmed.pop_back();
        }
    if (const auto* last = cached.if_contains(kLastWriteField))
        notes.lastWriteNumber = last->is_int64() ? last->get_int64() : 0;
    // The parser gives back a small unsigned number as a signed one, so the fingerprints are read
    // by to_number, which takes either kind. One that is missing or unreadable stays unset:
    // HasChangesSinceWrite then says yes and IsLandedContent no.
    for (const auto& [field, fingerprint] :
         {std::pair(kSentField, &notes.sentFingerprint), std::pair(kLandedField, &notes.landedFingerprint)})
        if (const auto* stored = cached.if_contains(field)) {
            boost::system::error_code error;
            const auto number = stored->to_number<std::uint64_t>(error);
            if (!error)
                *fingerprint = number;
        }
    return notes;
}

WriteNotes NotesIn(std::string_view text, Key formerWritesKey) {
    const auto cached = ParseObject(text);
    return cached ? NotesIn(*cached, formerWritesKey) : WriteNotes();
}

// Reads the notes again when the cache's key has changed or Load has cleared the owner, and the
// values for the step back then start blank. The reference leads to shared state, which a later
// call may refill for another key.
Current& CurrentState() {
    auto& current = Host::PerApp<Current>();
    if (const std::string owner = UserDefault::KeyOf(kCacheKey); current.owner != owner) {
        current = {.owner = owner, .notes = NotesIn(ReadableText(kCacheKey), kFormerWritesKey)};
    }
    return current;
}

WriteNotes& CurrentNotes() {
    return CurrentState().notes;
}

// A text that fails midway may have filled some fields, so the record is emptied and callers find
// IsEmpty instead of a mixture.
void ReadInto(RemoteUserInfo& record, const std::string& text) {
    Debug::LogVerb("Load LocalCache : {}", text);
    try {
        record.FromJson(text, true);
    } catch (const Gostop::JsonError& error) {
        Debug::LogWarn("The cached record is damaged: {}", error.what());
        record.SetAsEmpty();
    }
}

// From the system's random source, so that no two folders draw the same, even two started alike.
std::string NewDeviceId() {
    // Sixteen hexadecimal digits with leading zeros: 255 would give 00000000000000ff.
    const std::string id = fmt::format("{:016x}", EventIds::Draw());
    UserDefault::SetString(kDeviceIdKey, id);
    // Saved before the id is handed out, so that a write does not go out under a name which the
    // next start no longer knows.
    UserDefault::Save();
    return id;
}

} // namespace

// The counter alone would not identify a write, since another device that replaces the same
// version can use the same one; time and content tell them apart.
SentWrite SentWrite::Of(const RemoteUserInfo& record) {
    return {record.commitCounter, record.commitTimestamp, record.ContentHash()};
}

bool WriteNotes::IsOwnWrite(const RemoteUserInfo& node) const {
    return !node.IsEmpty() && std::ranges::count(unconfirmed, SentWrite::Of(node)) > 0;
}

// Without a fingerprint nothing is known to have been sent, so the record counts as changed.
bool WriteNotes::HasChangesSinceWrite(const RemoteUserInfo& record) const {
    return !sentFingerprint || *sentFingerprint != record.ContentHash();
}

// An unconfirmed write may or may not have arrived. While one is listed, the cloud's content is
// uncertain, and the answer is yes even for a record equal to the last one sent.
bool WriteNotes::HasChangesSinceLanded(const RemoteUserInfo& record) const {
    return !unconfirmed.empty() || HasChangesSinceWrite(record);
}

bool WriteNotes::IsLandedContent(const RemoteUserInfo& node) const {
    return landedFingerprint && *landedFingerprint == node.ContentHash();
}

// Record and notes go into one text so that they cannot come apart. An empty live record stores
// the empty text, and with it the stored notes go too.
void Save() {
    const RemoteUserInfo& live = Live();
    std::string text;
    if (!live.IsEmpty()) {
        // This call may still have to read the former list from its own key, so it must come
        // before that key is emptied below.
        const WriteNotes& notes = CurrentNotes();
        Gostop::JsonDictionary json = live.ToTransactionData();
        boost::json::array writes;
        for (const SentWrite& write : notes.unconfirmed)
            writes.push_back(boost::json::array{write.counter, write.timestamp, write.fingerprint});
        json[kOwnWritesField] = std::move(writes);
        if (notes.sentFingerprint)
            json[kSentField] = *notes.sentFingerprint;
        if (notes.landedFingerprint)
            json[kLandedField] = *notes.landedFingerprint;
        json[kLastWriteField] = notes.lastWriteNumber;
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
    // Damaged copies are put by first, before a later Save can write over them.
    SetAsideDamaged(kCacheKey);
    ReadInto(Live(), ReadableText(kCacheKey));
    // Notes in memory may not match the text just loaded; without an owner the next use reads them
    // from it.
    Host::PerApp<Current>().owner.reset();
}

// Answers from the stored text and leaves the live record alone.
bool Exists() {
    RemoteUserInfo cached;
    ReadInto(cached, ReadableText(kCacheKey));
    return !cached.IsEmpty();
}

// The first call draws the id and writes it to the store, so this is more than a plain read.
std::string DeviceId() {
    const std::string id = UserDefault::GetString(kDeviceIdKey);
    return id.empty() ? NewDeviceId() : id;
}

void TakeNewIdIfCopied(const RemoteUserInfo& node) {
    // SetMergePending has blanked the notes, so the last number sent may be unknown and the
    // comparison below would prove nothing.
    if (IsMergePending())
        return;
    const std::string id = DeviceId();
    // The higher of the two is the most this device is known to have sent. If that is 7, a node
    // with 7 or less changes nothing, while an 8 must come from a copy.
    const std::int64_t sent = std::max(CurrentNotes().lastWriteNumber, Live().deviceWrites.Of(id));
    if (node.deviceWrites.Of(id) <= sent)
        return;
    // Another copy of this folder wrote under this name: from now on the two are told apart.
    Debug::LogWarn("The cloud holds write {} of this device, which sent {} at the most: it takes a new name",
                   node.deviceWrites.Of(id), sent);
    // The last number stays in the notes, so the new name goes on counting above it.
    NewDeviceId();
}

bool IsMergePending() {
    return UserDefault::GetBool(kMergeKey);
}

void SetMergePending(bool isPending) {
    // Setting the same state again must not blank the notes gathered since.
    if (isPending == IsMergePending())
        return;
    UserDefault::SetBool(kMergeKey, isPending);
    // Blanks the notes in memory; the cached text takes that over at the next Save of the record.
    if (isPending)
        CurrentNotes() = {};
    UserDefault::Save();
}

const WriteNotes& Notes() {
    return CurrentNotes();
}

// With 4 in the notes and 6 in the live record this gives 7. It reserves nothing: until
// RememberWrite has noted the write, another call gives the same number.
std::int64_t NextWriteNumber() {
    const std::int64_t last = std::max(CurrentNotes().lastWriteNumber, Live().deviceWrites.Of(DeviceId()));
    // At the top value, adding one would overflow, which is undefined for signed numbers.
    if (last < std::numeric_limits<std::int64_t>::max())
        return last + 1;
    Debug::LogWarn("This device's writes are numbered up to the top: it takes a new name");
    NewDeviceId();
    // The old name's numbers are no bar to the new one's, which would otherwise be at the top from its first write.
    CurrentNotes().lastWriteNumber = 0;
    return Live().deviceWrites.Of(DeviceId()) + 1;
}

// The note is saved at once, so that IsOwnWrite still knows the write if the app restarts before
// an answer comes.
void RememberWrite(const RemoteUserInfo& written) {
    Current& current = CurrentState();
    WriteNotes& notes = current.notes;
    // Both values are taken before the notes change, since they are what ForgetWrite puts back.
    current.sentBefore = notes.sentFingerprint;
    current.numberBefore = notes.lastWriteNumber;
    notes.lastWriteNumber = std::max(notes.lastWriteNumber, written.deviceWrites.Of(DeviceId()));
    notes.unconfirmed.push_back(SentWrite::Of(written));
    // With 16 listed, the new write makes 17 and the second is dropped, which leaves the first and
    // the 15 latest.
    if (notes.unconfirmed.size() > kMostWrites)
        notes.unconfirmed.erase(notes.unconfirmed.begin() + 1);
    notes.sentFingerprint = written.ContentHash();
    Save();
}

// Takes back RememberWrite. The fingerprint and the number are turned back just where they are
// still this write's; those of a later write stand.
void ForgetWrite(const RemoteUserInfo& written) {
    Current& current = CurrentState();
    WriteNotes& notes = current.notes;
    std::erase(notes.unconfirmed, SentWrite::Of(written));
    // What the device sent before it is what may have arrived.
    if (notes.sentFingerprint == written.ContentHash())
        notes.sentFingerprint = current.sentBefore;
    // The number becomes free again: after write 7 is forgotten the next one is 7 too, unless the
    // live record already bears it.
    if (written.deviceWrites.Of(DeviceId()) == notes.lastWriteNumber)
        notes.lastWriteNumber = current.numberBefore;
    Save();
}

// For a write of this device that did land. The live record takes over its version but keeps its
// own content, and the sent fingerprint stays, so changes made since that write still show as
// unsent.
void TakeVersion(const RemoteUserInfo& ownWrite) {
    Live().commitCounter = ownWrite.commitCounter;
    Live().commitTimestamp = ownWrite.commitTimestamp;
    CurrentNotes().unconfirmed.clear();
    CurrentNotes().landedFingerprint = ownWrite.ContentHash();
    Save();
}

// The live record must already hold the content taken. Both fingerprints are set to it, so
// HasChangesSinceLanded says no until the record changes or another write is noted.
void Taken() {
    WriteNotes& notes = CurrentNotes();
    notes.unconfirmed.clear();
    notes.sentFingerprint = Live().ContentHash();
    notes.landedFingerprint = notes.sentFingerprint;
    Save();
}

// The count just goes up, so a caller can note it before a wait and see afterwards whether the
// record was replaced meanwhile.
void Replaced() {
    ++Host::PerApp<ReplacementCount>().count;
}

int Replacements() {
    return Host::PerApp<ReplacementCount>().count;
}

void KeepEarlier() {
    const std::string cached = ReadableText(kCacheKey);
    // A record already kept aside has precedence: a second call must not put a later one in its
    // place.
    if (cached.empty() || IsMergePending() || IsKept(kEarlierKey))
        return;
    UserDefault::SetString(kEarlierKey, cached);
    // An earlier version's cache has its writes under a separate key, so they move along;
    // ReadEarlier looks for them under this one.
    UserDefault::SetString(kFormerEarlierWritesKey, UserDefault::GetString(kFormerWritesKey));
    UserDefault::SetString(kFormerWritesKey, "");
    CurrentNotes() = {};
    UserDefault::Save();
}

std::optional<Earlier> ReadEarlier() {
    if (!IsKept(kEarlierKey))
        return std::nullopt;
    const std::string text = ReadableText(kEarlierKey);
    // Record and notes are taken from the same text, so they belong together even when it is an
    // older copy.
    Earlier earlier{.notes = NotesIn(text, kFormerEarlierWritesKey)};
    ReadInto(earlier.record, text);
    return earlier.record.IsEmpty() ? std::nullopt : std::optional(std::move(earlier));
}

void DropEarlier() {
    // Either key can be left without the other, so both are asked about; with neither there is
    // nothing to store.
    if (!IsKept(kEarlierKey) && !IsKept(kFormerEarlierWritesKey))
        return;
    UserDefault::SetString(kEarlierKey, "");
    UserDefault::SetString(kFormerEarlierWritesKey, "");
    UserDefault::Save();
}

// The key goes along with the text because KeyOf may give another by the time KeepForTheNextGame
// runs.
NextGameEntry KeptForTheNextGame() {
    return {UserDefault::KeyOf(Key::CARRIED_SERIES), UserDefault::GetString(Key::CARRIED_SERIES)};
}

// Whatever the multiplier was bought on, the record that stands decides at the next game whether it carries it.
void KeepForTheNextGame(const NextGameEntry& kept) {
    if (kept.text.empty())
        return;
    UserDefault::SetString(Key::CARRIED_SERIES, kept.text);
    // Under a changed key the old entry is emptied, so that the series does not stand twice. Under
    // the same key that would erase the text just written. The store is used directly because
    // UserDefault would pick the present key.
    if (kept.storedKey != UserDefault::KeyOf(Key::CARRIED_SERIES))
        Host::KeyValueStore::Instance().SetString(kept.storedKey, "");
    UserDefault::Save();
}

std::string LeavingUser() {
    const std::string userId = UserDefault::GetString(kLeavingUserKey);
    return userId.empty() ? Host::KeyValueStore::Instance().GetString(kEarlierLeavingUserKey) : userId;
}

void SetLeavingUser(const std::string& userId) {
    UserDefault::SetString(kLeavingUserKey, userId);
    // The former entry has to go as well: LeavingUser falls back to it when the new one is empty,
    // so clearing the user would otherwise bring the old one back.
    if (!Host::KeyValueStore::Instance().GetString(kEarlierLeavingUserKey).empty())
        Host::KeyValueStore::Instance().SetString(kEarlierLeavingUserKey, "");
    UserDefault::Save();
}

} // namespace LocalRecord
