/*
 * Reads one JSON object from several paths, ranks the copies by the save number inside each, and
 * writes them all again under the next number. The constructor does all the reading; Save leaves
 * the list of copies as it was, so Copies and LacksACopy go on telling what was read. A path whose
 * unreadable file could not be moved is blocked, and each Save tries again to free it before
 * writing there.
 */
#include "host/store/NumberedFiles.h"

#include "engine/GostopLog.h"
#include "host/store/DamagedFile.h"
#include "host/store/WholeFile.h"

#include <QDir>
#include <QFileInfo>

#include <boost/json.hpp>

#include <algorithm>
#include <limits>

using Gostop::GostopLog;
using Gostop::LOGLEVEL;

namespace Host {
namespace {

// A number that is not one of ours counts as none. One past the top of the range stands for a file whose number no
// save can pass, so the count stops there.
std::int64_t SaveIn(const boost::json::value* number) {
    if (!number)
        return 0;
    // The parser gives an unsigned number only where the value is too large for a signed one.
    if (number->is_uint64())
        return std::numeric_limits<std::int64_t>::max();
    return number->is_int64() ? std::max<std::int64_t>(number->get_int64(), 0) : 0;
}

} // namespace

NumberedFiles::NumberedFiles(std::vector<QString> paths, std::string numberKey, QFileDevice::Permissions permissions)
    : m_numberKey(std::move(numberKey)), m_permissions(permissions) {
    for (QString& path : paths)
        m_paths.push_back({std::move(path)});
    for (std::size_t place = 0; place < m_paths.size(); ++place) {
        std::optional<boost::json::object> entries = Read(m_paths[place]);
        if (!entries)
            continue;
        const std::int64_t save = SaveIn(entries->if_contains(m_numberKey));
        entries->erase(m_numberKey);
        m_copies.push_back({place, save, std::move(*entries)});
    }
    // Stable, so that equal numbers keep the order of the paths: saves 3, 5, 5 at places 0, 1, 2
    // come out as places 1, 2, 0.
    std::ranges::stable_sort(m_copies, std::ranges::greater(), &Copy::save);
    m_save = m_copies.empty() ? 0 : m_copies.front().save;
}

std::optional<boost::json::object> NumberedFiles::Read(Path& path) {
    const QFileInfo info(path.path);
    // This comes before the test for the file itself, which would take a path below a plain file
    // for one that is merely absent.
    if (const QFileInfo folder(info.path()); folder.exists() && !folder.isDir()) {
        m_isDamaged = true;
        SetDamagedFileAside(folder.filePath());
        return std::nullopt;
    }
    if (!info.exists())
        return std::nullopt;
    QFile file(path.path);
    if (file.open(QIODevice::ReadOnly)) {
        // Whatever bytes a text was stored with, they must not cost the player the rest of the file.
        boost::json::parse_options options;
        options.allow_invalid_utf8 = true;
        boost::json::error_code error;
        // A failed parse gives null, which is no object, so it ends with the damaged files below.
        boost::json::value parsed = boost::json::parse(file.readAll().toStdString(), error, {}, options);
        if (parsed.is_object())
            return std::move(parsed.get_object());
    }
    path.isBlocked = !MoveAside(path);
    return std::nullopt;
}

bool NumberedFiles::MoveAside(Path& path) {
    m_isDamaged = true;
    return SetDamagedFileAside(path.path);
}

// The count of saves stays as it was, so the next save still passes the number of the copy dropped
// here.
void NumberedFiles::SetAside(const Copy& copy) {
    Path& path = m_paths.at(copy.place);
    path.isBlocked = !MoveAside(path);
    std::erase_if(m_copies, [&](const Copy& read) { return read.place == copy.place; });
}

std::size_t NumberedFiles::Save(const boost::json::object& entries) {
    // The number rises even if no write succeeds. When only one of two paths takes save 8, the
    // other still holds 7 and ranks behind it at the next reading.
    if (m_save < std::numeric_limits<std::int64_t>::max())
        ++m_save;
    boost::json::object numbered = entries;
    numbered[m_numberKey] = m_save;
    const std::string text = boost::json::serialize(numbered);
    std::size_t held = 0;
    for (Path& path : m_paths) {
        // A block ends when the file has gone or can now be moved aside; until then the path is
        // passed over and not counted.
        path.isBlocked = path.isBlocked && QFileInfo::exists(path.path) && !MoveAside(path);
        held += !path.isBlocked && Write(path, text) ? 1 : 0;
    }
    return held;
}

bool NumberedFiles::Write(const Path& path, const std::string& text) const {
    QDir().mkpath(QFileInfo(path.path).path());
    const std::optional<QString> failure = ReplaceFile(path.path, text, m_permissions);
    if (failure)
        GostopLog::Log(LOGLEVEL::ERROR, "Cannot save {}: {}", path.path.toStdString(), failure->toStdString());
    return !failure;
}

} // namespace Host
