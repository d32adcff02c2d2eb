/*
 * Turns database nodes into typed values under two policies. The free functions read a single node
 * and either throw or fall back when it does not fit, without leaving a note. FieldReader instead
 * keeps going: it substitutes a value and adds a line to a list of mends owned by the caller.
 * Readers made by Child write to that same list, which must therefore outlive them all.
 */
#include "Game/Data/DataSnapshotExtesion.h"

#include "engine/Json.h"

namespace FirebaseUtils {

namespace {

template <class T>
T Require(const T* value, const Platform::DataSnapshot& snapshot, std::string_view kind) {
    if (!value)
        throw Gostop::JsonError(fmt::format("{0} is NOT {1} type", snapshot.GetRawJsonValue(), kind));
    return *value;
}

} // namespace

bool GetBool(const Platform::DataSnapshot& snapshot, bool fallback) {
    // The type is checked only when the node exists; the fallback never hides a value of the wrong
    // kind.
    return snapshot.Exists() ? Require(snapshot.Value().if_bool(), snapshot, "bool") : fallback;
}

std::int64_t GetLong(const Platform::DataSnapshot& snapshot, std::int64_t fallback) {
    // Strict about the number's form: a fractional value such as 9.5 throws here, whereas GetWhole
    // does not.
    return snapshot.Exists() ? Require(snapshot.Value().if_int64(), snapshot, "long") : fallback;
}

std::string GetString(const Platform::DataSnapshot& snapshot, std::string_view fallback) {
    if (const auto* text = snapshot.Value().if_string())
        return std::string(*text);
    // The fallback is for a missing node only. A node holding a number, for example, gives the
    // empty text even when a fallback was passed.
    return snapshot.Exists() ? std::string() : std::string(fallback);
}

WholeReading ReadWhole(const Platform::DataSnapshot& snapshot, std::int64_t least, std::int64_t most) {
    return Gostop::ReadWhole(snapshot.Value(), least, most);
}

std::int64_t GetWhole(const Platform::DataSnapshot& snapshot, std::int64_t fallback) {
    const WholeReading reading = ReadWhole(snapshot);
    // A value that had to be adjusted is accepted silently here, while FieldReader::Whole notes
    // it. Missing and unreadable nodes both end in the fallback.
    const bool isRead = reading.kind == WholeReading::Kind::Exact || reading.kind == WholeReading::Kind::Nearest;
    return isRead ? reading.value : fallback;
}

FieldReader FieldReader::Child(std::string_view key) const {
    return FieldReader(m_node.Child(key), m_mends, NameOf(key));
}

std::string FieldReader::NameOf(std::string_view key) const {
    // Key "b" under path "a" becomes "a/b"; at the root, where the path is empty, it stays "b".
    return m_path.empty() ? std::string(key) : fmt::format("{0}/{1}", m_path, key);
}

void FieldReader::NoteUnreadable(std::string_view name, std::string_view raw, std::string_view value) const {
    m_mends.push_back(fmt::format("{0} {1} cannot be read and is {2}", name, raw, value));
}

bool FieldReader::HoldsFields(std::string_view unreadable) const {
    // A missing node passes without a note, and its fields then read as missing too.
    if (!m_node.Exists() || m_node.Value().is_object())
        return true;
    NoteUnreadable(m_path, m_node.GetRawJsonValue(), unreadable);
    return false;
}

std::string FieldReader::Text(std::string_view key, std::string_view unreadable) const {
    const Platform::DataSnapshot field = m_node.Child(key);
    if (const auto* text = field.Value().if_string())
        return std::string(*text);
    if (!field.Exists())
        return {};
    // The quotes appear only in the note; the caller gets the bare text.
    NoteUnreadable(NameOf(key), field.GetRawJsonValue(), fmt::format("\"{}\"", unreadable));
    return std::string(unreadable);
}

bool FieldReader::Flag(std::string_view key, bool unreadable) const {
    const Platform::DataSnapshot field = m_node.Child(key);
    if (const auto* flag = field.Value().if_bool())
        return *flag;
    // Missing is told apart from unreadable: it gives false without a note, even when `unreadable`
    // is true.
    if (!field.Exists())
        return false;
    NoteUnreadable(NameOf(key), field.GetRawJsonValue(), unreadable ? "true" : "false");
    return unreadable;
}

std::int64_t FieldReader::Whole(std::string_view key, std::int64_t unreadable, std::int64_t least,
                                std::int64_t most) const {
    const Platform::DataSnapshot field = m_node.Child(key);
    // The limits are those of the type the caller asked for, passed on by the public template,
    // which converts the result back to that type.
    const WholeReading reading = ReadWhole(field, least, most);
    switch (reading.kind) {
    // Missing means 0 here, not `unreadable`, and leaves no note.
    case WholeReading::Kind::Missing: return 0;
    case WholeReading::Kind::Exact: return reading.value;
    case WholeReading::Kind::Nearest:
        m_mends.push_back(fmt::format("{0} {1} is read as {2}", NameOf(key), field.GetRawJsonValue(), reading.value));
        return reading.value;
    case WholeReading::Kind::Unreadable: break;
    }
    NoteUnreadable(NameOf(key), field.GetRawJsonValue(), std::to_string(unreadable));
    return unreadable;
}

} // namespace FirebaseUtils
