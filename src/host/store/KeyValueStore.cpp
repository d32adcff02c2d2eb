/*
 * Serves settings from memory and writes them out through NumberedFiles. The constructor takes the
 * newest copy as the values and keeps the other one only for GetStringOfCopy. Setters touch memory
 * alone and mark the store changed; Save does nothing until that mark is set. The app's own store
 * saves at each flushRequested, and any store does when destroyed.
 */
#include "host/store/KeyValueStore.h"

#include "host/App.h"
#include "host/PerApp.h"
#include "host/Text.h"

#include <QDir>
#include <QFileInfo>

#include <boost/json.hpp>

namespace Host {
namespace {

// Kept in each file beside the values.
constexpr std::string_view kSaveNumberKey = "#save";

struct AppStore : KeyValueStore {
    AppStore() : KeyValueStore(ToQString((App::Instance().DataDir() / "settings.json").native())) {
        connect(&App::Instance(), &App::flushRequested, this, &KeyValueStore::Save);
    }
};

// For settings.json this gives settings.json and settings-copy.json in the same folder. The path
// itself comes first, so it wins where both carry the same number.
std::vector<QString> HomesOf(const QString& path) {
    const QFileInfo file(path);
    return {path, file.dir().filePath(file.completeBaseName() + "-copy." + file.suffix())};
}

} // namespace

KeyValueStore& KeyValueStore::Instance() {
    return PerApp<AppStore>();
}

KeyValueStore::KeyValueStore(QString path) : m_files(HomesOf(path), std::string(kSaveNumberKey)) {
    const auto& copies = m_files.Copies();
    if (!copies.empty())
        m_values = copies.front().entries;
    // The copies come newest first. Save numbers 7 and 7 make the second a copy of the same save;
    // 7 and 6 do not.
    if (copies.size() > 1) {
        m_copy = copies.back().entries;
        m_isCopyOfSameSave = copies.back().save == copies.front().save;
    }
    // A home that lacks the store gets it with the next save.
    m_changed = m_files.LacksACopy() && !copies.empty();
}

KeyValueStore::~KeyValueStore() {
    Save();
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = m_values.if_contains(key);
    // A stored 3000000000 does not fit an int and gives the fallback, rather than a number cut
    // short.
    return value && value->is_int64() && std::in_range<int>(value->get_int64()) ? static_cast<int>(value->get_int64())
                                                                                : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = m_values.if_contains(key);
    return std::string(value && value->is_string() ? std::string_view(value->get_string()) : fallback);
}

std::optional<std::string> KeyValueStore::GetStoredText(std::string_view key) const {
    const auto* value = m_values.if_contains(key);
    if (!value)
        return std::nullopt;
    return value->is_string() ? std::string(value->get_string()) : boost::json::serialize(*value);
}

std::optional<std::string> KeyValueStore::GetStringOfCopy(std::string_view key, CopyOf save) const {
    if (save == CopyOf::TheSameSave && !m_isCopyOfSameSave)
        return std::nullopt;
    const auto* value = m_copy.if_contains(key);
    return value && value->is_string() ? std::optional(std::string(value->get_string())) : std::nullopt;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, boost::json::string(value));
}

void KeyValueStore::Set(std::string_view key, boost::json::value value) {
    // A missing key is first put in as null, which differs from any integer or text, so a new
    // value counts as a change even when it is 0 or empty.
    auto& stored = m_values[key];
    m_changed |= stored != value;
    stored = std::move(value);
    // The other file's value is older from now on.
    m_copy.erase(key);
}

void KeyValueStore::DeleteAll() {
    m_changed |= !m_values.empty();
    m_values.clear();
    m_copy.clear();
}

bool KeyValueStore::Save() {
    if (!m_changed)
        return true;
    // One file of the two is not enough: the store stays changed, and the next call writes both
    // again.
    const bool isSaved = m_files.Save(m_values) == kHomes;
    m_changed = !isSaved;
    if (isSaved)
        Q_EMIT saved();
    return isSaved;
}

} // namespace Host
