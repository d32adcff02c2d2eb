/*
 * Reads JSON values under two sets of rules and rewrites records in place. The Stored functions
 * take missing and null as nothing and throw on a value of the wrong kind, with whole numbers
 * going through ReadWhole. The JsonDictionary getters for numbers and booleans are looser: they
 * warn about a missing key, convert between kinds and throw through OrThrow only when no
 * conversion exists. The two sets round ties differently: the number 2.5 is 3 for StoredWhole but
 * 2 for GetLong. The JsonWriter members here handle a record whose next member is not the one
 * expected.
 */
#include "engine/Json.h"

#include "engine/Saturating.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <cmath>

namespace Gostop {

namespace {

using boost::json::kind;
using boost::json::value;

// Parse treats a text nested deeper than this as broken.
constexpr std::size_t kMaxDepth = 64;
constexpr std::size_t kSmallRecord = 8;

// Turns an empty reading into a JsonError that names the key and the wanted type. The optional is
// taken by value so that its content can be moved out to the caller.
template <class T>
T OrThrow(std::optional<T> read, std::string_view key, std::string_view type) {
    if (!read)
        throw JsonError(fmt::format("key = {0} / value can NOT be read as {1}", key, type));
    return std::move(*read);
}

void WarnNotOfType(std::string_view key, std::string_view type, std::string_view ending = "!!") {
    GostopLog::Log(LOGLEVEL::WARN, "key = {0} / value is NOT {1} type error{2}", key, type, ending);
}

// Null counts as 0 and a boolean as 0 or 1. Arrays and objects have no number, and the default
// case covers the three numeric kinds.
std::optional<double> ToDouble(const value& json) {
    switch (json.kind()) {
    case kind::null: return 0;
    case kind::bool_: return json.get_bool() ? 1 : 0;
    case kind::string: return ParseNumber<double>(json.get_string());
    case kind::array:
    case kind::object: return std::nullopt;
    default: return json.to_number<double>();
    }
}

// Whole numbers are tried before doubles because a double keeps only 53 bits: 9007199254740993
// would come back as 9007199254740992.
std::optional<std::int64_t> ToLong(const value& json) {
    if (json.is_int64())
        return json.get_int64();
    // A larger unsigned number falls through to the double path, where the range test turns it
    // down.
    if (json.is_uint64() && std::in_range<std::int64_t>(json.get_uint64()))
        return json.get_uint64();
    if (const auto whole = json.is_string() ? ParseNumber<std::int64_t>(json.get_string()) : std::nullopt)
        return whole;
    const auto number = ToDouble(json);
    // Rounds ties to even.
    return number && std::abs(*number) < 0x1p63 ? std::optional(std::llrint(*number)) : std::nullopt;
}

// A text counts only when it spells true or false in either case, so the text "1" gives nothing
// although the number 1 is true.
std::optional<bool> ToBool(const value& json) {
    if (json.is_string()) {
        const std::string_view text = Trimmed(json.get_string());
        const bool isTrue = boost::iequals(text, "true");
        return isTrue || boost::iequals(text, "false") ? std::optional(isTrue) : std::nullopt;
    }
    const auto number = ToDouble(json);
    return number ? std::optional(*number != 0) : std::nullopt;
}

// The nearest whole number, if it has one of 64 bits. Ties go away from zero.
std::optional<std::int64_t> NearestWhole(double number) {
    // 2^63 is exactly a double, and the first one beyond the range.
    constexpr double kBeyond = 0x1p63;
    const double rounded = std::round(number);
    // Written as a negated range so that NaN is refused as well. The lower bound is included
    // because -2^63 fits, and the cast below would be undefined for anything outside.
    if (!(rounded >= -kBeyond && rounded < kBeyond))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

// A text of digits is read to the last digit, which a double would not keep.
std::optional<std::int64_t> NearestWholeOfText(std::string_view text) {
    if (const auto whole = ParseNumber<std::int64_t>(text))
        return whole;
    const auto number = ParseNumber<double>(text);
    return number ? NearestWhole(*number) : std::nullopt;
}

[[noreturn]] void ThrowUnreadable(std::string_view key, const value& found, std::string_view type) {
    throw JsonError(fmt::format("key = {0} / {1} can NOT be read as {2}", key, serialize(found), type));
}

} // namespace

// Booleans, arrays and objects match no branch, leave the number empty and end as Unreadable. The
// range is tested after rounding: with a most of 10, 10.4 is accepted as 10 and 10.5 is refused as
// 11.
WholeReading ReadWhole(const value& json, std::int64_t least, std::int64_t most) {
    using enum WholeReading::Kind;
    std::optional<std::int64_t> number;
    WholeReading::Kind reading = Exact;
    if (json.is_null())
        return {};
    if (const auto* whole = json.if_int64()) {
        number = *whole;
    } else if (const auto* fraction = json.if_double()) {
        number = NearestWhole(*fraction);
        // 9.0 is Exact, while 9.4 gives 9 as Nearest.
        reading = std::trunc(*fraction) == *fraction ? Exact : Nearest;
    } else if (const auto* text = json.if_string()) {
        number = NearestWholeOfText(*text);
        // A text is marked Nearest even when it holds a plain whole number such as "12".
        reading = Nearest;
    }
    // Beyond 64 bits, an unsigned number is beyond the range too.
    if (!number || *number < least || *number > most)
        return {Unreadable};
    return {reading, *number};
}

// A missing key or null gives 0 without a range test, so 0 can come back even when least is above
// it.
std::int64_t StoredWhole(const boost::json::object& json, std::string_view key, std::int64_t least, std::int64_t most) {
    const value* found = json.if_contains(key);
    if (!found)
        return 0;
    const WholeReading reading = ReadWhole(*found, least, most);
    if (reading.kind == WholeReading::Kind::Unreadable)
        ThrowUnreadable(key, *found, "a whole number");
    return reading.value;
}

// Stricter than GetBool: the number 1 or the text "true" throws here.
bool StoredFlag(const boost::json::object& json, std::string_view key) {
    const value* found = json.if_contains(key);
    if (!found || found->is_null())
        return false;
    if (!found->is_bool())
        ThrowUnreadable(key, *found, "bool");
    return found->get_bool();
}

std::string StoredText(const boost::json::object& json, std::string_view key) {
    const value* found = json.if_contains(key);
    if (!found || found->is_null())
        return {};
    if (!found->is_string())
        ThrowUnreadable(key, *found, "string");
    return std::string(found->get_string());
}

std::optional<JsonDictionary> JsonDictionary::Parse(std::string_view text) {
    if (text.empty()) {
        GostopLog::LogWarn("Json Empty!!");
        return std::nullopt;
    }
    boost::json::error_code error;
    // On failure the parser hands back null, so the object test below also ends the failed case
    // and the error branch only has to log.
    value parsed = boost::json::parse(text, error, {}, {.max_depth = kMaxDepth});
    if (error)
        GostopLog::LogWarn(error.message());
    if (!parsed.is_object())
        return std::nullopt;
    return JsonDictionary(std::move(parsed.get_object()));
}

std::string JsonDictionary::GetString(std::string_view key) const {
    if (!HasKey(key))
        WarnNotOfType(key, "string");
    return GetStringOrDefault(key, "");
}

// The fallback stands in for a missing key only; a number or null under the key gives the empty
// text instead.
std::string JsonDictionary::GetStringOrDefault(std::string_view key, std::string_view fallback) const {
    const value* found = if_contains(key);
    if (!found)
        return std::string(fallback);
    return found->is_string() ? std::string(found->get_string()) : std::string();
}

std::int64_t JsonDictionary::GetLong(std::string_view key) const {
    if (!HasKey(key))
        WarnNotOfType(key, "long", "");
    return GetLongOrDefault(key, 0);
}

// Null is a value here and reads as 0, not as the fallback.
std::int64_t JsonDictionary::GetLongOrDefault(std::string_view key, std::int64_t fallback) const {
    const value* found = if_contains(key);
    return found ? OrThrow(ToLong(*found), key, "long") : fallback;
}

// A stored 3000000000 comes back as 2147483647 rather than wrapping to a negative number.
int JsonDictionary::GetInt(std::string_view key) const {
    return SaturatingCast<int>(GetLong(key));
}

bool JsonDictionary::GetBool(std::string_view key) const {
    if (!HasKey(key))
        WarnNotOfType(key, "bool", "!!</color>");
    return GetBoolOrDefault(key, false);
}

bool JsonDictionary::GetBoolOrDefault(std::string_view key, bool fallback) const {
    const value* found = if_contains(key);
    return found ? OrThrow(ToBool(*found), key, "bool") : fallback;
}

float JsonDictionary::GetFloat(std::string_view key) const {
    if (const value* found = if_contains(key))
        return static_cast<float>(OrThrow(ToDouble(*found), key, "float"));
    WarnNotOfType(key, "long", "");
    return 0;
}

// The text "y" gives true without a warning, while "yes" is logged as out of range and gives
// false.
bool JsonDictionary::GetYN(std::string_view key) const {
    const value* found = if_contains(key);
    if (!found || !found->is_string()) {
        WarnNotOfType(key, "YN");
        return false;
    }
    const std::string_view text = found->get_string();
    const bool isYes = boost::iequals(text, "Y");
    if (!isYes && !boost::iequals(text, "N"))
        GostopLog::Log(LOGLEVEL::WARN, "key = {0} / value is out of range : [{1}]", key, text);
    return isYes;
}

// The result is a copy, so changing it leaves this dictionary as it was. GetList copies in the
// same way.
std::optional<JsonDictionary> JsonDictionary::GetDictionary(std::string_view key) const {
    if (const value* found = if_contains(key); found && found->is_object())
        return JsonDictionary(found->get_object());
    WarnNotOfType(key, "Dictionary");
    return std::nullopt;
}

std::optional<JsonList> JsonDictionary::GetList(std::string_view key) const {
    if (const value* found = if_contains(key); found && found->is_array())
        return JsonList(found->get_array());
    WarnNotOfType(key, "List");
    return std::nullopt;
}

// GetDictionary has already logged its warning by the time this throws.
JsonDictionary JsonDictionary::RequireDictionary(std::string_view key) const {
    return OrThrow(GetDictionary(key), key, "Dictionary");
}

JsonList JsonDictionary::RequireList(std::string_view key) const {
    return OrThrow(GetList(key), key, "List");
}

std::string JsonDictionary::ToString() const {
    return boost::json::serialize(static_cast<const object&>(*this));
}

// Reached when the next place is empty or holds another name. If the record holds a, b, c and the
// writer sends a and then x, b and c are dropped first and x is added in second place.
boost::json::value& JsonWriter::NewSlot(std::string_view key) {
    Truncate(m_next);
    // A name written twice in one record keeps its first place and takes the last value, as a record built afresh
    // member by member would.
    if (boost::json::value* written = m_record.if_contains(key))
        return *written;
    // Room for a small record at once, rather than growing it one member at a time.
    if (m_record.size() == m_record.capacity())
        m_record.reserve(std::max<std::size_t>(kSmallRecord, 2 * m_record.size()));
    // After the truncation and the search for a duplicate, the record has exactly m_next members,
    // so the new one lands at that index. A duplicate returns earlier and leaves m_next alone, for
    // it takes no new place.
    m_record.emplace(key, nullptr);
    return m_record.begin()[m_next++].value();
}

// Erasing the last member leaves the order of the others as it is.
void JsonWriter::Truncate(std::size_t size) {
    while (m_record.size() > size)
        m_record.erase(std::prev(m_record.end()));
}

std::optional<JsonDictionary> JsonList::Item(std::size_t index) const {
    const value& element = at(index);
    return element.is_object() ? std::optional(JsonDictionary(element.get_object())) : std::nullopt;
}

// All or nothing: one element that is not an object throws, and the error gives its index as the
// key.
std::vector<JsonDictionary> JsonList::Items() const {
    std::vector<JsonDictionary> items;
    items.reserve(size());
    for (std::size_t index = 0; index < size(); ++index)
        items.push_back(OrThrow(Item(index), std::to_string(index), "Dictionary"));
    return items;
}

std::string JsonList::ToString() const {
    return boost::json::serialize(static_cast<const array&>(*this));
}

} // namespace Gostop
