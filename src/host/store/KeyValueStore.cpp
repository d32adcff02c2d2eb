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

#include <utility>

using Gostop::GostopLog;
using Gostop::LOGLEVEL;

namespace Host {
namespace {

struct AppStore : KeyValueStore {
    AppStore() : KeyValueStore(ToQString((App::Instance().DataDir() / "settings.json").native())) {
        connect(&App::Instance(), &App::flushRequested, this, &KeyValueStore::Save);
    }
};

} // namespace

KeyValueStore& KeyValueStore::Instance() {
    return PerApp<AppStore>();
}

KeyValueStore::KeyValueStore(QString path) : m_path(std::move(path)) {
    if (QFile::exists(m_path) && !Read())
        m_blocked = !SetDamagedFileAside(m_path);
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
}

void KeyValueStore::DeleteAll() {
    m_changed |= !m_values.empty();
    m_values.clear();
}

bool KeyValueStore::Save() {
    if (!m_changed)
        return true;
    m_blocked = m_blocked && QFile::exists(m_path) && !SetDamagedFileAside(m_path);
    m_changed = m_blocked || !Write();
    return !m_changed;
}

bool KeyValueStore::Read() {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Whatever bytes a text was stored with, they must not cost the player the rest of the file.
    boost::json::parse_options options;
    options.allow_invalid_utf8 = true;
    boost::json::error_code error;
    auto parsed = boost::json::parse(file.readAll().toStdString(), error, {}, options);
    if (parsed.is_object())
        m_values = std::move(parsed.get_object());
    return parsed.is_object();
}

bool KeyValueStore::Write() const {
    QDir().mkpath(QFileInfo(m_path).path());
    const std::string text = boost::json::serialize(m_values);
    const std::optional<QString> failure = ReplaceFile(m_path, text);
    if (failure)
        GostopLog::Log(LOGLEVEL::ERROR, "Cannot save {}: {}", m_path.toStdString(), failure->toStdString());
    return !failure;
}

} // namespace Host
