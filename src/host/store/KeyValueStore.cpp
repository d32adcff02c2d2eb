#include "host/store/KeyValueStore.h"

#include "engine/GostopLog.h"
#include "host/App.h"
#include "host/PerApp.h"
#include "host/Text.h"
#include "host/store/DamagedFile.h"
#include "host/store/WholeFile.h"

#include <QDir>
#include <QFileInfo>

#include <boost/json.hpp>

#include <algorithm>
#include <utility>
#include <vector>

using Gostop::GostopLog;
using Gostop::LOGLEVEL;

namespace Host {
namespace {

// Kept in each file beside the values.
constexpr std::string_view kSaveNumberKey = "#save";

struct AppStore : KeyValueStore {
    AppStore() : KeyValueStore(ToQString((App::Instance().DataDir() / "settings.json").native())) {
        connect(&App::Instance(), &App::flushRequested, this, &KeyValueStore::Save);
    }
};

} // namespace

KeyValueStore& KeyValueStore::Instance() {
    return PerApp<AppStore>();
}

KeyValueStore::KeyValueStore(QString path) {
    const QFileInfo file(path);
    m_homes = {Home{path}, Home{file.dir().filePath(file.completeBaseName() + "-copy." + file.suffix())}};
    std::vector<std::pair<std::int64_t, boost::json::object>> copies;
    for (Home& home : m_homes) {
        if (!QFileInfo::exists(home.path))
            continue;
        std::optional<boost::json::object> values = Read(home.path);
        if (!values) {
            home.isBlocked = !SetAside(home);
            continue;
        }
        const auto* number = values->if_contains(kSaveNumberKey);
        copies.emplace_back(number && number->is_int64() ? number->get_int64() : 0, std::move(*values));
        copies.back().second.erase(kSaveNumberKey);
    }
    std::ranges::stable_sort(copies, std::ranges::greater(), &decltype(copies)::value_type::first);
    if (!copies.empty()) {
        m_saveNumber = copies.front().first;
        m_values = std::move(copies.front().second);
    }
    if (copies.size() > 1)
        m_copy = std::move(copies.back().second);
    // A home that lacks the store gets it with the next save.
    m_changed = copies.size() < m_homes.size() && !copies.empty();
}

KeyValueStore::~KeyValueStore() {
    Save();
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = m_values.if_contains(key);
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

std::optional<std::string> KeyValueStore::GetStringOfCopy(std::string_view key) const {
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
    boost::json::object contents = m_values;
    contents[kSaveNumberKey] = ++m_saveNumber;
    const std::string text = boost::json::serialize(contents);
    bool isSaved = true;
    for (Home& home : m_homes) {
        home.isBlocked = home.isBlocked && QFileInfo::exists(home.path) && !SetAside(home);
        isSaved = !home.isBlocked && Write(home.path, text) && isSaved;
    }
    m_changed = !isSaved;
    if (isSaved)
        Q_EMIT saved();
    return isSaved;
}

bool KeyValueStore::SetAside(Home& home) {
    m_hasSetAside = true;
    return SetDamagedFileAside(home.path);
}

std::optional<boost::json::object> KeyValueStore::Read(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Whatever bytes a text was stored with, they must not cost the player the rest of the file.
    boost::json::parse_options options;
    options.allow_invalid_utf8 = true;
    boost::json::error_code error;
    auto parsed = boost::json::parse(file.readAll().toStdString(), error, {}, options);
    return parsed.is_object() ? std::optional(std::move(parsed.get_object())) : std::nullopt;
}

bool KeyValueStore::Write(const QString& path, const std::string& text) const {
    QDir().mkpath(QFileInfo(path).path());
    const std::optional<QString> failure = ReplaceFile(path, text);
    if (failure)
        GostopLog::Log(LOGLEVEL::ERROR, "Cannot save {}: {}", path.toStdString(), failure->toStdString());
    return !failure;
}

} // namespace Host
