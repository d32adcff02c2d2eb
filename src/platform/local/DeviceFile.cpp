/*
 * Holds a JSON object in memory and writes it out whole after a change. The constructor reads the
 * file once and sorts what can go wrong into two states. A damaged file is moved away, so its path
 * is free for new saves; an unread one stays where it is, and Save then refuses to touch it. Find
 * answers from memory, whatever the disk did.
 */
#include "platform/local/DeviceFile.h"

#include "host/PlatformLog.h"
#include "host/store/DamagedFile.h"
#include "host/store/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <boost/json.hpp>
#include <fmt/format.h>

namespace Platform {

DeviceFile::DeviceFile(std::filesystem::path path, std::optional<Trouble> ifDamaged)
    : m_path(std::move(path)), m_ifDamaged(ifDamaged) {
    std::error_code reportedByOpening;
    const std::filesystem::path folder = m_path.parent_path();
    // A file where the folder belongs would keep every later save from succeeding, so it is moved
    // before anything is read.
    if (std::filesystem::exists(folder, reportedByOpening) &&
        !std::filesystem::is_directory(folder, reportedByOpening)) {
        m_isDamaged = true;
        Host::SetDamagedFileAside(QString::fromStdString(folder.string()));
        TellDamage();
        return;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // As when a folder stands in its place. One that cannot be moved either is never overwritten.
        if (QFileInfo::exists(file.fileName())) {
            // If the move succeeds, the path is free and the contents count as damaged. If it
            // fails, they count as unread, which blocks Save for the whole run.
            m_isUnread = !Host::SetDamagedFileAside(file.fileName());
            m_isDamaged = !m_isUnread;
            TellDamage();
        }
        return;
    }
    boost::json::error_code parseError;
    boost::json::value contents = boost::json::parse(file.readAll().toStdString(), parseError);
    // A failed parse yields null, so broken JSON and valid JSON of another kind, such as an array,
    // both end in SetAside.
    if (contents.is_object())
        m_entries = std::move(contents.get_object());
    else
        SetAside();
}

void DeviceFile::TellDamage() const {
    if (m_ifDamaged)
        Troubles::Get().Tell(*m_ifDamaged);
}

void DeviceFile::SetAside() {
    m_isDamaged = true;
    m_entries.clear();
    Host::SetDamagedFileAside(QString::fromStdString(m_path.string()));
    TellDamage();
}

void DeviceFile::Set(std::string_view key, const boost::json::value& value) {
    if (const auto* current = Find(key); current && *current == value)
        return;
    m_entries[key] = value;
    m_isSaved = Save();
}

void DeviceFile::Remove(std::string_view key) {
    if (m_entries.erase(key) > 0)
        m_isSaved = Save();
}

void DeviceFile::Assign(boost::json::object entries) {
    // Equal entries are still written when the last save failed, so repeating an Assign tries the
    // disk again.
    if (entries == m_entries && m_isSaved)
        return;
    m_entries = std::move(entries);
    m_isSaved = Save();
}

bool DeviceFile::Save() const {
    // Writing here would replace contents that nobody has read and that could not be moved away.
    if (m_isUnread) {
        Host::PlatformLog::WriteError(Host::LogType::Error,
                                      fmt::format("Cannot save {}: its contents could not be read", m_path.string()));
        return false;
    }
    std::error_code reportedByOpening;
    std::filesystem::create_directories(m_path.parent_path(), reportedByOpening);

    // It may hold the token of the player's sign-in.
    const std::optional<QString> failure =
        Host::ReplaceFile(QString::fromStdString(m_path.string()), boost::json::serialize(m_entries),
                          QFile::ReadOwner | QFile::WriteOwner);
    if (failure)
        Host::PlatformLog::WriteError(Host::LogType::Error,
                                      fmt::format("Cannot save {}: {}", m_path.string(), failure->toStdString()));
    return !failure;
}

} // namespace Platform
